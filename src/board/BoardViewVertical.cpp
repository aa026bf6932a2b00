/*
 * Lays out and animates a board whose columns are staggered up and down. sizeCells must run first,
 * as tile positions and move distances are multiples of the cell size it settles. Moves and undos
 * share playFalls, which gives each path segment a delayed fall or slide and answers a fraction of
 * the time playSegments returns, so that the next move can overlap this one.
 */
#include "board/BoardViewVertical.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "board/frame/BoardFrame.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"
#include "model/board/Board.h"
#include "model/board/BoardTile.h"

#include <cmath>

namespace trove {

BoardViewVertical* BoardViewVertical::create(GameController* controller, Rect boardArea) {
    return createLayout<BoardViewVertical>(controller, boardArea);
}

std::string BoardViewVertical::tilePicture(TileType type) const {
    return gameController->skinManager->getSkinTileVertical(type);
}

void BoardViewVertical::sizeCells() {
    tileWidth = std::trunc(boardArea.size.width / static_cast<float>(shownBoard->width));
    // The extra row leaves room for the quarter-cell shifts; fitCellPicture then recomputes one of
    // the two sides from the picture.
    tileHeight = std::trunc(boardArea.size.height / static_cast<float>(shownBoard->height + 1));
    fitCellPicture();
}

void BoardViewVertical::placeTile(TileSprite& sprite, int x, int y) {
    const auto rowCount = static_cast<float>(shownBoard->height);
    // Row 0 is on top: with 6 rows its centre is at 5.5 cells, raised to 5.75 in an even column
    // and lowered to 5.25 in an odd one.
    float py = (rowCount - 1 - static_cast<float>(y) + 0.5f) * tileHeight;
    py += sprite.tile->even ? 0.25f * tileHeight : sprite.tile->odd ? -0.25f * tileHeight : 0;
    sprite.setPosition(0.75f * static_cast<float>(x) * tileWidth + 0.5f * tileWidth, py);
}

void BoardViewVertical::initFrames() {
    buildFrame(*this, kStaggeredColumnsFrame, spriteScale);
}

float BoardViewVertical::calculateRealWidth(float a, float b) {
    return std::abs(b - a) + 0.5f * tileWidth;
}

float BoardViewVertical::calculateRealHeight(float a, float b) {
    return std::abs(b - a) + 0.25f * tileHeight;
}

namespace {

/// The pace of a fall within one column: seconds a row, and the most of random stagger it adds.
struct FallPace {
    float perRow;
    float stagger;
};

} // namespace

/// Forwards and backwards differ only in their numbers: the falls' stagger and easing, and the answer's factor.
float BoardViewVertical::animateMove(ActionMove* move, float wait) {
    return playFalls(*move, wait, false);
}

float BoardViewVertical::animateMoveUndo(ActionMove* move, float wait) {
    return playFalls(*move, wait, true);
}

float BoardViewVertical::playFalls(const ActionMove& move, float wait, bool backwards) {
    float stagger = 0;
    const float longest = playSegments(move, backwards, [&](const Segment& step) {
        // The stagger builds up over the falls of one column, which keeps them from starting in
        // step, and is reset when a new path opens a new column.
        if (step.newColumn && step.newPath)
            stagger = 0;
        const PathPoint a = step.from;
        const PathPoint b = step.to;
        if (a.x == b.x && a.y != b.y) {
            const int d = a.y - b.y;
            const bool far = std::abs(d) >= 5;
            // Five rows fall in 0.40 s, four in 0.48 s; undoing keeps this pace but adds much less
            // random stagger.
            const FallPace pace = backwards ? FallPace{far ? 0.08f : 0.12f, far ? 0.01f : 0.02f}
                                            : FallPace{far ? 0.08f : 0.12f, far ? 0.04f : 0.07f};
            stagger += pace.stagger * Misc::getNextFloat();
            const float time = static_cast<float>(std::abs(d)) * pace.perRow;
            TimedAction* fall = moveBy(time, {0, static_cast<float>(d) * tileHeight});
            step.sprite->addActionToRun(
                sequence(delay(wait + stagger), backwards ? easeSineIn(fall) : easeIn(fall, 2)));
            return stagger + time;
        }
        // Segments that change column are timed by columns alone, 0.12 s each, and reuse the
        // stagger left by the falls before them.
        const float time = static_cast<float>(std::abs(b.x - a.x)) * 0.12f;
        TimedAction* slide = moveBy(time, tileOffset(a, b));
        step.sprite->addActionToRun(sequence(delay(wait + stagger), backwards ? easeSineIn(slide) : easeIn(slide, 2)));
        return stagger + time;
    });
    return (backwards ? 0.5f : 0.8f) * longest;
}

} // namespace trove
