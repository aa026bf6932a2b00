#pragma once

#include "app/controller/GameController.h"
#include "app/state/StateListener.h"
#include "dialogs/DialogViewState.h"
#include "platform/activity/Activity.h"
#include "platform/activity/WebPages.h"
#include "support/engine/Stage.h"
#include "ui/views/ViewDirector.h"

#include <string>
#include <vector>

namespace trove {

class DialogView;
class MenuItem;

/// A game on an offscreen engine, with a small stand-in for the view-state manager: every pushed state gets its
/// dialog layer, every pop an animated pop, every change a bare screen. It records the events posted, and the web
/// pages that the dialogs would open, so that a test can tap as a player and read what followed.
class DialogStage : public Stage, public StateListener, public CustomEventListener {
public:
    explicit DialogStage(PixelSize window = {480, 854}, const std::string& language = "en", Insets insets = {});
    ~DialogStage() override;

    /// The ads have started, and a rewarded video is ready to be shown or not.
    void setVideoReady(bool ready);
    /// Starts on a screen, with level 1 of world 1 loaded under it.
    void showScreen(State screen);
    /// Pushes a dialog state and lets it come in.
    DialogViewState* open(State dialog);
    /// The layer on top, if it is a dialog's.
    [[nodiscard]] DialogViewState* topLayer() const;
    template <typename Kind>
    [[nodiscard]] Kind* topDialog() const {
        return topLayer() ? dynamic_cast<Kind*>(topLayer()->getDialog()) : nullptr;
    }

    /// A finger down and up on the node's centre, a frame apart (or at once for a quick tap), then a second for
    /// everything to settle.
    void tap(const Node* node, double settle = 1.0, bool quick = false);
    void pressBack(double settle = 1.0);
    [[nodiscard]] bool posted(CustomEventType event) const;
    [[nodiscard]] std::vector<State> stack() const { return controller.getStates(); }

    void onStateChanged() override;
    void onStatePushed() override;
    void onStatePopped() override;
    void onEvent(CustomEventType type, int value) override;

    GameController controller;
    std::vector<CustomEventType> events;
    std::vector<WebPage> pagesOpened;

private:
    /// Forwards the layers' ends to the controller, as the real manager does.
    class Director : public ViewDirector {
    public:
        explicit Director(GameController& controller) : controller(controller) {}
        void onAnimationInEnd(ViewLayer* layer) override;
        void onAnimationOutEnd(ViewLayer* layer) override;

    private:
        GameController& controller;
    };

    Director* director = nullptr;
    std::unique_ptr<Activity> formerActivity;
};

} // namespace trove
