/*
 * Creates the background strip that the derived panels build on, and records its size. Derived
 * classes call `initBkgs` first in their own `init`, since their layout reads `panelWidth` and
 * `panelHeight`.
 */
#include "screens/panels/ViewTopPanel.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "engine/scene/Sprite.h"
#include "screens/VisibleArea.h"

namespace trove {

bool ViewTopPanel::init() {
    initBkgs();
    return true;
}

void ViewTopPanel::initBkgs() {
    // Without a controller there are no skins to ask, and the plain choice picture is used in
    // either mode.
    const SkinManager* skins = controller ? controller->skinManager.get() : nullptr;
    const std::string picture =
        !skins ? "panel_top_choose.png" : (playMode ? skins->getSkinTopBkgPlay() : skins->getSkinTopBkg());
    panelBackground = create<Sprite>(picture);
    const Size size = panelBackground->getContentSize();
    const float stretch = size.width > 0 ? VisibleArea::get().size.width / size.width : 1;
    panelBackground->setScale(stretch, 1);
    // Fractions are dropped: a strip stretched to 1136.5 is reported as 1136. Only the width is
    // stretched, so the height stays the picture's own.
    panelWidth = static_cast<int>(stretch * size.width);
    panelHeight = static_cast<int>(size.height);
    panelBackground->setAnchorPoint({0, 0});
    panelBackground->setPosition(0, 0);
    addChild(panelBackground);
    setContentSize({static_cast<float>(panelWidth), static_cast<float>(panelHeight)});
}

} // namespace trove
