#include "board/missions/CompassView.h"

#include "engine/scene/Sprite.h"
#include "model/level/Level.h"

namespace trove {

namespace {

/// The arrows and the dial's turn for each preset: none, a red and a white one opposite, or two red ones.
struct CompassLook {
    const char* second;
    float angle;
};
constexpr const char* kRed = "gfx/compass/compass_arrow_red.png";
constexpr const char* kWhite = "gfx/compass/compass_arrow_white.png";
constexpr CompassLook kLooks[] = {{kWhite, 180}, {kWhite, 0}, {nullptr, 0}, {kRed, 0}, {kWhite, 225}, {kWhite, 135}};

} // namespace

CompassView::CompassView(GameController* controller, GravityType gravityType)
    : controller(controller), gravityType(gravityType) {
    compassBase = create<Sprite>("gfx/compass/compass_base.png");
    addChild(compassBase);
    setContentSize(compassBase->getContentSize());
    arrowsNode = create<Node>();
    addChild(arrowsNode);
    const int preset = static_cast<int>(gravityType);
    if (preset < 0 || preset >= static_cast<int>(std::size(kLooks)) || !kLooks[preset].second)
        return;
    arrowsNode->addChild(create<Sprite>(kRed));
    auto* second = create<Sprite>(kLooks[preset].second);
    second->setRotation(180);
    arrowsNode->addChild(second);
    angle = kLooks[preset].angle;
    arrowsNode->setRotation(angle);
}

} // namespace trove
