/*
 * Finds which menu item a finger hits by asking each item for its own shape, in that item's own
 * space.
 */
#include "ui/buttons/CustomMenu.h"

namespace trove {

bool MenuItemCircleSprite::containsPoint(Vec2 point) const {
    const Size box = getBoundingBox().size;
    const float dx = point.x - box.width / 2;
    const float dy = point.y - box.height / 2;
    // Squares are compared, so no root is needed, and the rim counts: radius 5 in a 20 by 20 box
    // takes (13, 14), as 9 + 16 = 25.
    return dx * dx + dy * dy <= radius * radius;
}

bool MenuItemRectSprite::containsPoint(Vec2 point) const {
    return Rect{{0, 0}, getContentSize()}.contains(point);
}

CustomMenuItemSprite* CustomMenu::itemAt(Vec2 location) const {
    const auto& items = getChildren();
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<CustomMenuItemSprite*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsPoint(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

} // namespace trove
