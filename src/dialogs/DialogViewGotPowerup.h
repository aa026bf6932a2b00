#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// Introduces a powerup that the player has just been given, by text alone: a title, what the player got and what
/// it does. The powerup is the controller's dialog argument; the number the box is made with changes nothing.
class DialogViewGotPowerup final : public DialogView {
public:
    DialogViewGotPowerup(GameController* controller, int) : DialogView(controller) {}

    [[nodiscard]] bool init() override;

    Label* titleLabel = nullptr;
    Label* messageLabel = nullptr;
    Label* descriptionLabel = nullptr;
    MenuItem* okItem = nullptr;

private:
    void initLabels();
    void initMenu();
    /// Sizes the box to the three texts and stacks them over the button.
    void positionAll();
};

} // namespace trove
