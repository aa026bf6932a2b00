#pragma once

#include "engine/widgets/Menu.h"
#include "ui/buttons/Brightness.h"

namespace trove {

/// The image menu item of every menu of the game: while a finger rests on it, it draws its one picture brighter
/// instead of switching to another. A selected picture, if given, is never shown.
class MenuItemImageBright : public BrightWhenSelected<MenuItemImage> {
public:
    explicit MenuItemImageBright(std::string_view normal, MenuCallback callback = {})
        : BrightWhenSelected(normal, {}, {}, std::move(callback)) {}
    MenuItemImageBright(std::string_view normal, std::string_view selected, MenuCallback callback = {})
        : BrightWhenSelected(normal, selected, {}, std::move(callback)) {}
};

} // namespace trove
