/*
 * Gives a menu's items their states and their looks. The base class keeps the enabled and selected
 * flags and makes the callback; the derived classes call it first and then bring their pictures,
 * scale or inner items into line with the flags. Select and unselect change only the look, while
 * activate is what reaches the callback.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/Engine.h"

#include <algorithm>

namespace trove {

MenuItem::MenuItem(MenuCallback callback) : callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::setEnabled(bool on) {
    enabled = on;
    Engine::noteChange();
}

void MenuItem::select() {
    selected = true;
}

void MenuItem::unselect() {
    selected = false;
}

void MenuItem::activate() {
    if (enabled && callback) {
        // The callback may remove this item from its menu; the extra reference keeps it alive
        // until the call returns.
        const Ptr<MenuItem> self(this);
        callback(*this);
    }
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
    setImage(images.normal, normal);
    setImage(images.pressed, pressed);
    setImage(images.disabled, disabled);
}

// At most one of the three shows. Disabled wins over pressed, and a missing picture falls back to
// the normal one: pressed without a pressed picture leaves the normal one visible.
void StateImages::show(bool isPressed, bool isEnabled) const {
    const bool showPressed = isEnabled && isPressed && pressed;
    const bool showDisabled = !isEnabled && disabled;
    if (normal)
        normal->setVisible(!showPressed && !showDisabled);
    if (pressed)
        pressed->setVisible(showPressed);
    if (disabled)
        disabled->setVisible(showDisabled);
}

// The slot is a reference into images, so the assignment already counts when the size is read
// below. A null image empties the slot; without a normal picture the item keeps the size it had.
void MenuItemSprite::setImage(Node*& slot, Node* image) {
    if (slot)
        slot->removeFromParent();
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    if (images.normal)
        setContentSize(images.normal->getContentSize());
    showImages();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    showImages();
}

void MenuItemSprite::select() {
    MenuItem::select();
    showImages();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    showImages();
}

namespace {

Node* spriteOrNothing(std::string_view name) {
    return name.empty() ? nullptr : create<Sprite>(name);
}

} // namespace

MenuItemImage::MenuItemImage(std::string_view normal, std::string_view pressed, std::string_view disabled,
                             MenuCallback callback)
    : MenuItemSprite(spriteOrNothing(normal), spriteOrNothing(pressed), spriteOrNothing(disabled),
                     std::move(callback)) {}

MenuItemLabel::MenuItemLabel(Label* label, MenuCallback callback) : MenuItem(std::move(callback)), label(label) {
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::select() {
    // The scale is noted only on the way into the selected state. A second select would otherwise
    // take 1.2 for the resting scale and grow the label to 1.44.
    if (!isSelected())
        restingScale = getScale();
    MenuItem::select();
    setScale(restingScale * 1.2f);
}

void MenuItemLabel::unselect() {
    MenuItem::unselect();
    setScale(restingScale);
}

MenuItemToggle::MenuItemToggle(std::vector<MenuItem*> toggled, MenuCallback callback)
    : MenuItem(std::move(callback)), items(std::move(toggled)) {
    // Nulls go first, since the loop and the later index lookups use each entry unchecked.
    std::erase(items, nullptr);
    for (MenuItem* item : items) {
        item->setAnchorPoint({0, 0});
        item->setPosition(0, 0);
        addChild(item);
    }
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(std::size_t newIndex) {
    if (items.empty())
        return;
    // An index past the end picks the last item. The toggle takes on the size of the item shown,
    // so its touch area can change with each turn.
    index = std::min(newIndex, items.size() - 1);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setVisible(i == index);
    setContentSize(items[index]->getContentSize());
}

void MenuItemToggle::select() {
    MenuItem::select();
    if (MenuItem* item = getSelectedItem())
        item->select();
}

void MenuItemToggle::unselect() {
    MenuItem::unselect();
    if (MenuItem* item = getSelectedItem())
        item->unselect();
}

// Moves on before calling back, so the callback sees the new index; of three items, 2 is followed
// by 0. The menu has unselected the toggle by then, so the highlight was taken off the old item
// and not the new one. The inner item's own callback isn't called.
void MenuItemToggle::activate() {
    if (isEnabled() && !items.empty())
        setSelectedIndex((index + 1) % items.size());
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    for (MenuItem* item : items)
        item->setEnabled(on);
}

} // namespace trove
