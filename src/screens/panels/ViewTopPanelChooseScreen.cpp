/*
 * Lays a title and two navigation buttons over the shared panel strip. The buttons only forward to
 * the callbacks passed to `create`. `setTitle` either changes the current label or replaces it, so
 * a pointer from `getTitleLabel` should not be kept across an animated change.
 */
#include "screens/panels/ViewTopPanelChooseScreen.h"

#include "app/controller/GameController.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "screens/ScreenStyle.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {
namespace {

constexpr Rgb kTitleGold{235, 195, 140};

} // namespace

ViewTopPanelChooseScreen* ViewTopPanelChooseScreen::create(GameController* controller, std::string title,
                                                           MenuCallback back, MenuCallback next) {
    // The qualified name is needed: inside the class, plain `create` finds this static function
    // and hides the free template.
    auto* panel =
        trove::create<ViewTopPanelChooseScreen>(controller, std::move(title), std::move(back), std::move(next));
    if (!panel->init())
        return nullptr;
    panel->setAnchorPoint({0, 0});
    return panel;
}

bool ViewTopPanelChooseScreen::init() {
    // Goes first because the title and the buttons are placed by the panel's size, which is still
    // 0 by 0 before this call.
    initBkgs();
    initTitle();
    initMenu();
    return true;
}

void ViewTopPanelChooseScreen::initTitle() {
    titleLabel = trove::create<Label>(title, kPopupFont, 28);
    titleLabel->setColor(kTitleGold);
    titleLabel->setAnchorPoint({0.5f, 0.5f});
    titleLabel->setPosition(panelWidth / 2.0f, panelHeight / 2.0f + 0.3f * titleLabel->getContentSize().height);
    addChild(titleLabel);
}

void ViewTopPanelChooseScreen::initMenu() {
    const float left = controller ? controller->getSafeAreaInsetLeft() : 0;
    const float right = controller ? controller->getSafeAreaInsetRight() : 0;
    auto* menu = trove::create<Menu>();
    menu->setPosition(0, 0);
    backItem = trove::create<MenuItemImageBright>("menu_nav_back.png", backCallback);
    backItem->setAnchorPoint({0, 0});
    // With the anchor at the lower left, this puts 30 percent of the button below the panel's
    // middle. For a panel 120 high and a button 100 high, y is 60 - 30 = 30. The next button
    // reuses this height.
    const float y = panelHeight / 2.0f - 0.3f * backItem->getContentSize().height;
    backItem->setPosition(left + 10, y);
    nextItem = trove::create<MenuItemImageBright>("menu_nav_next.png", nextCallback);
    nextItem->setAnchorPoint({0, 0});
    nextItem->setPosition(panelWidth - nextItem->getContentSize().width - 10 - right, y);
    menu->addItem(backItem);
    menu->addItem(nextItem);
    addChild(menu, 1);
}

void ViewTopPanelChooseScreen::setTitle(const std::string& text, bool animated) {
    title = text;
    if (!animated) {
        titleLabel->setString(title);
        return;
    }
    // The old label must get its fade before `initTitle` points `titleLabel` at a new one. It then
    // removes itself when the fade ends, so both labels exist during the cross-fade.
    titleLabel->runAction(sequence(fadeOut(kTitleFadeSeconds), removeSelf()));
    initTitle();
    titleLabel->setOpacity(0);
    titleLabel->runAction(fadeIn(kTitleFadeSeconds));
}

} // namespace trove
