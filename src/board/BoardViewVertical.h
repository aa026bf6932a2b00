#pragma once

#include "board/BoardViewStaggered.h"

namespace trove {

/// The grid of staggered columns (board types 2 and 3): columns stand three quarters of a cell apart, even columns
/// a quarter cell up and odd columns a quarter cell down.
class BoardViewVertical : public BoardViewStaggered {
public:
    [[nodiscard]] static BoardViewVertical* create(GameController* controller, Rect boardArea);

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

private:
    float playFalls(const ActionMove& move, float wait, bool backwards);
};

} // namespace trove
