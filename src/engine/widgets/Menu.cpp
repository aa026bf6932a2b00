#include "engine/widgets/Menu.h"

#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace trove {

bool isTouchInside(const Node& node, Vec2 location) {
    const Vec2 local = node.convertToNodeSpace(location);
    if (!Rect{{0, 0}, node.getContentSize()}.contains(local))
        return false;
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (const auto* scroller = dynamic_cast<const ScrollView*>(above);
            scroller && scroller->isClippingEnabled() && !isTouchInside(*scroller, location))
            return false;
    return true;
}

bool isInScrollView(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (dynamic_cast<const ScrollView*>(above))
            return true;
    return false;
}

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
        const Ptr<MenuItem> self(this);
        callback(*this);
    }
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)), images{normal, pressed, disabled} {
    for (Node* image : {normal, pressed, disabled})
        if (image) {
            image->setAnchorPoint({0, 0});
            image->setPosition(0, 0);
            addChild(image);
        }
    if (normal)
        setContentSize(normal->getContentSize());
    showImages();
}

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

Menu::Menu(std::vector<MenuItem*> items) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setContentSize(Engine::get().getVisibleSize());
    for (MenuItem* item : items)
        if (item)
            addChild(item);
}

void Menu::onEnter() {
    Node::onEnter();
    if (listening)
        return;
    listening = true;
    auto* listener = create<TouchListener>();
    listener->onBegan = [this, listener](const Touch& touch) {
        if (!enabled || pressed)
            return false;
        for (const Node* node = this; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        pressed = itemAt(touch.location);
        if (!pressed)
            return false;
        listener->swallowsTouches = !isInScrollView(*this);
        pressed->select();
        return true;
    };
    listener->onMoved = [this](const Touch& touch) {
        if (!pressed)
            return;
        const bool inside = itemAt(touch.location) == pressed.get();
        if (inside != pressed->isSelected())
            inside ? pressed->select() : pressed->unselect();
    };
    listener->onEnded = [this](const Touch& touch) {
        const Ptr<MenuItem> item = std::move(pressed);
        if (!item)
            return;
        item->unselect();
        if (enabled && itemAt(touch.location) == item.get())
            item->activate();
    };
    listener->onCancelled = [this](const Touch&) {
        if (const Ptr<MenuItem> item = std::move(pressed))
            item->unselect();
    };
    Engine::get().getEvents().add(listener, this);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    const auto& items = getChildren();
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
