#pragma once

#include "app/state/ViewState.h"
#include "screens/CurtainHalves.h"

namespace trove {

class Sprite;

/// The curtain that every change between full screens after the boot screen passes through. Its halves close over
/// the old screen; closed, it switches the music, builds the next screen and saves the game, then asks the controller
/// for the target state and opens over the new screen, which the manager has put under it. The back key is
/// swallowed while it is shown.
///
/// The screen built ahead is retained until the manager has taken it. If the curtain goes first (the app ends behind
/// it), the screen goes with it and lets go of whatever it listened to.
class ViewStateLoading : public ViewState {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kBuildDelay = 0.5f;
    static constexpr int kLoadingTag = 902;

    explicit ViewStateLoading(State state) : ViewState(state) {}
    ~ViewStateLoading() override;

    /// A curtain for one of the four curtain states, initialised; nothing when `init` fails.
    [[nodiscard]] static ViewStateLoading* create(State state);

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override { ViewState::setup(gameController); }
    virtual void setup(GameController* gameController, State target);
    [[nodiscard]] bool handleBackButton() override { return true; }

    void onInitAnimationIn() override;
    void onAnimationInEnd() override;
    void onInitAnimationOut() override;
    void onAnimationOutEnd() override;
    void onTerm() override;

    [[nodiscard]] State getTargetState() const { return targetState; }
    [[nodiscard]] ViewState* getPreparedView() const { return preparedView.get(); }

private:
    void startLoading();
    void endLoading();
    /// Lets go of the screen built ahead; one that never joined the scene is told it is over.
    void releasePreparedView();

    State targetState = StateNone;
    Ptr<ViewState> preparedView;
    CurtainHalves halves;
    Sprite* logo = nullptr;
};

} // namespace trove
