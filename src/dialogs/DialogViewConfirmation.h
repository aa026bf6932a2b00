#pragma once

#include "dialogs/DialogView.h"

#include <string>

namespace trove {

/// The yes/no box of the confirmations: a question, already in the player's language, over an ok button on the left
/// and a cancel button on the right, each calling what the creator handed in.
class DialogViewConfirmation final : public DialogView {
public:
    DialogViewConfirmation(GameController* controller, std::string text, MenuCallback okCallback,
                           MenuCallback cancelCallback)
        : DialogView(controller), question(std::move(text)), okCallback(std::move(okCallback)),
          cancelCallback(std::move(cancelCallback)) {}

    [[nodiscard]] bool init() override;

    MenuItem* okItem = nullptr;
    MenuItem* closeItem = nullptr;

private:
    std::string question;
    MenuCallback okCallback;
    MenuCallback cancelCallback;
};

} // namespace trove
