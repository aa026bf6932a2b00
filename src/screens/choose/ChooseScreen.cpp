#include "screens/choose/ChooseScreen.h"

#include "engine/scene/Sprite.h"
#include "screens/VisibleArea.h"

namespace trove {

Sprite* addChooseBackground(Node& screen) {
    const VisibleArea area = VisibleArea::get();
    auto* background = create<Sprite>("bkg_play.png");
    if (const Size size = background->getContentSize(); size.width > 0 && size.height > 0)
        background->setScale(area.size.width / size.width, area.size.height / size.height);
    background->setPosition(area.centre());
    screen.addChild(background, 0);
    return background;
}

} // namespace trove
