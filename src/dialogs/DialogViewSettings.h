#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// The options box of the main menu: music and sound switches, each with a caption that names its state, and
/// buttons to the game's page for its players, to rating and to sharing; a close button in the top-right corner.
/// Every switch writes the configuration at once.
class DialogViewSettings final : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    MenuItem* closeItem = nullptr;
    MenuItem* socialItem = nullptr;
    MenuItem* rateItem = nullptr;
    MenuItem* shareItem = nullptr;
    /// Item 0 shows the switch on, item 1 off.
    MenuItemToggle* musicToggle = nullptr;
    MenuItemToggle* soundToggle = nullptr;
    Label* musicLabel = nullptr;
    Label* soundLabel = nullptr;

private:
    void initMenu();
    /// A switch of two pictures at the place, showing the state it starts in, and its caption to its right.
    MenuItemToggle* addSwitch(const char* onFrame, const char* offFrame, bool on, MenuCallback callback, float y);
    Label* addCaption(std::string_view key, float y);
    void menuMusicCallback();
    void menuSoundCallback();
    /// The caption dips and springs back.
    static void runChangeAnimation(Node* node);
};

} // namespace trove
