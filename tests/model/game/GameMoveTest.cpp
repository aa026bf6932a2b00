/*
 * Plays single moves by touch and checks what they report, count and give back when undone. A
 * plain tap acts on touchDown, while an armed powerup waits for touchUp and may show a preview
 * during the drag. Undo takes two steps: undo changes the board and the counters, and undoDone
 * closes it. The journal checks the order of callbacks; the numbers in its names are powerup
 * types, such as 0 for the hammer and 2 for the bomb.
 */
#include "GameFixture.h"

namespace trove {
namespace {

using GameMove = GameTest;

TEST_F(GameMove, ATapTellsTheMoveInOrderAndCountsIt) {
    play({.rows = {"1 1 2 2", "1 1 3 3"}, .goals = {"1 6 9"}});
    game.touchDown(0, 0);

    // The player callback comes last, after the action has ended and all three powerups have been
    // charged.
    EXPECT_EQ(journal.take(), "actionStart actionEnd charged0 charged1 charged2 player");
    // The four 1s are gone and the right half has moved two columns to the left.
    EXPECT_EQ(fields(), (std::vector<std::string>{"2 2 0 0", "3 3 0 0"}));
    EXPECT_EQ(player().currentMoves, 1);
    EXPECT_EQ(player().movesTotal, 1);
    EXPECT_EQ(player().popsTotal, 4);
    EXPECT_EQ(player().levelPoints, 18);
    EXPECT_EQ(powerup(PowerupHammer).chargeLevel, 1.0f);
    EXPECT_FALSE(game.levelEnded);
}

TEST_F(GameMove, ATapWithoutAGroupMakesNoMove) {
    play({.rows = {"1 2 1", "2 1 1"}, .goals = {"1 6 9"}});
    // The 2 at 1,0 has only 1s beside it; the other 2 touches it diagonally, which makes no group.
    // The next tap lies outside the board.
    game.touchDown(1, 0);
    game.touchDown(5, 5);
    EXPECT_EQ(journal.take(), "");
    EXPECT_EQ(player().currentMoves, 0);
}

TEST_F(GameMove, AnArmedHammerTakesOneFieldOnReleaseAndSpendsAUse) {
    play({.rows = {"1 2 1", "2 1 1"}, .goals = {"1 6 9"}});
    const int uses = powerup(PowerupHammer).available;
    game.activatePowerup(PowerupHammer);
    game.touchDown(1, 0);
    // Pressing with an armed powerup plays nothing yet; the release below makes the move.
    EXPECT_EQ(journal.take(), "activated0");
    game.touchUp(1, 0);

    EXPECT_EQ(journal.take(), "actionStart actionEnd used0 deactivated0 player");
    EXPECT_EQ(fields(), (std::vector<std::string>{"1 0 1", "2 1 1"}));
    EXPECT_EQ(powerup(PowerupHammer).available, uses - 1);
    EXPECT_FALSE(powerup(PowerupHammer).active);
    EXPECT_EQ(powerup(PowerupHammer).chargeLevel, 0.0f);
    // A powerup move has its own totals and does not count as a move of the level.
    EXPECT_EQ(player().currentMoves, 0);
    EXPECT_EQ(player().powerupMovesTotal, 1);
    EXPECT_EQ(player().powerupPopsTotal, 1);
}

TEST_F(GameMove, ArmingSwitchesBetweenPowerupsAndASecondPressDisarms) {
    play({.rows = {"1 2"}, .goals = {"1 6 9"}});
    game.activatePowerup(PowerupHammer);
    game.activatePowerup(PowerupBomb);
    // Pressing the armed bomb again disarms it, whereas pressing it while the hammer was armed
    // switched over.
    game.activatePowerup(PowerupBomb);
    EXPECT_EQ(journal.take(), "activated0 deactivated0 activated2 deactivated2");

    // With no uses left, the press is ignored without a callback.
    powerup(PowerupWand).available = 0;
    game.activatePowerup(PowerupWand);
    EXPECT_EQ(journal.take(), "");
    EXPECT_EQ(game.getPowerupsManager()->getActivePowerup(), nullptr);

    game.activatePowerup(PowerupHammer);
    (void)journal.take();
    game.deactivatePowerups();
    // All three are reported, although only the hammer was armed.
    EXPECT_EQ(journal.take(), "deactivated0 deactivated1 deactivated2");
}

TEST_F(GameMove, APreviewWaitsForTheDragAndFollowsTheFinger) {
    play({.rows = {"1 1 2", "3 3 2"}, .goals = {"1 6 9"}});
    game.activatePowerup(PowerupBomb);
    (void)journal.take();

    game.touchDown(0, 0);
    // 30 ms after the touch is too early for a preview; 60 ms is late enough. The repeated move on
    // the same cell must not create it a second time.
    sandbox.clock.advance(0.030);
    game.touchMove(0, 0);
    EXPECT_EQ(journal.take(), "");

    sandbox.clock.advance(0.030);
    game.touchMove(0, 0);
    game.touchMove(0, 0);
    EXPECT_EQ(journal.take(), "chainCreated");

    // Off the centre onto a neighbour of the bomb: dropped, then centred on the new cell.
    game.touchMove(1, 0);
    EXPECT_EQ(journal.take(), "chainObsolete");
    game.touchMove(1, 0);
    EXPECT_EQ(journal.take(), "chainCreated");
    EXPECT_EQ(board().chain.front(), board().getField(1, 0));
}

TEST_F(GameMove, UndoTakesAnOrdinaryMoveBackWithItsChargesAndCount) {
    play({.rows = {"1 1 2", "1 1 3"}, .goals = {"1 6 9"}});
    const auto start = fields();
    game.touchDown(0, 0);
    (void)journal.take();

    ASSERT_TRUE(game.isUndo());
    game.undo();
    EXPECT_EQ(journal.take(), "undoStart player undoMove");
    EXPECT_EQ(fields(), start);
    EXPECT_EQ(player().currentMoves, 0);
    EXPECT_EQ(player().levelPoints, 0);
    // The lifetime total keeps the move, while the level's moves, points and charges go back.
    EXPECT_EQ(player().movesTotal, 1);
    EXPECT_EQ(powerup(PowerupBomb).chargeLevel, 0.0f);
    game.undoDone();
    EXPECT_EQ(journal.take(), "undoEnd");
    EXPECT_FALSE(game.isUndo());
}

// Otherwise undoing could be used to get powerups for nothing.
TEST_F(GameMove, UndoOfAPowerupMoveKeepsTheUseSpentAndTheCount) {
    play({.rows = {"1 2 1", "2 1 2"}, .goals = {"1 6 9"}});
    const int uses = powerup(PowerupWand).available;
    game.activatePowerup(PowerupWand);
    game.touchDown(0, 1);
    game.touchUp(0, 1);
    game.undo();
    EXPECT_EQ(powerup(PowerupWand).available, uses - 1);
    EXPECT_EQ(player().currentMoves, 0);
    EXPECT_EQ(player().powerupMovesTotal, 1);
}

TEST_F(GameMove, UndoWaitsForTheMovesAnimation) {
    play({.rows = {"1 1 2"}, .goals = {"1 6 9"}});
    // Leaves the action in flight, so the first undo must do nothing until endAction is called.
    journal.endActions = false;
    game.touchDown(0, 0);
    const ActionBoard* flying = board().currentAction;
    (void)journal.take();
    game.undo();
    EXPECT_EQ(journal.take(), "");
    board().endAction(board().currentAction);
    game.undo();
    EXPECT_EQ(journal.take(), "undoStart player undoMove");
    // Proves that a move really was in flight; without one, the silent undo above would mean
    // nothing.
    EXPECT_NE(flying, nullptr);
}

TEST_F(GameMove, UndoInTheTutorialShowsTheHintOfTheMoveAgain) {
    start({{.rows = {"3 3 3 4", "1 2 2 4", "2 2 5 5", "4 4 4 4"}, .goals = {"0"}}}, {}, true);
    ASSERT_TRUE(game.playLevel(1));
    game.nextHintStep();
    // Takes the group of four 2s at 1,1 2,1 0,2 1,2.
    game.touchDown(1, 1);
    game.nextHintStep();
    EXPECT_EQ(game.hintStepIndex, 1);
    (void)journal.take();

    game.undo();
    // The index goes back to before the first hint, so the next step shows hint 0 again, whose
    // chain holds 2,1 from the group just restored.
    EXPECT_EQ(game.hintStepIndex, -1);
    EXPECT_EQ(journal.take(), "hintObsolete undoStart player undoMove");
    game.undoDone();
    game.nextHintStep();
    EXPECT_EQ(game.hintStepIndex, 0);
    EXPECT_TRUE(board().isInChainHint(2, 1));
}

} // namespace
} // namespace trove
