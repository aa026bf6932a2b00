#pragma once

#include "engine/scene/Sprite.h"
#include "ui/bubbles/BubbleMotion.h"

#include <string_view>

namespace trove {

/// A floating bubble: a picture hit by the ellipse inscribed in its box, with a reflection that rocks on it and a
/// slow drift of its own.
class Bubble : public Sprite {
public:
    /// Nothing when the picture file can't be used.
    [[nodiscard]] static Bubble* create(std::string_view pictureFile);
    explicit Bubble(SpriteFrame* frame) : Sprite(frame) {}

    /// The point is measured from the lower left corner of the bubble's box; the ellipse's edge counts as inside.
    [[nodiscard]] bool containsPoint(Vec2 point) const;

    /// Puts the reflection at the bubble's centre and starts it rocking.
    void addReflection(Sprite* sprite, float duration, float angle);
    void setMovement(float duration, float x, float y) { motion.setMovement(*this, duration, x, y); }
    void scheduleReflectionAnimation() { motion.scheduleReflectionAnimation(); }
    void scheduleMovementAnimation() { motion.scheduleMovementAnimation(); }
    [[nodiscard]] const BubbleMotion& getMotion() const { return motion; }

private:
    BubbleMotion motion;
};

/// Whether the point lies in the ellipse inscribed in a box of that size at the origin, edge included.
[[nodiscard]] bool ellipseContains(Size box, Vec2 point);

} // namespace trove
