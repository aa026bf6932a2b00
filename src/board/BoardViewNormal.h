#pragma once

#include "board/BoardView.h"

namespace trove {

/// The square grid (board types 0 and 1): square cells edge to edge, the frame behind the tiles.
class BoardViewNormal : public BoardView {
public:
    [[nodiscard]] static BoardViewNormal* create(GameController* controller, Rect boardArea);

    using BoardView::BoardView;

protected:
    void sizeCells() override;
    void placeTile(TileSprite& sprite, int x, int y) override;
    void fitFieldSprite(FieldSprite& sprite) override { sprite.setNewSize(tileWidth, tileHeight); }
    [[nodiscard]] std::string tilePicture(TileType type) const override;
    void initFrames() override;
    float animateMove(ActionMove* move, float wait) override;
    float animateMoveUndo(ActionMove* move, float wait) override;
    float calculateRealWidth(float a, float b) override;
    float calculateRealHeight(float a, float b) override;
};

} // namespace trove
