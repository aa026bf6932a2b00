#pragma once

#include "board/CellSprite.h"

#include <string_view>

namespace trove {

class BoardTile;

/// The picture of one cell of the board, with the scale that fits it into the cell and the offset that the square
/// grid adds to its place.
class TileSprite : public CellSprite {
public:
    /// Null when the sheets hold no frame of that name. The tile is null for a layout's probe.
    [[nodiscard]] static TileSprite* create(BoardTile* tile, std::string_view frameName);

    /// Keeps `width` and `height`.
    void setNewScale(float sx, float sy);
    void setOffset(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
    void animateIn(float delay);
    void animateOut(float delay);

    BoardTile* tile = nullptr;
    float offsetX = 0;
    float offsetY = 0;
    float animationEnd = 0;

private:
    TileSprite(BoardTile* tile, SpriteFrame* frame) : CellSprite(frame), tile(tile) {}
};

} // namespace trove
