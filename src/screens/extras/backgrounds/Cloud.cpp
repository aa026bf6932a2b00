/*
 * Moves a picture across an area in an endless chain of random crossings. When a drifting cloud's
 * move ends, its action calls back into generate, which draws new values and starts the next move.
 * A cloud that does not drift gets no such call and stays where it was first placed.
 */
#include "screens/extras/backgrounds/Cloud.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/Misc.h"

namespace trove {

Cloud* Cloud::create(Rect area, std::string_view frame, bool drifting, bool floating, float minDuration,
                     float maxDuration) {
    SpriteFrame* picture = Engine::get().getTextures().getFrame(frame);
    if (!picture)
        return nullptr;
    auto* cloud = new Cloud(picture, area, drifting, floating, minDuration, maxDuration);
    autorelease(cloud);
    cloud->generate(true);
    return cloud;
}

void Cloud::generate(bool initial) {
    const float scale = Misc::getNextFloat(0.4f, 1.0f);
    setScale(scale);
    // Measured after the new scale is set, so the margins fit this crossing: a picture 200 wide at
    // scale 0.5 starts and ends 50 outside the area.
    const Size box = getBoundingBox().size;
    const float halfWidth = 0.5f * box.width;
    if (initial) {
        movesRight = !Misc::getNextBool();
        setPosition(Misc::getNextFloat(area.getMinX(), area.getMaxX()),
                    Misc::getNextFloat(area.getMinY(), area.getMaxY()));
    } else {
        movesRight = Misc::getNextBool();
        setPosition(movesRight ? area.getMinX() - halfWidth : area.getMaxX() + halfWidth,
                    Misc::getNextFloat(area.getMinY() - 0.5f * box.height, area.getMaxY() + 0.5f * box.height));
    }
    // Also ends the endless bobbing of the previous crossing, which would otherwise add to the new
    // one. The stored pointers are cleared with it, so they do not refer to stopped actions.
    stopAllActions();
    moveAction = nullptr;
    floatAction = nullptr;
    if (drifting) {
        // A crossing from inside the area takes the whole crossing's time too: the first one is slower.
        const Vec2 end{movesRight ? area.getMaxX() + halfWidth : area.getMinX() - halfWidth, getPosition().y};
        moveAction = runAction(sequence(moveTo(Misc::getNextFloat(minDuration, maxDuration), end),
                                        call([this] { animationFinishedCallback(); })));
        setOpacity(float(Misc::getNextInt(100, 200)));
    }
    if (floating) {
        // Both time and height follow the scale, so a small cloud bobs faster and less far. The
        // two moves cancel out.
        const float time = scale * Misc::getNextFloat(1, 3);
        const float rise = scale * Misc::getNextFloat(2, 10);
        floatAction = runAction(repeatForever(sequence(moveBy(time, {0, rise}), moveBy(time, {0, -rise}))));
    }
}

} // namespace trove
