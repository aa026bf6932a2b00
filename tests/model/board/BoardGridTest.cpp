/*
 * Checks how a drawn level becomes a grid of tiles and fields, and how that grid is shuffled and
 * restored. Boards are built from text, changed by taps or restarts, then drawn back and compared
 * as strings. Because shuffles are random, the tests compare what must hold for any outcome, or
 * repeat until a new layout turns up.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trove {
namespace {

using G = BoardRegion;

TEST(BoardGrid, GivesEveryRealCellItsFieldButCountsOnlyOrdinaryOnes) {
    auto board = textBoard(BoardTypeNormal, {"1 * #", "@ 7 2"}, {});
    // Only the 1 and the 2 count: stars, the field of kind 7 and the hole stay out.
    EXPECT_EQ(board->fieldsLeft, 2);
    EXPECT_EQ(board->fieldsAtStart, 2);
    EXPECT_EQ(board->getField(1, 0)->type, FieldTypeStar);
    EXPECT_EQ(board->getField(1, 1)->type, 7);
    EXPECT_EQ(board->getField(2, 0), nullptr);
    EXPECT_FALSE(board->getTile(2, 0)->exists);
    EXPECT_FALSE(board->isTileFull(2, 0));
    // Valid means only that the coordinates lie on the grid, so a hole is valid without being
    // full. Code that needs a real cell must ask for both.
    EXPECT_TRUE(board->isTileValid(2, 0));
    EXPECT_FALSE(board->isTileFullAndValid(2, 0));
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}}) {
        EXPECT_FALSE(board->isTileValid(x, y));
        EXPECT_FALSE(board->isTileFullAndValid(x, y));
    }
    EXPECT_EQ(board->getAnyFieldTypeCount(FieldTypeStar), 2);
    EXPECT_EQ(board->targetCells, (std::vector<PathPoint>{{0, 1}}));
    EXPECT_LT(board->getField(0, 0)->id, board->getField(1, 0)->id);
}

TEST(BoardGrid, StaggeredGridsTakeParityFromRowsOrColumns) {
    struct Case {
        BoardType type;
        bool evenAt10;
        bool evenAt01;
    };
    // Horizontal grids take parity from the row, so (1, 0) is even and (0, 1) is not; vertical
    // ones take it from the column, the other way round. A normal grid sets neither flag, not even
    // odd.
    for (const Case& c : {Case{BoardTypeNormal, false, false}, Case{BoardTypeHorizontal, true, false},
                          Case{BoardTypeVertical, false, true}}) {
        auto board = textBoard(c.type, {"1 2", "3 4"}, {});
        EXPECT_EQ(board->getTile(1, 0)->even, c.evenAt10) << c.type;
        EXPECT_EQ(board->getTile(0, 1)->even, c.evenAt01) << c.type;
        EXPECT_EQ(board->getTile(1, 1)->odd, c.type != BoardTypeNormal) << c.type;
        EXPECT_EQ(checkGrid(*board), "");
    }
}

TEST(BoardGrid, ShuffleKeepsKindsAndLeavesStarsAndHoles) {
    const std::vector<std::string> rows{"1 1 2 2 3", "* # 3 4 4", "5 5 6 6 @"};
    for (int round = 0; round < 20; ++round) {
        auto board = textBoard(BoardTypeHorizontal, rows, {}, {.randomize = true});
        EXPECT_EQ(checkGrid(*board), "");
        std::vector<std::string> drawn = drawBoard(*board);
        // Column x of a drawn row sits at index 2x because of the blanks, so index 8 is column 4.
        EXPECT_EQ(drawn[1][0], '*');
        EXPECT_EQ(drawn[1][2], '#');
        EXPECT_EQ(drawn[2][8], '@');
        std::string all = drawn[0] + drawn[1] + drawn[2];
        // Sorting both sides drops the positions and keeps the number of each character, which is
        // what a shuffle may not change.
        std::sort(all.begin(), all.end());
        std::string expected = rows[0] + rows[1] + rows[2];
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(all, expected);
    }
}

TEST(BoardGrid, RestartReturnsToTheSavedLayout) {
    // Two kinds on a grid with triangles of neighbours: however shuffled, some group is left to tap.
    auto board = textBoard(BoardTypeVertical, {"1 1 2 2", "1 2 1 2", "2 1 2 1", "2 2 1 1", "1 2 2 1"},
                           {{G::GravityDown}}, {.randomize = true});
    const std::vector<std::string> start = drawBoard(*board);
    // Sweeps the grid once, looking for a hint before each tap. The hint search leaves its last
    // group in hintChain, so the restart below has both chains and a history to clear.
    const auto tapAll = [&] {
        int taps = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 4; ++x) {
                (void)board->findChainHint(x, y);
                taps += tap(*board, x, y) ? 1 : 0;
            }
        }
        return taps;
    };
    ASSERT_GT(tapAll(), 0);
    ASSERT_FALSE(board->hintChain.empty());
    board->restart();
    EXPECT_EQ(drawBoard(*board), start);
    EXPECT_EQ(board->fieldsLeft, board->fieldsAtStart);
    EXPECT_FALSE(board->isUndo());
    EXPECT_TRUE(board->chain.empty());
    EXPECT_TRUE(board->hintChain.empty());
    EXPECT_EQ(checkGrid(*board), "");

    // A new shuffle is likely to differ from the old one; the next restart goes back to it.
    std::vector<std::string> shuffled;
    // One shuffle may happen to repeat the old layout, so up to ten are drawn before the
    // inequality is demanded.
    for (int tries = 0; tries < 10 && (shuffled.empty() || shuffled == start); ++tries) {
        board->restartNew();
        shuffled = drawBoard(*board);
    }
    EXPECT_NE(shuffled, start);
    ASSERT_GT(tapAll(), 0);
    // The taps have disturbed the board again, so a match shows that restartNew replaced the saved
    // layout.
    board->restart();
    EXPECT_EQ(drawBoard(*board), shuffled);
    EXPECT_EQ(checkGrid(*board), "");
}

} // namespace
} // namespace trove
