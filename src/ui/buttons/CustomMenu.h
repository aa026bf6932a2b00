#pragma once

#include "engine/input/Listeners.h"
#include "engine/widgets/Menu.h"
#include "ui/buttons/Brightness.h"

namespace trove {

/// A menu item that says itself which points of it a finger hits, for items whose pictures are not rectangles.
class CustomMenuItemSprite : public MenuItemSprite {
public:
    using MenuItemSprite::MenuItemSprite;

    /// The point is in the item's own space.
    [[nodiscard]] virtual bool containsPoint(Vec2 point) const = 0;
};

/// An item hit within a circle around the middle of its box.
class MenuItemCircleSprite : public CustomMenuItemSprite {
public:
    MenuItemCircleSprite(Node* normal, Node* selected, float radius, MenuCallback callback = {})
        : CustomMenuItemSprite(normal, selected, nullptr, std::move(callback)), radius(radius) {}

    void setRadius(float newRadius) { radius = newRadius; }
    [[nodiscard]] float getRadius() const { return radius; }
    [[nodiscard]] bool containsPoint(Vec2 point) const override;

private:
    float radius;
};

/// An item hit within its rectangle, whose one picture brightens while selected.
class MenuItemRectSprite : public BrightWhenSelected<CustomMenuItemSprite> {
public:
    MenuItemRectSprite(Node* normal, Node* selected, MenuCallback callback = {})
        : BrightWhenSelected(normal, selected, nullptr, std::move(callback)) {}

    [[nodiscard]] bool containsPoint(Vec2 point) const override;
};

/// A menu whose items are hit by their own shapes: of the items under a finger, the one added last wins. Other items
/// take no touches in it.
class CustomMenu : public Menu {
public:
    using Menu::Menu;

    /// The item under the touch, or nothing.
    [[nodiscard]] CustomMenuItemSprite* getCustomShapeItemForTouch(const Touch& touch) const {
        return itemAt(touch.location);
    }

protected:
    [[nodiscard]] CustomMenuItemSprite* itemAt(Vec2 location) const override;
};

} // namespace trove
