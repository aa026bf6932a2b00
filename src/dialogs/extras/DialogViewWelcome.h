#pragma once

#include "dialogs/extras/DialogViewPaper.h"

#include <string>
#include <utility>
#include <vector>

namespace trove {

/// The greeting on the very first start of the app: a title, an ornament, two messages and an ok button.
class DialogViewFirstWelcome : public DialogViewPaper {
public:
    using DialogViewPaper::DialogViewPaper;

    [[nodiscard]] bool init() override;

    Label* title = nullptr;
    std::vector<Label*> messages;
    MenuItem* okItem = nullptr;
};

/// The introduction of a newly unlocked world's location (there are texts for the first six). Its ok button closes
/// it and brings up the next pending introduction, so that several unlocked worlds greet the player in turn; the
/// back key only closes it.
class DialogViewWelcomeLocation : public DialogViewPaper {
public:
    DialogViewWelcomeLocation(GameController* controller, int location)
        : DialogViewPaper(controller), location(location) {}

    [[nodiscard]] bool init() override;

    /// The title's and the message's keys of a location; both empty for a number without texts.
    [[nodiscard]] static std::pair<std::string, std::string> textKeys(int location);

    const int location;
    Label* title = nullptr;
    Label* message = nullptr;
    MenuItem* okItem = nullptr;
};

} // namespace trove
