#pragma once

#include "dialogs/DialogView.h"

namespace trove {

class MyParticleSystemQuad;

/// The two notices about worlds share their layout: a box at its natural size, a big title over a subtitle that
/// hangs below it, and an ok button; both take 0.2 s longer to go than other boxes.
class DialogViewWorldNotice : public DialogView {
public:
    using DialogView::DialogView;

    float animateOut() override { return DialogView::animateOut() + 0.2f; }

    MenuItem* okItem = nullptr;

protected:
    /// Box, menu, title and subtitle, and the ok button with its command.
    void build(const std::string& title, std::string_view subtitleKey, float subtitleSize,
               void (GameController::*command)());
};

/// The end of a world: a random praising title, a fountain of stars that jumps about behind the box, and a button
/// to the world choice.
class DialogViewWorldFinished final : public DialogViewWorldNotice {
public:
    using DialogViewWorldNotice::DialogViewWorldNotice;

    [[nodiscard]] bool init() override;
    /// Stops the fountain and lets its stars fade quickly while the box leaves.
    float animateOut() override;

    MyParticleSystemQuad* fireworks = nullptr;

private:
    void initFireworks();
    /// Moves the fountain to a random place of the area, and comes back in 0.1 to 0.3 s.
    void particlesCallback();
};

/// A new world is open. Building it clears the pending notice.
class DialogViewWorldUnlocked final : public DialogViewWorldNotice {
public:
    using DialogViewWorldNotice::DialogViewWorldNotice;

    [[nodiscard]] bool init() override;
};

} // namespace trove
