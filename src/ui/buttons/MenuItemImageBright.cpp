/*
 * Runs the plain menu item's selection step, then turns the brightening on or off to match.
 */
#include "ui/buttons/MenuItemImageBright.h"

#include "ui/buttons/Brightness.h"

namespace trove {

void MenuItemImageBright::select() {
    MenuItem::select();
    showBrightened(*this, true);
}

void MenuItemImageBright::unselect() {
    MenuItem::unselect();
    showBrightened(*this, false);
}

} // namespace trove
