#pragma once

#include "board/BoardViewStaggered.h"

namespace trove {

/// The grid of staggered rows (board types 4 and 5): rows stand three quarters of a cell apart, even rows a quarter
/// cell to the left and odd rows a quarter cell to the right.
class BoardViewHorizontal : public BoardViewStaggered {
public:
    [[nodiscard]] static BoardViewHorizontal* create(GameController* controller, Rect boardArea);

    using BoardViewStaggered::BoardViewStaggered;

protected:
    void sizeCells() override;
    void placeTile(TileSprite& sprite, int x, int y) override;
    [[nodiscard]] std::string tilePicture(TileType type) const override;
    void initFrames() override;
    float animateMove(ActionMove* move, float wait) override;
    float animateMoveUndo(ActionMove* move, float wait) override;
    float calculateRealWidth(float a, float b) override;
    float calculateRealHeight(float a, float b) override;
};

} // namespace trove
