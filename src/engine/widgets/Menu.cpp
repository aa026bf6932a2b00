/*
 * Follows one touch at a time from press to release, and sets the menu's items out in a line. The
 * touch callbacks share two fields: tracking says that a touch is claimed, and pressed holds the
 * item under it, or nothing while the finger is off them all. On release the item is unselected
 * first and activated after that.
 */
#include "engine/widgets/Menu.h"

#include "engine/Engine.h"
#include "engine/widgets/Touching.h"

#include <algorithm>

namespace trove {

Menu::Menu(const std::vector<MenuItem*>& items) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setContentSize(Engine::get().getVisibleSize());
    for (MenuItem* item : items)
        if (item)
            addChild(item);
}

void Menu::onEnter() {
    Node::onEnter();
    // Entering the scene again must not register a second listener.
    if (listening)
        return;
    listening = true;
    auto* listener = create<TouchListener>();
    listener->onBegan = [this, listener](const Touch& touch) {
        if (!enabled || tracking)
            return false;
        // A hidden ancestor hides the menu too, though the menu's own flag may still say visible.
        for (const Node* node = this; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        pressed = itemAt(touch.location);
        if (!pressed)
            return false;
        tracking = true;
        listener->swallowsTouches = !isInScrollView(*this);
        pressed->select();
        return true;
    };
    listener->onMoved = [this](const Touch& touch) {
        // The finger may slide from one item onto another, or off them all.
        MenuItem* under = itemAt(touch.location);
        if (under == pressed.get())
            return;
        if (pressed)
            pressed->unselect();
        pressed = under;
        if (pressed)
            pressed->select();
    };
    listener->onEnded = [this](const Touch&) {
        // Both fields are reset before the callback runs, so it finds the menu idle. The local
        // pointer holds the item until the end, and enabled is asked again because the menu may
        // have been disabled during the press.
        tracking = false;
        const Ptr<MenuItem> item = std::move(pressed);
        if (!item)
            return;
        item->unselect();
        if (enabled)
            item->activate();
    };
    listener->onCancelled = [this](const Touch&) {
        tracking = false;
        if (const Ptr<MenuItem> item = std::move(pressed))
            item->unselect();
    };
    Engine::get().getEvents().add(listener, this);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    const auto& items = getChildren();
    // Backwards, so that of two overlapping items the later child wins.
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && isTouchInside(*item, location))
            return item;
    }
    return nullptr;
}

void Menu::alignItemsVertically(float gap) {
    alignItems(1, gap);
}

void Menu::alignItemsHorizontally(float gap) {
    alignItems(0, gap);
}

void Menu::alignItems(int axis, float gap) {
    // A column goes down from the top, a row right from the left.
    const float direction = axis == 1 ? -1.0f : 1.0f;
    const auto extent = [axis](const Node& child) {
        const Size size = child.getContentSize();
        return axis == 1 ? size.height * child.getScaleY() : size.width * child.getScaleX();
    };
    // Starting at minus one gap leaves no gap after the last item. In a column, items 40 and 60
    // high with a gap of 10 total 110: the first is centred at 55 - 20 = 35, the second at 5 - 30
    // = -25. Hidden children take up room as well.
    float total = -gap;
    for (const auto& child : getChildren())
        total += extent(*child) + gap;
    float at = -direction * total / 2;
    for (const auto& child : getChildren()) {
        const float own = extent(*child);
        Vec2 position{0, 0};
        position[axis] = at + direction * own / 2;
        child->setPosition(position);
        at += direction * (own + gap);
    }
}

} // namespace trove
