/*
 * Plays random and scripted input against the board and checks that the sprites still match the
 * model afterwards. A seeded generator draws the board and then the steps; checkGrid() is asked
 * after each step, even in mid-animation, and checkAtRest() once everything has settled. Both
 * return a description of the mismatch, or an empty string. The last test is a fixed sequence in
 * which a falling field is highlighted.
 */
#include "BoardStage.h"
#include "model/Misc.h"
#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace trove {
namespace {

// Both ends are included, so draw(random, 0, 99) has a hundred outcomes. The low end must not
// exceed the high one.
int draw(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

/// A board of random size with holes, target cells and stars.
BoardSketch randomBoard(std::mt19937& random, int boardType, bool refill) {
    BoardSketch sketch;
    sketch.boardType = boardType;
    sketch.refill = refill;
    const int width = draw(random, 3, 8);
    const int height = draw(random, 3, 8);
    const int kinds = draw(random, 2, 4);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const int roll = draw(random, 0, 99);
            // One roll is compared with rising limits: 0 to 7 give '#', 8 to 13 '*', 14 to 17 'o',
            // and the other 82 a digit. At most four kinds are drawn, so adding to '0' stays
            // within one digit.
            row += roll < 8 ? '#' : roll < 14 ? '*' : roll < 18 ? 'o' : static_cast<char>('0' + draw(random, 1, kinds));
            row += ' ';
        }
        sketch.rows.push_back(row);
    }
    sketch.goals = {"1 " + std::to_string(draw(random, 1, kinds)) + " 50", "0"};
    return sketch;
}

/// Taps, powerups, undos and restarts at random moments, as fast as a player could and faster.
void playAtRandom(BoardStage& stage, std::mt19937& random, int steps) {
    Game& game = stage.game();
    for (int type = 0; type < 3; ++type)
        game.getPowerupsManager()->getPowerup(static_cast<PowerupType>(type))->available = 1000;
    for (int step = 0; step < steps; ++step) {
        // Fetched again in every step, because an undo or a restart in the step before may have
        // changed what the game holds.
        const Board& board = *game.getBoard();
        const int x = draw(random, 0, board.width - 1);
        const int y = draw(random, 0, board.height - 1);
        const Vec2 cell = stage.view->convertToWorldSpace(stage.view->getTile(x, y)->getPosition());
        const int roll = draw(random, 0, 99);
        // Of a hundred rolls, 60 touch a cell, 15 use a powerup, 17 undo and 8 restart.
        if (roll < 60) {
            stage.touch(cell);
        } else if (roll < 75) {
            // A powerup's preview follows the finger and lights fields up, falling or not; it may end off the board.
            game.activatePowerup(static_cast<PowerupType>(draw(random, 0, 2)));
            stage.engine->injectTouch(TouchPhase::Began, cell);
            stage.play(draw(random, 0, 8) / 60.0);
            const Vec2 over = stage.view->convertToWorldSpace(
                stage.view->getTile(draw(random, 0, board.width - 1), draw(random, 0, board.height - 1))
                    ->getPosition());
            stage.engine->injectTouch(TouchPhase::Moved, over);
            stage.play(draw(random, 0, 8) / 60.0);
            // The draw is zero one time in four, and then the finger is lifted far outside the
            // board.
            stage.engine->injectTouch(TouchPhase::Ended, draw(random, 0, 3) ? over : Vec2{-100, -100});
        } else if (roll < 92) {
            game.undo();
        } else {
            stage.view->animateOut(0);
            game.restartLevel();
            stage.view->restartFields();
            stage.view->animateIn(0);
        }
        // Between no time and half a second passes, so the next step often arrives while the last
        // one is still moving.
        stage.play(draw(random, 0, 30) / 60.0);
        const std::string grid = stage.checkGrid();
        if (!grid.empty()) {
            ADD_FAILURE() << "after step " << step << " (roll " << roll << "):\n" << grid;
            // Stopping at the first mismatch keeps the report to the step that caused it.
            return;
        }
    }
    // A powerup may still be active after the last step; it is switched off before the board comes
    // to rest.
    game.deactivatePowerups();
    stage.settle();
}

class BoardAtRestOnEveryGrid : public ::testing::TestWithParam<int> {};

TEST_P(BoardAtRestOnEveryGrid, EveryFieldHasOneSpriteOnItsCellWhateverCameBefore) {
    const int type = GetParam();
    const char* seedText = std::getenv("TROVE_SEED");
    const int seed = seedText ? std::atoi(seedText) : 20261229;
    // Adding the type gives each board type its own sequence, while the same seed repeats a run. A
    // TROVE_SEED that isn't a number counts as 0.
    std::mt19937 random(seed + type);
    for (bool refill : {false, true}) {
        BoardStage stage;
        // The game has a generator of its own, which is seeded anew for both passes. The test's
        // generator runs on from the first pass into the second, so the refill board depends on
        // the draws before it.
        Misc::seedTwister(seed + type);
        stage.play(randomBoard(random, type, refill));
        stage.play(1.5);
        playAtRandom(stage, random, 60);
        EXPECT_EQ(stage.checkAtRest(), "") << (refill ? "refill" : "no refill");
    }
}

// The upper end is left out: the types are 0 to 5.
INSTANTIATE_TEST_SUITE_P(BoardTypes, BoardAtRestOnEveryGrid, ::testing::Range(0, 6));

TEST(BoardAtRest, AFieldHighlightedInMidFallStillLandsOnItsCell) {
    BoardStage stage;
    stage.play(BoardSketch{{"1 2", "3 2", "3 1"}});
    stage.play(1.5);
    Game& game = stage.game();
    stage.tap(0, 1); // the 3s go, and the 1 above them falls two rows
    stage.play(1 / 60.0);
    game.getPowerupsManager()->getPowerup(PowerupHammer)->available = 1;
    game.activatePowerup(PowerupHammer);
    // Read anew at each call, because the field moves between the touches and the finger has to
    // follow it.
    auto falling = [&] { return stage.view->convertToWorldSpace(stage.view->getField(0, 2)->getPosition()); };
    stage.engine->injectTouch(TouchPhase::Began, falling());
    stage.play(4 / 60.0);
    stage.engine->injectTouch(TouchPhase::Moved, falling()); // the hammer's preview lights the falling field up
    // Without this the rest of the test would prove nothing: the field has to be lit up while it
    // is still on its way.
    ASSERT_TRUE(stage.view->getField(0, 2)->isInChainLook());
    stage.play(0.05);
    stage.engine->injectTouch(TouchPhase::Moved, {-100, -100});
    stage.engine->injectTouch(TouchPhase::Ended, {-100, -100});
    stage.settle();
    EXPECT_EQ(stage.checkAtRest(), "");
}

} // namespace
} // namespace trove
