/*
 * Fits a sprite to a given cell size and remembers the scale, using 1 where the picture has no
 * extent.
 */
#include "board/CellSprite.h"

namespace trove {

void CellSprite::setNewSize(float w, float h) {
    width = w;
    height = h;
    const Size content = getContentSize();
    baseScaleX = content.width > 0 ? w / content.width : 1;
    baseScaleY = content.height > 0 ? h / content.height : 1;
    setScale(baseScaleX, baseScaleY);
}

} // namespace trove
