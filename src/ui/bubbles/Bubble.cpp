/*
 * Makes a bubble from a picture file, tests points against the ellipse in its box, and leaves the
 * animation to `BubbleMotion`.
 */
#include "ui/bubbles/Bubble.h"

#include "engine/Engine.h"

namespace trove {

Bubble* Bubble::create(std::string_view pictureFile) {
    SpriteFrame* frame = Engine::get().getTextures().getPicture(pictureFile);
    return frame ? trove::create<Bubble>(frame) : nullptr;
}

bool Bubble::containsPoint(Vec2 point) const {
    return ellipseContains(getBoundingBox().size, point);
}

void Bubble::addReflection(Sprite* sprite, float duration, float angle) {
    const Size size = getContentSize();
    motion.addReflection(*this, sprite, {size.width / 2, size.height / 2}, duration, angle);
}

bool ellipseContains(Size box, Vec2 point) {
    const float a = box.width / 2;
    const float b = box.height / 2;
    // A box without area contains no point, and the check also keeps the divisions below from
    // dividing by zero.
    if (a <= 0 || b <= 0)
        return false;
    // Scales the ellipse to a unit circle. In a box of 100 by 60, (100, 30) becomes (1, 0), on the
    // edge and inside, while (90, 50) becomes about (0.8, 0.67), whose squares sum to 1.08,
    // outside.
    const float x = (point.x - a) / a;
    const float y = (point.y - b) / b;
    return x * x + y * y <= 1;
}

} // namespace trove
