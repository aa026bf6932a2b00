/*
 * Lays out a board of square cells and animates moves over it. sizeCells derives one cell side and
 * the tile scale from the area and shownBoard; placeTile and the animations count in those, so it
 * comes first. A move's segments fall into three cases, vertical, sideways and diagonal, each with
 * its own timing. Both animations answer a fraction of the time playSegments returns, so the next
 * move can start before this one has ended.
 */
#include "board/BoardViewNormal.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "board/frame/BoardFrame.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"
#include "model/board/Board.h"

#include <algorithm>
#include <cmath>

namespace trove {

BoardViewNormal* BoardViewNormal::create(GameController* controller, Rect boardArea) {
    return createLayout<BoardViewNormal>(controller, boardArea);
}

std::string BoardViewNormal::tilePicture(TileType type) const {
    return gameController->skinManager->getSkinTileNormal(type);
}

void BoardViewNormal::sizeCells() {
    const auto cols = static_cast<float>(shownBoard->width);
    const auto rowCount = static_cast<float>(shownBoard->height);
    // The half cell added to each count leaves a margin. An area of 400 by 600 with 8 columns and
    // 10 rows gives min(47.1, 57.1), so the side is 47.1 and the width decides.
    tileWidth = tileHeight = tileSize =
        std::min(boardArea.size.width / (cols + 0.5f), boardArea.size.height / (rowCount + 0.5f));
    // A throwaway tile measures the scale that stretches the picture over a cell; without a
    // picture the previous scales stay.
    if (TileSprite* probe = TileSprite::create(nullptr, tilePicture(TileTypeFull))) {
        probe->setNewSize(tileWidth, tileHeight);
        tileScaleX = probe->getScaleX();
        tileScaleY = probe->getScaleY();
    }
}

void BoardViewNormal::placeTile(TileSprite& sprite, int x, int y) {
    sprite.setNewScale(tileScaleX, tileScaleY);
    sprite.setRotation(0);
    const auto rowCount = static_cast<float>(shownBoard->height);
    // Model rows count from the top while positions grow upwards: with 4 rows, row 0 is centred at
    // 3.5 cells and row 3 at 0.5.
    sprite.setPosition((static_cast<float>(x) + 0.5f) * tileWidth + sprite.offsetX,
                       (rowCount - 1 - static_cast<float>(y) + 0.5f) * tileHeight + sprite.offsetY);
}

void BoardViewNormal::initFrames() {
    buildFrame(*this, kSquareFrame);
}

float BoardViewNormal::calculateRealWidth(float a, float b) {
    return std::abs(b - a) + 0.5f * tileWidth;
}

float BoardViewNormal::calculateRealHeight(float a, float b) {
    return std::abs(b - a) + 0.5f * tileHeight;
}

float BoardViewNormal::animateMove(ActionMove* move, float wait) {
    float stagger = 0;
    const int rowCount = shownBoard->height;
    const float longest = playSegments(*move, false, [&](const Segment& step) {
        // The stagger is carried on from path to path and starts over only when a new path also
        // opens a new column.
        if (step.newColumn && step.newPath)
            stagger = 0;
        FieldSprite& sprite = *step.sprite;
        const PathPoint a = step.from;
        const PathPoint b = step.to;
        if (a.x == b.x && a.y != b.y) {
            const int d = a.y - b.y;
            const bool far = std::abs(d) >= 5;
            // Long falls are quicker per row: 4 rows take 0.48 s, 5 rows 0.40 s.
            const float k = far ? 0.08f : 0.12f;
            stagger += (far ? 0.04f : 0.07f) * Misc::getNextFloat();
            const float time = static_cast<float>(std::abs(d)) * k;
            sprite.addActionToRun(
                sequence(delay(wait + stagger), easeIn(moveBy(time, {0, static_cast<float>(d) * tileHeight}), 2)));
            return stagger + time;
        }
        if (a.y == b.y && a.x != b.x) {
            const int d = b.x - a.x;
            const bool far = std::abs(d) >= 5;
            // Set, not added to: the bottom row starts first and each row above it 0.02 s later,
            // or 0.01 s for slides of five columns or more.
            stagger = static_cast<float>(rowCount - a.y) * (far ? 0.01f : 0.02f);
            const float time = static_cast<float>(std::abs(d)) * (far ? 0.05f : 0.07f);
            sprite.addActionToRun(
                sequence(delay(wait + stagger), moveBy(time, {static_cast<float>(d) * tileWidth, 0})));
            return stagger + time;
        }
        const int dy = a.y - b.y;
        const float sign = dy < 0 ? -1.0f : 1.0f;
        // A diagonal step is played in two halves: the whole way across with 0.55 of a row, then
        // the rest of the height. For two rows down that is -0.55 and then -1.45 rows, -2
        // together.
        sprite.addActionToRun(sequence(delay(wait + stagger), moveBy(0.1f, {static_cast<float>(b.x - a.x) * tileWidth,
                                                                            sign * 0.55f * tileHeight})));
        sprite.addActionToRun(sequence(
            delay(wait + stagger + 0.1f),
            moveBy(0.1f, {0, sign * ((static_cast<float>(std::abs(dy)) - 1) * tileHeight + 0.45f * tileHeight)})));
        return stagger + 0.1f;
    });
    return 0.7f * longest;
}

float BoardViewNormal::animateMoveUndo(ActionMove* move, float wait) {
    const float longest = playSegments(*move, true, [&](const Segment& step) {
        FieldSprite& sprite = *step.sprite;
        const PathPoint a = step.from;
        const PathPoint b = step.to;
        if (a.x == b.x && a.y != b.y) {
            const int d = a.y - b.y;
            const float time = static_cast<float>(std::abs(d)) * (std::abs(d) >= 5 ? 0.08f : 0.1f);
            sprite.addActionToRun(
                sequence(delay(wait), easeSineIn(moveBy(time, {0, static_cast<float>(d) * tileHeight}))));
            return time;
        }
        if (a.y == b.y && a.x != b.x) {
            const int d = b.x - a.x;
            const float time = d <= 1 ? 0.1f : std::min(0.1f * static_cast<float>(d), 0.5f);
            sprite.addActionToRun(sequence(delay(wait), moveBy(time, {static_cast<float>(d) * tileWidth, 0})));
            return time;
        }
        const int dy = a.y - b.y;
        const float sign = dy < 0 ? -1.0f : 1.0f;
        // The halves run in the opposite order to animateMove, the purely vertical one first; the
        // second starts at 0.08 s, 0.02 s before the first ends.
        sprite.addActionToRun(sequence(
            delay(wait),
            moveBy(0.1f, {0, sign * ((static_cast<float>(std::abs(dy)) - 1) * tileHeight + 0.45f * tileHeight)})));
        sprite.addActionToRun(sequence(
            delay(wait + 0.08f), moveBy(0.1f, {static_cast<float>(b.x - a.x) * tileWidth, sign * 0.55f * tileHeight})));
        return 0.1f;
    });
    return 0.4f * longest;
}

} // namespace trove
