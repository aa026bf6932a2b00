#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// The two boxes of the tutorial level, built alike: a title, a hint text and one ok button under them, in a box
/// that grows with the texts. The briefing opens over the level; the result closes it and goes on to the next.
class DialogViewTutorialNotice : public DialogView {
public:
    /// How the two differ: box width and text width as shares, the texts, the button's command, the opening event.
    struct Kind {
        float boxWidthShare;
        float textWidthShare;
        const char* titleKey;
        const char* messageKey;
        void (GameController::*command)();
        CustomEventType event;
    };

    DialogViewTutorialNotice(GameController* controller, const Kind& kind) : DialogView(controller), kind(kind) {}

    [[nodiscard]] bool init() override;

    MenuItem* okItem = nullptr;

private:
    void initTitle();
    void initMenu();

    const Kind& kind;
};

/// The briefing over the tutorial level. The number it is made with is the controller's dialog argument, which
/// changes nothing.
class DialogViewTutorialLevelInfo final : public DialogViewTutorialNotice {
public:
    DialogViewTutorialLevelInfo(GameController* controller, int argument);
};

/// The result of the tutorial level; its button leads to the next level.
class DialogViewTutorialLevelFinished final : public DialogViewTutorialNotice {
public:
    explicit DialogViewTutorialLevelFinished(GameController* controller);
};

} // namespace trove
