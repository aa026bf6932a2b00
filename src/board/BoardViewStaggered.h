#pragma once

#include "board/BoardView.h"

namespace trove {

/// What the two staggered grids share: hexagonal cells shown at one scale, equal in x and y, that fits the cell
/// picture into the cell, and a frame in front of the fields.
class BoardViewStaggered : public BoardView {
public:
    [[nodiscard]] float getSpriteScale() const { return spriteScale; }

    using BoardView::BoardView;

protected:
    /// Fits the cell picture to the smaller side of the cell, and takes the other side from the picture.
    void fitCellPicture();
    void fitFieldSprite(FieldSprite& sprite) override { sprite.setNewScale(spriteScale, spriteScale); }

    float spriteScale = 1;
};

} // namespace trove
