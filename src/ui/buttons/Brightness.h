#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace trove {

/// Pressed buttons and selected menu items draw their picture brighter with a program of the game's own, which the
/// shell registers under this name before anything is drawn: colour times `f_bright`, alpha as it was.
inline constexpr const char* kBrightnessProgram = "shaderBrightness";
inline constexpr const char* kBrightnessUniform = "f_bright";
/// How much brighter a selected menu item draws.
inline constexpr float kSelectedBrightness = 1.2f;

/// Draws the picture brighter by the factor; 1 draws it as it is.
void brighten(Sprite& sprite, float factor);
/// Draws the picture with the standard program again.
void unbrighten(Sprite& sprite);

/// Shows only the item's normal picture, brightened while `selected`; the selected picture is never shown.
void showBrightened(MenuItemSprite& item, bool selected);

/// A picture menu item that brightens its normal picture while selected, in place of showing another.
template <typename Item>
class BrightWhenSelected : public Item {
public:
    using Item::Item;

    // Both call past MenuItemSprite's own, which would show the selected picture.
    void select() override {
        MenuItem::select(); // NOLINT(bugprone-parent-virtual-call)
        showBrightened(*this, true);
    }
    void unselect() override {
        MenuItem::unselect(); // NOLINT(bugprone-parent-virtual-call)
        showBrightened(*this, false);
    }
};

} // namespace trove
