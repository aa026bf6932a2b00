#pragma once

#include "ui/bubbles/BubbleMotion.h"
#include "ui/buttons/CustomMenu.h"

namespace trove {

/// A floating bubble that is a button of a `CustomMenu`: hit within its circle, brightened while selected, with a
/// rocking reflection and a slow drift of its own.
class BubbleMenuItem : public MenuItemCircleSprite {
public:
    using MenuItemCircleSprite::MenuItemCircleSprite;

    /// Puts the reflection at the item's centre moved by the offset, and starts it rocking.
    void addReflection(Sprite* sprite, float offsetX, float offsetY, float duration, float angle);
    void setMovement(float duration, float x, float y) { motion.setMovement(*this, duration, x, y); }
    void scheduleReflectionAnimation() { motion.scheduleReflectionAnimation(); }
    void scheduleMovementAnimation() { motion.scheduleMovementAnimation(); }
    [[nodiscard]] const BubbleMotion& getMotion() const { return motion; }

    void select() override;
    void unselect() override;

private:
    BubbleMotion motion;
};

} // namespace trove
