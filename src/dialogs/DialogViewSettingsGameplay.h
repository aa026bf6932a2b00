#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// The in-level menu, over the game screen: the title "Menu", a close button, and buttons to play the level anew, to
/// go to the world choice and to go to the main menu.
class DialogViewSettingsGameplay final : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    MenuItem* closeItem = nullptr;
    MenuItem* repeatItem = nullptr;
    MenuItem* worldsItem = nullptr;
    MenuItem* homeItem = nullptr;
};

} // namespace trove
