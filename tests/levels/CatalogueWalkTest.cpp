/*
 * Plays the whole catalogue through one Game, world after world, by the solutions in the level
 * files or, on refill levels, by random taps. BoardViewStandIn listens to the game and ends each
 * action as soon as it is told of it, so the test can check the board straight after a tap. The
 * order matters: a world must have been opened by the wins before it. The listener's counters run
 * on over the levels, so a win is seen as a rise in finished.
 */
#include "model/Misc.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/game/GameListener.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace trove {
namespace {

// Stands in for the board view: takes every action over at once, and notes how levels end.
struct BoardViewStandIn : GameListener {
    explicit BoardViewStandIn(Game& game) : game(game) {}
    void onActionEnd(ActionBoard* action) override {
        // Notes whether a field fell and whether a column closed up, before the action is handed back.
        for (const auto& step : action->moves) {
            for (const auto& path : step->paths) {
                const PathPoint& from = path->points.front();
                const PathPoint& to = path->points.back();
                // Only the ends of a path count: (2,3) to (2,6) is a fall, (4,6) to (3,6) a column
                // closing, and a path may be both. A single point is a field that stayed. The
                // flags stay set until the test clears them.
                fell = fell || (path->points.size() > 1 && from.y != to.y);
                closed = closed || (path->points.size() > 1 && from.x != to.x);
            }
        }
        game.getBoard()->endAction(action);
    }
    void onActionUndoMove(ActionBoard*) override { game.undoDone(); }
    void onLevelFinished() override { ++finished; }
    void onTutorialLevelFinished() override { ++finished; }
    void onLevelFailed() override { ++failed; }

    Game& game;
    int finished = 0;
    int failed = 0;
    bool fell = false;
    bool closed = false;
};

// Reads the taps from the lines that begin with "solution ", in file order; several such lines add
// up, and a file without one gives an empty list.
std::vector<std::pair<int, int>> solutionOf(const std::string& text) {
    std::vector<std::pair<int, int>> taps;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("solution ", 0) != 0) {
            continue;
        }
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;) {
            // stoi stops at the comma, so "10,2" gives 10 from the whole word and 2 from the part
            // after the comma.
            taps.emplace_back(std::stoi(word), std::stoi(word.substr(word.find(',') + 1)));
        }
    }
    return taps;
}

// No field may come to rest where the level has no cell.
bool fieldsOnCells(const Board& board) {
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            // A cell without a field is fine; only a field outside the cells counts against the
            // board.
            if (board.getField(x, y) != nullptr && !board.isTileFull(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Plays a refill level by random taps, from a fresh start each time, until it is won.
bool winAtRandom(Game& game, BoardViewStandIn& view, int levelId, std::mt19937& random) {
    // The first round goes on with the play the caller has started; later rounds start the level
    // again. Twenty plays without a win give false.
    for (int play = 0; play < 20; ++play) {
        if (play > 0 && !game.playLevel(levelId)) {
            return false;
        }
        const int before = view.finished;
        // levelEnded is set by a loss as well as by a win, so the count of finished levels tells
        // them apart.
        while (!game.levelEnded) {
            Board& board = *game.getBoard();
            game.touchDown(std::uniform_int_distribution<int>(0, board.width - 1)(random),
                           std::uniform_int_distribution<int>(0, board.height - 1)(random));
        }
        if (view.finished > before) {
            return true;
        }
    }
    return false;
}

TEST(CatalogueWalk, EveryLevelIsWonWithThreeStarsAndTheWorldsOpenInTurn) {
    Sandbox sandbox;
    resetStores();
    Game game;
    game.preload();
    BoardViewStandIn view(game);
    game.addListener(&view);
    game.load();
    // Both generators get a fixed seed, this one for the taps and the twister for the game's own
    // draws, so that a failure can be repeated.
    std::mt19937 random(7);
    Misc::seedTwister(7);
    WorldsManager& worlds = *game.getWorldsManager();
    int played = 0;
    for (const auto& world : worlds.worlds) {
        ASSERT_TRUE(world->isUnlocked()) << "world " << world->worldId << " is still locked";
        game.setCurrentWorld(world->worldId);
        for (int levelId = 1; levelId <= world->getLevelCount(); ++levelId) {
            SCOPED_TRACE("world " + std::to_string(world->worldId) + " level " + std::to_string(levelId));
            // Level ids count from 1 and the paths from 0: level 1 is levelPaths[0].
            const auto text = Files::readAsset("levels/world_" + std::to_string(world->worldId) + "/" +
                                               world->levelPaths[static_cast<size_t>(levelId - 1)]);
            ASSERT_TRUE(text);
            ASSERT_TRUE(game.playLevel(levelId));
            ++played;
            const int before = view.finished;
            Board& board = *game.getBoard();
            if (board.refill) {
                // Random plays may lose on the way to a win.
                ASSERT_TRUE(winAtRandom(game, view, levelId, random));
                // Cleared because the later levels, played by their solutions, must find it at 0.
                view.failed = 0;
                continue;
            }
            if (board.randomize) {
                // The solution is written for the file's own layout.
                board.randomize = false;
                game.restartLevelNew();
            }
            if (game.isTutorial()) {
                // Earlier levels have set these flags already, so they are cleared to watch the
                // tutorial alone. The hint moves on once before the first tap and once after each
                // tap.
                view.fell = view.closed = false;
                game.nextHintStep();
            }
            for (const auto& [x, y] : solutionOf(*text)) {
                // A solution may not have taps to spare: the level has to end on the last one.
                ASSERT_FALSE(game.levelEnded) << "won or lost before the tap at " << x << "," << y;
                game.touchDown(x, y);
                ASSERT_TRUE(fieldsOnCells(*game.getBoard())) << "a field left in a hole after " << x << "," << y;
                if (game.isTutorial()) {
                    game.nextHintStep();
                }
            }
            if (game.isTutorial()) {
                EXPECT_TRUE(view.fell && view.closed) << "the tutorial shows a fall and a column closing";
            }
            ASSERT_EQ(view.finished, before + 1);
            ASSERT_EQ(view.failed, 0);
            EXPECT_EQ(game.getPlayer()->lastStars, GameStarsThree);
        }
    }
    // Refill levels are counted too, as the count goes up before they are played. A world or level
    // missing from the lists would pass the loops unseen but not this total.
    EXPECT_EQ(played, 684);
}

} // namespace
} // namespace trove
