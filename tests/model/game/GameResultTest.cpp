/*
 * Plays small sketched boards to their end and checks what follows: whether the level ended and
 * why, the stars, the points record and the order of events. A test starts a world of sketched
 * levels, plays one by its number, taps cells by column and row, then reads the game, the player
 * and the world. Where events are compared, the journal is emptied just before the step in
 * question, so that only the events of that step are left to read.
 */
#include "GameFixture.h"
#include "model/level/Level.h"
#include "model/store/Storage.h"

namespace trove {
namespace {

using GameResult = GameTest;

TEST_F(GameResult, AWinEarnsStarsByTheFieldsLeft) {
    // Without goals the first tap wins.
    const struct {
        // The tap takes the pair of 1s. What stays behind sets the stars: nothing gives three, one
        // field gives two, five fields give one.
        const char* row;
        GameStars stars;
    } cases[] = {{"1 1", GameStarsThree}, {"1 1 2", GameStarsTwo}, {"1 1 2 3 4 5 6", GameStarsOne}};
    std::vector<LevelSketch> levels;
    for (const auto& c : cases)
        levels.push_back({.rows = {c.row}});
    start(levels);
    for (int n = 1; n <= 3; ++n) {
        const GameStars stars = cases[n - 1].stars;
        ASSERT_TRUE(game.playLevel(n));
        (void)journal.take();
        game.touchDown(0, 0);
        EXPECT_EQ(journal.take(), "actionStart actionEnd charged0 charged1 charged2 player finished");
        EXPECT_TRUE(game.levelEnded);
        EXPECT_EQ(player().lastStars, stars);
        EXPECT_EQ(Level::getStarsCount(1, n), stars);
        EXPECT_EQ(world().getMaxLevelFinished(), n);
    }
    // The world adds up the best stars of its levels: 3 + 2 + 1.
    EXPECT_EQ(world().getStars(), 6);
}

TEST_F(GameResult, TheGoalsAreJudgedInTheirOrder) {
    // A group is left after the one move, but for the last two boards.
    const struct {
        // The first two cases differ only in the order of their goals. Taking the 1s leaves "2 2
        // 3" and spends the single move: with the limit as the last goal the level is lost, with
        // the limit first it goes on. In the fourth case kind 5 is not on the board, and the
        // reason given is that of the second goal.
        std::vector<std::string> goals;
        std::vector<std::string> rows;
        bool ended;
        int failReason;
    } cases[] = {
        {{"0", "3 1"}, {"1 1 2 2 3"}, true, MissionMovesType},
        {{"3 1", "0"}, {"1 1 2 2 3"}, false, -1},
        {{"0"}, {"1 2 3 4"}, true, MissionRemoveAllType},
        {{"0", "1 5 1"}, {"1 2 3 4"}, true, MissionRemoveOneType},
        {{"4 30", "0"}, {"1 1 2 2 3"}, false, -1},
    };
    std::vector<LevelSketch> levels;
    for (const auto& c : cases)
        levels.push_back({.rows = c.rows, .goals = c.goals});
    start(levels);
    for (int n = 1; n <= static_cast<int>(std::size(cases)); ++n) {
        const auto& c = cases[n - 1];
        SCOPED_TRACE(n);
        ASSERT_TRUE(game.playLevel(n));
        game.touchDown(0, 0);
        EXPECT_EQ(game.levelEnded, c.ended);
        EXPECT_EQ(game.failReason, c.failReason);
    }
}

TEST_F(GameResult, TheMoveLimitLosesOnlyPastItsLastMove) {
    // Three moves are allowed on four pairs, so the 4s are still there when the limit is spent and
    // the loss cannot come from a board without groups.
    play({.rows = {"1 1 2 2 3 3 4 4"}, .goals = {"0", "3 3"}});
    game.touchDown(0, 0);
    game.touchDown(0, 0);
    EXPECT_FALSE(game.levelEnded);
    game.touchDown(0, 0);
    EXPECT_TRUE(game.levelEnded);
    EXPECT_EQ(game.failReason, MissionMovesType);

    // Taken back from the failed dialog, the last move can be played again.
    game.levelResumed();
    game.undo();
    // The undo alone reopens the level; undoDone() must still follow before the next tap.
    EXPECT_FALSE(game.levelEnded);
    game.undoDone();
    game.touchDown(0, 0);
    EXPECT_TRUE(game.levelEnded);
    EXPECT_EQ(game.failReason, MissionMovesType);
}

TEST_F(GameResult, AClearedBoardOnTheLastMoveWins) {
    // The second tap both spends the limit of two and empties the board, so the outcome shows
    // which of the two counts.
    play({.rows = {"1 1 2 2"}, .goals = {"0", "3 2"}});
    game.touchDown(0, 0);
    game.touchDown(0, 0);
    EXPECT_TRUE(game.levelEnded);
    EXPECT_EQ(game.failReason, -1);
    EXPECT_EQ(player().lastStars, GameStarsThree);
}

TEST_F(GameResult, ATimeLimitOfNothingLosesTheLevelAsItStarts) {
    start({{.rows = {"1 1 2"}, .goals = {"1 2 5", "4 0"}}});
    (void)journal.take();
    ASSERT_TRUE(game.playLevel(1));
    // The failure is noted before the level counts as loaded or started, yet playLevel() still
    // succeeds.
    EXPECT_EQ(journal.take(), "failed loaded player started");
    EXPECT_TRUE(game.levelEnded);
    EXPECT_EQ(game.failReason, MissionTimeType);
}

TEST_F(GameResult, ThePointsRecordOnlyRises) {
    // A group of four first earns 2 x 9; a group of two first earns 2 x 5.
    play({.rows = {"1 1 1 1 2 2"}});
    game.touchDown(0, 0);
    EXPECT_EQ(world().getLevelPoints(1), 18);

    game.restartLevel();
    // The restart brings back the whole row, so column 5 is again one of the 2s. Its 10 points
    // stay below the record of 18.
    game.touchDown(5, 0);
    EXPECT_EQ(player().levelPoints, 10);
    EXPECT_EQ(world().getLevelPoints(1), 18);
    // The world's total is made of the records, not of each play, so it stays at 18 and does not
    // become 28.
    EXPECT_EQ(world().getPoints(), 18);
    EXPECT_EQ(player().bestPoints, 18);
}

// The first hint is the pair of 1s at (1, 1); once it is taken no group is left.
const LevelSketch tutorialBoard{.rows = {"5 4 3 6", "2 1 1 5", "5 6 5 6", "6 5 6 5"}};

TEST_F(GameResult, TheTutorialTakesOnlyItsHintAndIsNeverLost) {
    LevelSketch level = tutorialBoard;
    // Clearing the board is out of reach after the hint, which would lose an ordinary level.
    level.goals = {"0"};
    start({level}, {}, true);
    ASSERT_TRUE(game.playLevel(1));
    ASSERT_TRUE(game.isTutorial());
    game.nextHintStep();
    (void)journal.take();

    game.touchDown(0, 0);
    EXPECT_EQ(journal.take(), "");
    // Column 2 of row 1 is the other half of the hinted pair, so any field of the group will do,
    // not just the hinted cell.
    game.touchDown(2, 1);
    EXPECT_EQ(player().currentMoves, 1);
    EXPECT_FALSE(game.levelEnded);
    EXPECT_EQ(journal.take().find("failed"), std::string::npos);
}

TEST_F(GameResult, AWonTutorialGivesThreeStars) {
    start({tutorialBoard}, {}, true);
    ASSERT_TRUE(game.playLevel(1));
    game.nextHintStep();
    (void)journal.take();
    game.touchDown(1, 1);
    // The win ends in tutorialFinished where an ordinary level notes finished.
    EXPECT_EQ(journal.take(), "actionStart actionEnd charged0 charged1 charged2 player tutorialFinished");
    EXPECT_EQ(player().lastStars, GameStarsThree);
    EXPECT_EQ(Level::getStarsCount(1, 1), 3);
}

} // namespace
} // namespace trove
