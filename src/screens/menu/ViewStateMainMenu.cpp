/*
 * Builds the main menu's scene once in `setup`, then reacts to focus changes, to the in and out
 * animations and to input. The buttons share one `Menu`, created by `initItems` and completed by
 * `initMenuPlay`. A press on a button and the back key both run through `press`, which checks the
 * focus and posts the click, before the controller is asked to act. The screen itself opens
 * nothing: each request goes to the controller.
 */
#include "screens/menu/ViewStateMainMenu.h"

#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "model/Misc.h"
#include "screens/ScreenStyle.h"
#include "screens/VisibleArea.h"
#include "ui/Logo.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool ViewStateMainMenu::init() {
    if (!ViewState::init())
        return false;
    setName("StateMainMenu");
    setStayUntilCleared(true);
    return true;
}

// The order matters: `initMenuPlay` adds its item to the `menu` that `initItems` creates, so it
// would meet a null pointer if it ran earlier. The overlay is added after all the pictures and
// kept, because both the in and the out animation need it.
void ViewStateMainMenu::setup(GameController* gameController) {
    ViewState::setup(gameController);
    initBackground();
    initItems();
    initLogo();
    initMenuPlay();
    overlay = addOverlay(*this);
}

void ViewStateMainMenu::initBackground() {
    const VisibleArea area = VisibleArea::get();
    const float w = area.size.width;
    const float h = area.size.height;

    background = create<Sprite>("bkg_main.png");
    // Both axes are scaled on their own, so the picture fills the area even if its proportions
    // differ: 1000 by 500 over 1200 by 800 gives 1.2 and 1.6. A picture without a size keeps its
    // scale, which avoids a division by zero.
    if (const Size size = background->getContentSize(); size.width > 0 && size.height > 0)
        background->setScale(w / size.width, h / size.height);
    background->setPosition(area.centre());
    addChild(background);

    addonTop = create<Sprite>("bkg_main_addon_top.png");
    const float topWidth = addonTop->getContentSize().width;
    // The ornament is only ever enlarged. At a width of 1000 it is scaled by 1.2 for an area 1200
    // wide, but stays at 1 for one 800 wide and hangs over at the sides.
    addonTop->setScale(topWidth > 0 && w > topWidth ? w / topWidth : 1);
    // The bounding box includes the scale, so the scale has to be set first for the upper edge to
    // meet the top of the area.
    addonTop->setPosition(area.origin.x + w / 2, area.origin.y + h - addonTop->getBoundingBox().size.height / 2);
    addChild(addonTop);

    addonBottom = create<Sprite>("bkg_main_addon_bottom.png");
    addonBottom->setPosition(0.8f * w, area.origin.y + 0.2f * h);
    addChild(addonBottom);
}

void ViewStateMainMenu::initItems() {
    const VisibleArea area = VisibleArea::get();
    const float w = area.size.width;
    const float h = area.size.height;
    menu = create<Menu>();
    menu->setPosition(0, 0);
    addChild(menu, 1);

    itemSettings =
        create<MenuItemImageBright>("main_menu/menu_settings.png", [this](MenuItem&) { menuSettingsCallback(); });
    itemSettings->setPosition(area.origin.x + 0.2f * w, area.origin.y + 0.42f * h);
    menu->addItem(itemSettings);
    itemHelp = create<MenuItemImageBright>("main_menu/menu_help.png", [this](MenuItem&) { menuHelpCallback(); });
    itemHelp->setPosition(area.origin.x + 0.4f * w, area.origin.y + 0.35f * h);
    menu->addItem(itemHelp);
}

void ViewStateMainMenu::initLogo() {
    const VisibleArea area = VisibleArea::get();
    logo = create<Logo>(-0.1f);
    logo->setPosition(area.origin.x + 0.42f * area.size.width, area.origin.y + 0.67f * area.size.height);
    addChild(logo);
}

void ViewStateMainMenu::initMenuPlay() {
    const VisibleArea area = VisibleArea::get();
    const Vec2 place{0.72f * area.size.width, 0.49f * area.size.height};
    starBig = create<Sprite>("main_menu/menu_play_star_big.png");
    starBig->setPosition(place);
    addChild(starBig);
    starSmall = create<Sprite>("main_menu/menu_play_star.png");
    starSmall->setPosition(place);
    addChild(starSmall);
    itemPlay = create<MenuItemImageBright>("main_menu/menu_play.png", [this](MenuItem&) { menuPlayCallback(); });
    itemPlay->setPosition(place);
    menu->addItem(itemPlay);
    auto* frame = create<Sprite>("main_menu/menu_play_frame.png");
    frame->setPosition(place);
    addChild(frame);
}

void ViewStateMainMenu::onInitAnimationIn() {
    queueOverlayIn(*this, overlay);
    logo->startAnimation();
    animateCompass();
}

void ViewStateMainMenu::animateCompass() {
    const float sign = Misc::getNextFloatSign();
    // One random sign serves both stars, so they turn in opposite directions whichever way it
    // falls. A full 360 degrees per round lets the repeat join without a jump. The big star takes
    // 20 to 25 seconds for a round, the small one 10 to 15.
    starBig->runAction(repeatForever(rotateBy(Misc::getNextFloat(20, 25), sign * 360)));
    starSmall->runAction(repeatForever(rotateBy(Misc::getNextFloat(10, 15), -sign * 360)));
}

void ViewStateMainMenu::onInitAnimationOut() {
    // Paired with `decAnimation` in `onAnimationOutEnd`; a change to one of the two must keep the
    // controller's count balanced.
    controller->incAnimation();
    queueOverlayOut(*this, overlay);
}

void ViewStateMainMenu::onAnimationOutEnd() {
    controller->decAnimation();
    stopAllActions();
}

void ViewStateMainMenu::onFocus() {
    menu->setEnabled(true);
}

void ViewStateMainMenu::onLostFocus() {
    menu->setEnabled(false);
}

bool ViewStateMainMenu::press() {
    // The back key does not come through the `Menu`, so disabling the menu in `onLostFocus` does
    // not stop it. This check covers that path as well as direct calls of the public callbacks.
    if (!isFocused())
        return false;
    controller->dispatchEvent(EventClick);
    return true;
}

void ViewStateMainMenu::menuPlayCallback() {
    if (press())
        controller->doLoadingChooseWorld();
}

void ViewStateMainMenu::menuHelpCallback() {
    if (press())
        controller->doMenuHelp();
}

void ViewStateMainMenu::menuSettingsCallback() {
    if (press())
        controller->doMenuSettings();
}

bool ViewStateMainMenu::handleBackButton() {
    // The key is taken even while the screen is not focused, so that it never reaches anyone else.
    if (press())
        controller->doConfirmExitGame();
    return true;
}

} // namespace trove
