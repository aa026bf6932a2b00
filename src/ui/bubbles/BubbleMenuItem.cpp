/*
 * Keeps a round menu item's normal picture on screen in both states and brightens it while
 * selected; the reflection is handed to `BubbleMotion`.
 */
#include "ui/bubbles/BubbleMenuItem.h"

#include "ui/buttons/Brightness.h"

namespace trove {

void BubbleMenuItem::addReflection(Sprite* sprite, float offsetX, float offsetY, float duration, float angle) {
    const Size size = getContentSize();
    motion.addReflection(*this, sprite, {size.width / 2 + offsetX, size.height / 2 + offsetY}, duration, angle);
}

void BubbleMenuItem::select() {
    MenuItemCircleSprite::select();
    if (auto* normal = dynamic_cast<Sprite*>(getNormalImage())) {
        // Done after the base call, so that the picture ends up visible whatever the base did to
        // it. A normal image that is not a `Sprite` stays as the base left it.
        normal->setVisible(true);
        brighten(*normal, kSelectedBrightness);
    }
}

void BubbleMenuItem::unselect() {
    MenuItemCircleSprite::unselect();
    if (auto* normal = dynamic_cast<Sprite*>(getNormalImage())) {
        normal->setVisible(true);
        unbrighten(*normal);
    }
}

} // namespace trove
