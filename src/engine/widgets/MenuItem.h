#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <functional>
#include <string_view>
#include <vector>

namespace trove {

class MenuItem;
using MenuCallback = std::function<void(MenuItem&)>;

/// A row of buttons that the menu they are in makes work: an item lights up while a finger is on it and fires when
/// the finger is lifted inside it. Anchored at its centre; colour and opacity reach its pictures.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuCallback callback = {});

    void setCallback(MenuCallback newCallback) { callback = std::move(newCallback); }
    virtual void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const { return enabled; }
    [[nodiscard]] bool isSelected() const { return selected; }

    /// A finger came onto the item, or left it.
    virtual void select();
    virtual void unselect();
    /// The finger was lifted inside: calls back.
    virtual void activate();

protected:
    MenuCallback callback;

private:
    bool enabled = true;
    bool selected = false;
};

/// The pictures of a button: the normal one, and those for pressed and disabled if there are; shows the one that
/// fits, the normal one where the other is missing.
struct StateImages {
    Node* normal = nullptr;
    Node* pressed = nullptr;
    Node* disabled = nullptr;

    void show(bool isPressed, bool isEnabled) const;
};

/// An item of pictures: the normal one, and those shown while it is pressed and while it is disabled, if given.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Node* normal, Node* pressed, Node* disabled = nullptr, MenuCallback callback = {});

    void setEnabled(bool on) override;
    void select() override;
    void unselect() override;
    [[nodiscard]] Node* getNormalImage() const { return images.normal; }
    [[nodiscard]] Node* getSelectedImage() const { return images.pressed; }
    [[nodiscard]] Node* getDisabledImage() const { return images.disabled; }
    /// Puts a picture in place of the one before; the normal one gives the item its size.
    void setNormalImage(Node* image) { setImage(images.normal, image); }
    void setSelectedImage(Node* image) { setImage(images.pressed, image); }
    void setDisabledImage(Node* image) { setImage(images.disabled, image); }

private:
    void showImages() const { images.show(isSelected(), isEnabled()); }
    void setImage(Node*& slot, Node* image);

    StateImages images;
};

/// An item of pictures by frame or file name; an empty name leaves that picture out.
class MenuItemImage : public MenuItemSprite {
public:
    MenuItemImage(std::string_view normal, std::string_view pressed, std::string_view disabled = {},
                  MenuCallback callback = {});
    MenuItemImage(std::string_view normal, std::string_view pressed, MenuCallback callback)
        : MenuItemImage(normal, pressed, {}, std::move(callback)) {}
};

/// An item that is a label; it grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    explicit MenuItemLabel(Label* label, MenuCallback callback = {});

    [[nodiscard]] Label* getLabel() const { return label; }
    void select() override;
    void unselect() override;

private:
    Label* label;
    float restingScale = 1;
};

/// Items that take turns: each activation shows the next one, then calls back.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(std::vector<MenuItem*> toggled, MenuCallback callback = {});

    [[nodiscard]] std::size_t getSelectedIndex() const { return index; }
    void setSelectedIndex(std::size_t newIndex);
    [[nodiscard]] MenuItem* getSelectedItem() const { return items.empty() ? nullptr : items[index]; }
    void select() override;
    void unselect() override;
    void activate() override;
    void setEnabled(bool on) override;

private:
    std::vector<MenuItem*> items;
    std::size_t index = 0;
};

} // namespace trove
