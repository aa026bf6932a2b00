/*
 * Plays single taps on small hand-drawn boards and checks how the fields settle under straight
 * gravity. Two tests are tables: each row gives a board, its regions, the tapped cell, the moves
 * expected in the action and the layout left behind, and expectTap judges it. The last test drives
 * a refilling board by hand instead, because its new fields are random and can be judged by their
 * totals alone. Cells are written x,y with y growing downwards.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using G = BoardRegion;

// In the first case the tap clears the bottom row; the 1 at 0,0 then goes straight to 0,2 past the
// # at 0,1. Column 1 lists 1,1>1,2 before 1,0>1,1, since the lower field has to vacate its cell
// first. The order of the regions matters too: where a fall and a shift meet, the region listed
// first moves first and the other follows in a step of its own, though both orders end in the same
// layout here.
TEST(StraightFall, MovesFieldsByTheirRegions) {
    const TapCase cases[] = {
        {"jumps over a hole",
         BoardTypeNormal,
         {"1 2", "# 2", "3 3"},
         {{G::GravityDown}},
         {0, 2},
         {"chain 0,2 1,2", "fall 0,0>0,2 1,1>1,2 1,0>1,1"},
         {". .", "# 2", "1 2"}},
        {"nothing falls without regions",
         BoardTypeNormal,
         {"1 2", "3 3"},
         {},
         {0, 1},
         {"chain 0,1 1,1"},
         {"1 2", ". ."}},
        {"rises toward the top",
         BoardTypeHorizontal,
         {"3 3", "1 2", "# 2"},
         {{G::GravityUp}},
         {0, 0},
         {"chain 0,0 1,0", "fall 0,1>0,0 1,1>1,0 1,2>1,1"},
         {"1 2", ". 2", "# ."}},
        {"cells outside every region stay",
         BoardTypeNormal,
         {"1 2", "3 3"},
         {{G::GravityDown, 1, 2}},
         {0, 1},
         {"chain 0,1 1,1", "fall 1,0>1,1"},
         {"1 .", ". 2"}},
        {"a shift jumps the whole gap",
         BoardTypeNormal,
         {"1 1 2 3", "1 1 2 3"},
         {{G::GravityLeft}},
         {0, 0},
         {"chain 0,0 1,0 0,1 1,1", "shift 2,0>0,0 2,1>0,1 3,0>1,0 3,1>1,1"},
         {"2 3 . .", "2 3 . ."}},
        {"closes toward the right",
         BoardTypeHorizontal,
         {"2 3 1", "2 3 1"},
         {{G::GravityRight}},
         {2, 0},
         {"chain 2,0 2,1", "shift 1,0>2,0 1,1>2,1 0,0>1,0 0,1>1,1"},
         {". 2 3", ". 2 3"}},
        {"a column without cells ends a shift",
         BoardTypeNormal,
         {"# 1 2 3", "# 1 2 3"},
         {{G::GravityLeft}},
         {2, 0},
         {"chain 2,0 2,1"},
         {"# 1 . 3", "# 1 . 3"}},
        {"staggered columns close one column a pass",
         BoardTypeVertical,
         {"1 1 2 3", "1 1 2 3"},
         {{G::GravityLeft}},
         {0, 0},
         {"chain 0,0 1,0 0,1 1,1", "shift 2,0>1,0 2,1>1,1 3,0>2,0 3,1>2,1", "shift 1,0>0,0 1,1>0,1 2,0>1,0 2,1>1,1"},
         {"2 3 . .", "2 3 . ."}},
        {"a fall and a shift apart make one step",
         BoardTypeNormal,
         {"2 1 3", "5 1 3", "1 1 3"},
         {{G::GravityDown, 0, 1}, {G::GravityLeft, 1}},
         {1, 0},
         {"chain 1,0 1,1 0,2 1,2", "fall 0,1>0,2 0,0>0,1 2,0>1,0 2,1>1,1 2,2>1,2"},
         {". 3 .", "2 3 .", "5 3 ."}},
        {"a fall and a shift that meet make two steps",
         BoardTypeNormal,
         {"1 2 3", "1 1 3"},
         {{G::GravityDown}, {G::GravityLeft}},
         {0, 0},
         {"chain 0,0 0,1 1,1", "fall 1,0>1,1", "shift 1,1>0,1 2,0>1,0 2,1>1,1"},
         {". 3 .", "2 3 ."}},
        {"a shift made first and met by a fall keeps its place",
         BoardTypeNormal,
         {"1 2 3", "1 1 3"},
         {{G::GravityLeft}, {G::GravityDown}},
         {0, 0},
         {"chain 0,0 0,1 1,1", "shift 1,0>0,0 2,0>1,0 2,1>1,1", "fall 0,0>0,1"},
         {". 3 .", "2 3 ."}},
    };
    for (const TapCase& c : cases) {
        expectTap(c);
    }
}

// Stars leave after the falling is over, and each rescue can set off another fall. In the first
// case the lower star lands on the target at 0,4 and is taken, then the upper one drops from 0,3
// into the freed cell and is taken in a second step. Without the rescue option the same star on a
// target stays where it is.
TEST(StraightFall, RescuesStarsOnceTheBoardHasSettled) {
    const TapCase cases[] = {
        {"two stars reach the target in turn",
         BoardTypeNormal,
         {"*", "*", "1", "1", "o"},
         {{G::GravityDown}},
         {0, 2},
         {"chain 0,2 0,3", "fall 0,1>0,4 0,0>0,3", "stars 0,4", "fall 0,3>0,4", "stars 0,4"},
         {".", ".", ".", ".", "o"},
         {.rescue = true}},
        {"a star on a target from the start goes with the first action",
         BoardTypeNormal,
         {"@ 1 1"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 2,0", "stars 0,0"},
         {"o . ."},
         {.rescue = true}},
        {"without a rescue goal stars stay",
         BoardTypeNormal,
         {"@ 1 1"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 2,0"},
         {"@ . ."}},
    };
    for (const TapCase& c : cases) {
        expectTap(c);
    }
}

// Each round clears the three connected 2s and refills their cells, so 100 rounds yield 300 new
// fields to count by kind.
TEST(StraightFall, RefillDrawsOnlyTheLevelsKinds) {
    int kinds[7] = {};
    for (int round = 0; round < 100; ++round) {
        auto board = textBoard(BoardTypeHorizontal, {"2 2 5", "5 2 5"}, {{G::GravityDown}}, {.refill = true});
        // findChain has to come first: it collects the group that startAction then plays.
        ASSERT_TRUE(board->findChain(0, 0));
        board->startAction();
        EXPECT_FALSE(board->isUndo());
        ASSERT_EQ(describe(*board->currentAction),
                  (std::vector<std::string>{"chain 0,0 1,0 1,1", "refill 0,0 1,0 1,1"}));
        // The refill is the last move of the action. Each of its paths must point to the very
        // field now standing in the grid at the path's first cell.
        for (const auto& path : board->currentAction->moves.back()->paths) {
            ASSERT_EQ(path->field, board->getField(path->points[0].x, path->points[0].y));
            ++kinds[path->type];
        }
        // Six fields less the three popped; the refilled ones do not raise the count.
        EXPECT_EQ(board->fieldsLeft, 3);
        EXPECT_EQ(checkGrid(*board), "");
        // The action stays current and in flight until it is ended explicitly, as a view would do
        // after its animation.
        board->endAction(board->currentAction);
        EXPECT_EQ(board->currentAction, nullptr);
        EXPECT_EQ(board->actionsInFlight, 0);
    }
    // The sum reaches 300 only if no other kind was ever drawn.
    EXPECT_EQ(kinds[2] + kinds[5], 300);
    // An even draw gives about 150 of each kind with a standard deviation near 9, so a bound of
    // 110 leaves ample room for chance.
    EXPECT_GT(kinds[2], 110);
    EXPECT_GT(kinds[5], 110);
}

} // namespace
} // namespace trove
