#include "ui/buttons/CustomMenu.h"

#include "engine/Engine.h"

namespace trove {

bool MenuItemCircleSprite::containsPoint(Vec2 point) const {
    const Size box = getBoundingBox().size;
    const float dx = point.x - box.width / 2;
    const float dy = point.y - box.height / 2;
    return dx * dx + dy * dy <= radius * radius;
}

bool MenuItemRectSprite::containsPoint(Vec2 point) const {
    return Rect{{0, 0}, getContentSize()}.contains(point);
}

void CustomMenu::onEnter() {
    // Not the menu's own: this one hears touches by the items' shapes.
    Node::onEnter();
    if (listener)
        return;
    listener = create<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch&) { onTouchCancelled(); };
    Engine::get().getEvents().add(listener, this);
}

CustomMenuItemSprite* CustomMenu::getCustomShapeItemForTouch(const Touch& touch) const {
    const auto& items = getChildren();
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<CustomMenuItemSprite*>(child->get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsPoint(item->convertToNodeSpace(touch.location)))
            return item;
    }
    return nullptr;
}

bool CustomMenu::onTouchBegan(const Touch& touch) {
    if (tracking || !isEnabled())
        return false;
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    MenuItem* item = getCustomShapeItemForTouch(touch);
    if (!item)
        return false;
    tracking = true;
    listener->swallowsTouches = !isInScrollView(*this);
    selectedItem = item;
    item->select();
    return true;
}

void CustomMenu::onTouchMoved(const Touch& touch) {
    MenuItem* item = getCustomShapeItemForTouch(touch);
    if (item == selectedItem.get())
        return;
    if (selectedItem)
        selectedItem->unselect();
    selectedItem = item;
    if (item)
        item->select();
}

void CustomMenu::onTouchEnded(const Touch& touch) {
    tracking = false;
    const Ptr<MenuItem> item = std::move(selectedItem);
    if (!item)
        return;
    item->unselect();
    if (isEnabled() && getCustomShapeItemForTouch(touch) == item.get())
        item->activate();
}

void CustomMenu::onTouchCancelled() {
    tracking = false;
    if (const Ptr<MenuItem> item = std::move(selectedItem))
        item->unselect();
}

} // namespace trove
