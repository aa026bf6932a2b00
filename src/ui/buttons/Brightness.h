#pragma once

#include "engine/scene/Sprite.h"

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

class MenuItemSprite;

/// Shows only the item's normal picture, brightened while `selected`; the selected picture is never shown.
void showBrightened(MenuItemSprite& item, bool selected);

} // namespace trove
