/*
 * Lays out and animates a board whose rows are staggered sideways. sizeCells settles the cell size
 * and the sprite scale from shownBoard and the area, and placeTile and the animations measure in
 * those values, so it has to run before them. Both animations give each path segment a delayed hop
 * and answer only 0.3 of what playSegments returns, which lets the next move start while this one
 * still runs.
 */
#include "board/BoardViewHorizontal.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "board/frame/BoardFrame.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/board/Board.h"
#include "model/board/BoardTile.h"

#include <cmath>

namespace trove {

BoardViewHorizontal* BoardViewHorizontal::create(GameController* controller, Rect boardArea) {
    return createLayout<BoardViewHorizontal>(controller, boardArea);
}

std::string BoardViewHorizontal::tilePicture(TileType type) const {
    return gameController->skinManager->getSkinTileHorizontal(type);
}

void BoardViewHorizontal::sizeCells() {
    // One extra column of width leaves room for the quarter-cell shifts to either side.
    tileWidth = std::trunc(boardArea.size.width / static_cast<float>(shownBoard->width + 1));
    tileHeight = std::trunc(boardArea.size.height / static_cast<float>(shownBoard->height));
    fitCellPicture();
}

void BoardViewHorizontal::placeTile(TileSprite& sprite, int x, int y) {
    const auto rowCount = static_cast<float>(shownBoard->height);
    float px = (static_cast<float>(x) + 0.5f) * tileWidth;
    px += sprite.tile->even ? -0.25f * tileWidth : sprite.tile->odd ? 0.25f * tileWidth : 0;
    // Row 0 is the top one: with 8 rows, row 7 is centred at 0.5 of tileHeight and row 0 at 5.75.
    sprite.setPosition(px, 0.75f * (rowCount - 1 - static_cast<float>(y)) * tileHeight + 0.5f * tileHeight);
    sprite.setNewScale(tileScaleX, tileScaleY);
}

void BoardViewHorizontal::initFrames() {
    buildFrame(*this, kStaggeredRowsFrame, spriteScale);
}

float BoardViewHorizontal::calculateRealWidth(float a, float b) {
    return std::abs(b - a) + 0.25f * tileWidth;
}

float BoardViewHorizontal::calculateRealHeight(float a, float b) {
    return std::abs(b - a) + 0.5f * tileHeight;
}

float BoardViewHorizontal::animateMove(ActionMove* move, float wait) {
    float stagger = 0;
    const float longest = playSegments(*move, false, [&](const Segment& step) {
        if (step.newPath)
            stagger = 0;
        step.sprite->addActionToRun(
            sequence(delay(wait + stagger), easeBackOut(moveBy(0.4f, tileOffset(step.from, step.to)))));
        // Hops of one path start 0.08 s apart and overlap, since each lasts 0.4 s; a third hop
        // starts at 0.16 and answers 0.64.
        stagger += 0.08f;
        return stagger + 0.4f;
    });
    return 0.3f * longest;
}

float BoardViewHorizontal::animateMoveUndo(ActionMove* move, float wait) {
    const float longest = playSegments(*move, true, [&](const Segment& step) {
        const PathPoint a = step.from;
        const PathPoint b = step.to;
        float time = 0.35f;
        if (a.y == b.y && a.x != b.x) {
            const int dx = b.x - a.x;
            time = static_cast<float>(std::abs(dx)) * (dx >= 5 ? 0.03f : 0.07f);
        }
        step.sprite->addActionToRun(sequence(delay(wait), easeBackOut(moveBy(time, tileOffset(a, b)))));
        return time;
    });
    return 0.3f * longest;
}

} // namespace trove
