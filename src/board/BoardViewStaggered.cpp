/*
 * Fits a staggered cell to the picture's proportions: the smaller side of the cell sets one scale,
 * and the other side is recomputed from it.
 */
#include "board/BoardViewStaggered.h"

#include "model/board/BoardTypes.h"

#include <cmath>

namespace trove {

void BoardViewStaggered::fitCellPicture() {
    const TileSprite* probe = TileSprite::create(nullptr, tilePicture(TileTypeFull));
    const Size picture = probe ? probe->getContentSize() : Size{tileWidth, tileHeight};
    float scale = 1;
    if (tileWidth < tileHeight) {
        tileSize = tileWidth;
        scale = picture.width > 0 ? tileWidth / picture.width : 1;
        // A 48 by 60 cell with a 100 by 115 picture gets scale 0.48 and height 55.
        tileHeight = std::trunc(picture.height * scale);
    } else {
        tileSize = tileHeight;
        scale = picture.height > 0 ? tileHeight / picture.height : 1;
        tileWidth = std::trunc(picture.width * scale);
    }
    spriteScale = tileScaleX = tileScaleY = scale;
}

} // namespace trove
