#pragma once

#include "app/state/ViewState.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class Logo;
class Menu;
class MenuItemImageBright;
class Sprite;

/// The main menu: a background with a top and a bottom ornament, the game's logo, a large play button framed by two
/// compass stars that turn slowly against each other, and buttons for the settings and the help. Play leads through
/// the curtain to the choice of world; the back key asks whether to leave. The buttons work only while the menu has
/// the focus.
class ViewStateMainMenu : public ViewState {
public:
    ViewStateMainMenu() : ViewState(StateMainMenu) {}

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationOutEnd() override;
    void onFocus() override;
    void onLostFocus() override;

    [[nodiscard]] Menu* getMenu() const { return menu; }
    [[nodiscard]] MenuItemImageBright* getItemPlay() const { return itemPlay; }
    [[nodiscard]] MenuItemImageBright* getItemHelp() const { return itemHelp; }
    [[nodiscard]] MenuItemImageBright* getItemSettings() const { return itemSettings; }
    [[nodiscard]] Sprite* getStarSmall() const { return starSmall; }
    [[nodiscard]] Sprite* getStarBig() const { return starBig; }
    [[nodiscard]] CustomDrawNode* getOverlay() const { return overlay; }

    void menuPlayCallback();
    void menuHelpCallback();
    void menuSettingsCallback();

private:
    void initBackground();
    void initItems();
    void initLogo();
    void initMenuPlay();
    void animateCompass();
    /// Posts the click while the menu has the focus; false, and nothing, without it.
    [[nodiscard]] bool press();

    Menu* menu = nullptr;
    MenuItemImageBright* itemPlay = nullptr;
    MenuItemImageBright* itemHelp = nullptr;
    MenuItemImageBright* itemSettings = nullptr;
    Logo* logo = nullptr;
    Sprite* background = nullptr;
    Sprite* addonTop = nullptr;
    Sprite* addonBottom = nullptr;
    Sprite* starSmall = nullptr;
    Sprite* starBig = nullptr;
    CustomDrawNode* overlay = nullptr;
};

} // namespace trove
