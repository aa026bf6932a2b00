/*
 * Builds the background and the top panel that the choice screens share. Each function reads the
 * visible area anew, places its node by it, adds the node to the given screen and returns it for
 * later use.
 */
#include "screens/choose/ChooseScreen.h"

#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "engine/scene/Sprite.h"
#include "screens/VisibleArea.h"

namespace trove {

Sprite* addChooseBackground(Node& screen) {
    const VisibleArea area = VisibleArea::get();
    auto* background = create<Sprite>("bkg_play.png");
    // A picture without a size keeps its own scale, since it would mean dividing by zero.
    if (const Size size = background->getContentSize(); size.width > 0 && size.height > 0)
        background->setScale(area.size.width / size.width, area.size.height / size.height);
    background->setPosition(area.centre());
    screen.addChild(background, 0);
    return background;
}

ViewTopPanelChooseScreen* addChooseTopPanel(Node& screen, GameController* controller, const char* titleKey,
                                            MenuCallback back, MenuCallback next, float inset) {
    auto* panel = ViewTopPanelChooseScreen::create(controller, controller->languageManager->getString(titleKey),
                                                   std::move(back), std::move(next));
    if (!panel)
        return nullptr;
    const VisibleArea area = VisibleArea::get();
    // With the origin at 0, a height of 854, a panel 100 high and an inset of 40, y is 714.
    panel->setPosition(area.origin.x,
                       area.origin.y + area.size.height - static_cast<float>(panel->getPanelHeight()) - inset);
    screen.addChild(panel, 10);
    return panel;
}

} // namespace trove
