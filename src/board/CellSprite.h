#pragma once

#include "engine/scene/Sprite.h"

namespace trove {

/// A sprite that fills one cell of the board: the field and tile sprites. It keeps the size it was fitted to and the
/// scale that fits it, which its looks come back to.
class CellSprite : public Sprite {
public:
    /// Scales the picture to the cell's size and makes that its base scale.
    void setNewSize(float w, float h);

    float width = 0;
    float height = 0;
    float baseScaleX = 0;
    float baseScaleY = 0;

protected:
    explicit CellSprite(SpriteFrame* frame) : Sprite(frame) {}
};

} // namespace trove
