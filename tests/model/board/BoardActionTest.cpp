/*
 * Follows whole actions through a board: a finder fills the chain, a start call records the steps,
 * endAction settles them, and undo plays them back from last to first. The cases watch the
 * counters, the history and the identity of fields along the way. Refill boards are the exception,
 * as they take actions but offer no undo.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using G = BoardRegion;

TEST(BoardAction, ATapGoesOnTheHistoryAndUndoMakesItsFieldsAnew) {
    auto board = textBoard(BoardTypeNormal, {"2 3", "1 1"}, {{G::GravityDown}});
    // The pair in row 1 is tapped, so the 2 at (0, 0) drops to (0, 1). The ids tell later which
    // field was moved back and which was created again.
    const int fallingId = board->getField(0, 0)->id;
    const int removedId = board->getField(0, 1)->id;
    ASSERT_TRUE(board->findChain(1, 1));
    board->startAction();
    EXPECT_EQ(board->actionsInFlight, 1);
    // The count is already down from four to two before endAction, which settles only the action
    // in flight.
    EXPECT_EQ(board->fieldsLeft, 2);
    ActionBoard* action = board->currentAction;
    board->endAction(action);
    EXPECT_EQ(board->actionsInFlight, 0);
    ASSERT_TRUE(board->isUndo());
    EXPECT_EQ(board->history->actions.back().get(), action);
    EXPECT_FALSE(action->isPowerupAction());
    // The removed field lives on in its path.
    const Path& removal = *action->moves.front()->paths.front();
    EXPECT_EQ(removal.field->id, removedId);
    EXPECT_EQ(removal.field->type, FieldType1);

    std::unique_ptr<ActionBoard> undone = board->undoStart();
    EXPECT_EQ(board->currentAction, nullptr);
    // Steps are taken back last first: the falls must vacate row 1 before the chain's fields can
    // return there.
    for (auto move = undone->moves.rbegin(); move != undone->moves.rend(); ++move) {
        board->undoMove(**move);
    }
    EXPECT_FALSE(board->isUndo());
    EXPECT_EQ(drawBoard(*board), (std::vector<std::string>{"2 3", "1 1"}));
    EXPECT_EQ(board->fieldsLeft, 4);
    EXPECT_EQ(board->getField(0, 0)->id, fallingId);
    // The field that fell keeps its id, while the removed one comes back as a new field with a
    // higher id, and its path is pointed at the newcomer.
    EXPECT_GT(board->getField(0, 1)->id, removedId);
    EXPECT_EQ(removal.field, board->getField(0, 1));
}

TEST(BoardAction, UndoBringsARescuedStarBack) {
    auto board = textBoard(BoardTypeHorizontal, {"*", "1", "1", "o"}, {{G::GravityDown}}, {.rescue = true});
    ASSERT_TRUE(tap(*board, 0, 1));
    // With rows 1 and 2 gone the star falls from row 0 to the target in row 3 and is collected
    // there. The target starts without a field, so only the two ones ever counted.
    EXPECT_EQ(describe(*board->currentAction),
              (std::vector<std::string>{"chain 0,1 0,2", "fall 0,0>0,3", "stars 0,3"}));
    EXPECT_EQ(board->getAnyFieldTypeCount(FieldTypeStar), 0);
    EXPECT_EQ(board->fieldsLeft, 0);
    undoNewest(*board);
    EXPECT_EQ(drawBoard(*board), (std::vector<std::string>{"*", "1", "1", "o"}));
    EXPECT_EQ(board->fieldsLeft, 2);
    EXPECT_EQ(checkGrid(*board), "");
}

TEST(BoardAction, APowerupCountsLikeATap) {
    auto board = textBoard(BoardTypeVerticalCascade, {"1 2 3", "* 4 o"}, {{G::GravityDown}}, {.rescue = true});
    // Column 1 is odd, so its upper diagonals are no neighbours: the 1 and the 3 survive and four
    // ordinary fields become two.
    ASSERT_TRUE(board->findChainAround(1, 1));
    board->startPowerupAction(PowerupBomb);
    board->endAction(board->currentAction);
    EXPECT_TRUE(board->currentAction->isPowerupAction());
    EXPECT_EQ(board->currentAction->moves.front()->powerupType, PowerupBomb);
    // The centre and the field above it; the star and the empty target stay out.
    EXPECT_EQ(board->fieldsLeft, 2);
    EXPECT_EQ(board->getChainFieldTypeCount(FieldType4), 1);
    EXPECT_EQ(board->getChainFieldTypeCount(FieldType2), 1);
    undoNewest(*board);
    EXPECT_EQ(board->fieldsLeft, 4);
    EXPECT_EQ(drawBoard(*board), (std::vector<std::string>{"1 2 3", "* 4 o"}));
}

TEST(BoardAction, RefillLevelsKeepNoHistory) {
    auto board = textBoard(BoardTypeNormal, {"1 1 2"}, {{G::GravityDown}}, {.refill = true});
    ASSERT_TRUE(board->findChain(0, 0));
    board->startAction();
    EXPECT_FALSE(board->isUndo());
    EXPECT_EQ(board->actionsInFlight, 1);
    board->endAction(board->currentAction);
    EXPECT_EQ(board->actionsInFlight, 0);
    // Without a history to hold it, the finished action is gone, so currentAction must not be read
    // after endAction on a refill board.
    EXPECT_EQ(board->currentAction, nullptr);
    EXPECT_FALSE(board->isUndo());
}

} // namespace
} // namespace trove
