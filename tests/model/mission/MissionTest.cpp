/*
 * Follows single goals through moves, undos and passing time. The tests hold references into the
 * running game's goals, so they see each change without fetching the goal again. A goal that the
 * board cannot meet is often added to keep the level from being won before the goal under test has
 * its say.
 */
#include "../game/GameFixture.h"
#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionTime.h"

namespace trove {
namespace {

using MissionTest = GameTest;

TEST_F(MissionTest, RemoveOneCountsTheKindAndUndoGivesEachMoveBack) {
    play({.rows = {"1 1 2 2 3 1 1 3"}, .goals = {"1 1 3", "0"}});
    const auto& goal = static_cast<const MissionRemoveOne&>(*game.getMissions()[0]);
    EXPECT_EQ(goal.remaining, 3);

    // The 2s do not count towards the goal. Then the first pair of 1s takes it from 3 to 1, and
    // the second pair stops it at 0, not at -1.
    game.touchDown(2, 0);
    EXPECT_EQ(goal.remaining, 3);
    game.touchDown(0, 0);
    EXPECT_EQ(goal.remaining, 1);
    game.touchDown(1, 0);
    EXPECT_EQ(goal.remaining, 0);
    EXPECT_TRUE(goal.completed);
    // The row is now "3 3": clearing the board is still open and a group is left, so the game goes
    // on.
    EXPECT_FALSE(game.levelEnded);

    // Undoing gives back what a move counted, not what it removed: the last pair counted only 1,
    // and the 2s counted nothing.
    const int expected[] = {1, 3, 3};
    for (int remaining : expected) {
        game.undo();
        game.undoDone();
        EXPECT_EQ(goal.remaining, remaining);
        EXPECT_FALSE(goal.completed);
    }
}

TEST_F(MissionTest, GoalsAlreadyMetAreCompletedAtTheStart) {
    // Nothing to remove; a rescue without stars; a board already as good as cleared.
    start({{.rows = {"1 2"}, .goals = {"1 3 0", "2", "0", "1 3 5"}}});
    ASSERT_TRUE(game.playLevel(1));
    const auto& goals = game.getMissions();
    EXPECT_TRUE(goals[0]->completed);
    EXPECT_TRUE(goals[1]->completed);
    EXPECT_TRUE(goals[2]->completed);
    EXPECT_FALSE(goals[3]->completed);
}

TEST_F(MissionTest, TheMoveLimitIsReachedBeforeItFails) {
    // Kind 6 is not on the board, so only the limit can end this level.
    play({.rows = {"1 1 2 2 3 3 4 4 5 5"}, .goals = {"1 6 1", "3 2"}});
    auto& limit = static_cast<MissionMoves&>(*game.getMissions()[1]);
    game.touchDown(0, 0);
    game.touchDown(0, 0);
    EXPECT_EQ(limit.getMovesLeft(), 0);
    EXPECT_FALSE(limit.failed);
    EXPECT_TRUE(game.levelEnded);

    // Past the limit the goal fails by itself; an undo opens it again.
    player().currentMoves = 3;
    limit.update();
    EXPECT_TRUE(limit.failed);
    player().currentMoves = 2;
    limit.undo();
    limit.update();
    EXPECT_FALSE(limit.failed);
    EXPECT_EQ(limit.movesUsed, 2);
}

TEST_F(MissionTest, TheTimeLimitCountsTheGrantedTimeAndEndsTheLevelWhenSpent) {
    play({.rows = {"1 1 2 2"}, .goals = {"1 6 1", "4 30"}});
    auto& clock = static_cast<MissionTime&>(*game.getMissions()[1]);
    clock.updateCurrentTime(29);
    EXPECT_FALSE(clock.failed);
    // 30 - 29 leaves 1 second. The 5 granted seconds are added when the time left is asked for,
    // giving 6 without another update.
    EXPECT_EQ(clock.getTimeLeft(), 1.0f);
    player().extraTime = 5;
    EXPECT_EQ(clock.getTimeLeft(), 6.0f);

    clock.updateCurrentTime(1);
    EXPECT_TRUE(clock.failed);
    EXPECT_TRUE(game.levelEnded);
    EXPECT_EQ(game.failReason, MissionTimeType);
    EXPECT_EQ(journal.take(), "failed");
    clock.updateCurrentTime(100);
    // Time that runs on after the end does not push the rest below zero.
    EXPECT_EQ(clock.getTimeLeft(), 0.0f);
}

} // namespace
} // namespace trove
