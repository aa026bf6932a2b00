#pragma once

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

/// A menu whose items are hit by their own shapes: of the items under a finger, the one added last wins, and the
/// selection follows the finger from item to item. Other items take no touches in it.
class CustomMenu : public Menu {
public:
    using Menu::Menu;

    void onEnter() override;

    /// The item under the point of the scene, or nothing.
    [[nodiscard]] CustomMenuItemSprite* getCustomShapeItemForTouch(const Touch& touch) const;
    [[nodiscard]] MenuItem* getSelectedItem() const { return selectedItem.get(); }

private:
    [[nodiscard]] bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled();

    Ptr<TouchListener> listener;
    Ptr<MenuItem> selectedItem;
    bool tracking = false;
};

} // namespace trove
