/*
 * Checks which fields each finder puts in the chain, in what order, and what a refused search
 * leaves there. Ordinary taps need a group of neighbours, powerups take shapes of their own, and
 * the hint search fills a separate chain. Most cases only search; a few go on to play the group to
 * see what is kept of it.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// Keeps the chain's order, so comparisons check the sequence as well as the members.
std::vector<PathPoint> cellsOf(const std::vector<BoardField*>& chain) {
    std::vector<PathPoint> cells;
    cells.reserve(chain.size());
    for (const BoardField* field : chain) {
        cells.push_back({field->x, field->y});
    }
    return cells;
}

// A board of kind 2 with two fields of kind 1 at a and b.
std::unique_ptr<Board> pairBoard(BoardType type, PathPoint a, PathPoint b) {
    // Kinds 2 and 3 alternate by column, so the two ones are the only fields of their kind. Column
    // x is at index 2x: a cell (1, 3) overwrites index 2 of row 3.
    std::vector<std::string> rows(5, "2 3 2 3 2");
    rows[a.y][2 * a.x] = '1';
    rows[b.y][2 * b.x] = '1';
    return textBoard(type, rows, {});
}

TEST(GroupFinding, NeighboursFollowTheGridsStagger) {
    struct Case {
        BoardType type;
        PathPoint a;
        PathPoint b;
        bool neighbours;
    };
    // On horizontal grids an even row touches the diagonals to its left and an odd row those to
    // its right. On vertical grids an even column touches the upper diagonals and an odd column
    // the lower ones.
    const Case cases[] = {
        {BoardTypeNormal, {2, 2}, {2, 3}, true},      {BoardTypeNormal, {2, 2}, {1, 1}, false},
        {BoardTypeHorizontal, {2, 2}, {1, 1}, true},  {BoardTypeHorizontal, {2, 2}, {1, 3}, true},
        {BoardTypeHorizontal, {2, 2}, {3, 1}, false}, {BoardTypeHorizontal, {2, 3}, {1, 2}, false},
        {BoardTypeHorizontal, {2, 3}, {3, 2}, true},  {BoardTypeVertical, {2, 2}, {1, 1}, true},
        {BoardTypeVertical, {2, 2}, {3, 1}, true},    {BoardTypeVertical, {2, 2}, {1, 3}, false},
        {BoardTypeVertical, {3, 2}, {2, 3}, true},    {BoardTypeVertical, {3, 2}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        auto board = pairBoard(c.type, c.a, c.b);
        SCOPED_TRACE(testing::Message() << c.type << ": " << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y);
        EXPECT_EQ(board->findChain(c.a.x, c.a.y), c.neighbours);
        // The row is passed before the column here, the other way round from findChain.
        EXPECT_EQ(board->checkMove(c.a.y, c.a.x, FieldType1), c.neighbours);
        EXPECT_EQ(board->isInChain(c.b.x, c.b.y), c.neighbours);
    }
}

TEST(GroupFinding, ListsAGroupRowByRowWhereverItWasTapped) {
    auto board = textBoard(BoardTypeNormal, {"2 1 3 1", "2 1 3 1", "2 1 1 1"}, {});
    ASSERT_TRUE(board->findChain(3, 0));
    // The tap was on (3, 0), yet (1, 0) leads the list. The first entry is thus the topmost,
    // leftmost field and not the tapped one.
    EXPECT_EQ(cellsOf(board->chain), (std::vector<PathPoint>{{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(board->isInChainButNotFirst(3, 0));
    EXPECT_FALSE(board->isInChainButNotFirst(1, 0));
}

TEST(GroupFinding, RefusesStarsLoneFieldsAndEmptyCells) {
    auto board = textBoard(BoardTypeNormal, {"1 1 *", "2 . *"}, {});
    ASSERT_TRUE(board->findChain(0, 0));
    // A star or a cell off the grid leaves the group as it was.
    for (const auto& [x, y] : {std::pair{2, 0}, {5, 0}, {-1, 1}}) {
        EXPECT_FALSE(board->findChain(x, y));
        EXPECT_EQ(board->chain.size(), 2u);
        EXPECT_FALSE(board->isInChain(x, y));
    }
    // A lone field or an empty cell on the grid does clear the old group, unlike the stars and
    // outside cells above.
    EXPECT_FALSE(board->findChain(0, 1));
    EXPECT_TRUE(board->chain.empty());
    ASSERT_TRUE(board->findChain(1, 0));
    EXPECT_FALSE(board->findChain(1, 1));
    EXPECT_TRUE(board->chain.empty());
    // Two neighbouring stars are no move.
    EXPECT_TRUE(board->isMovePossible());
    // The stars in column 2 touch each other, but the ones and twos meet only diagonally, which
    // does not count on a normal grid.
    EXPECT_FALSE(textBoard(BoardTypeNormal, {"1 2 *", "2 1 *"}, {})->isMovePossible());
}

TEST(GroupFinding, PowerupsTakeTheirOwnShapes) {
    auto board = textBoard(BoardTypeNormal, {"5 2 *", "3 2 1", "2 4 2"}, {});
    ASSERT_TRUE(board->findChainSingle(2, 1));
    EXPECT_EQ(cellsOf(board->chain), (std::vector<PathPoint>{{2, 1}}));
    ASSERT_TRUE(board->findChainWithType(2, 2));
    // The tapped field comes first and the rest of its kind follow row by row, wherever they
    // stand.
    EXPECT_EQ(cellsOf(board->chain), (std::vector<PathPoint>{{2, 2}, {1, 0}, {1, 1}, {0, 2}}));
    ASSERT_TRUE(board->findChainWithType(0, 0));
    // The only 5 on the board is accepted by itself, where an ordinary tap would refuse it.
    EXPECT_EQ(board->chain.size(), 1u);
    // The bomb reaches the corners, but never a star.
    ASSERT_TRUE(board->findChainAround(1, 1));
    EXPECT_EQ(cellsOf(board->chain),
              (std::vector<PathPoint>{{1, 1}, {0, 0}, {1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    board->startPowerupAction(PowerupBomb);
    board->endAction(board->currentAction);
    // Eight of the nine cells go, all but the star: four twos and one each of 1, 3, 4 and 5.
    EXPECT_EQ(board->getChainFieldTypeCount(FieldType2), 4);
    EXPECT_EQ(board->getChainFieldTypeCount(FieldType5), 1);
    EXPECT_EQ(board->getChainFieldTypeCount(FieldType6), 0);
    EXPECT_EQ(board->lastChainTypes.front(), FieldType2);
    EXPECT_TRUE(board->currentAction->isPowerupAction());
    EXPECT_EQ(drawBoard(*board), (std::vector<std::string>{". . *", ". . .", ". . ."}));

    auto lone = textBoard(BoardTypeHorizontal, {"1 . *", ". . *"}, {});
    // With no field around the centre the bomb is refused, even though the centre itself is
    // filled.
    EXPECT_FALSE(lone->findChainAround(0, 0));
}

TEST(GroupFinding, HintKeepsTheLastGroupFound) {
    auto board = textBoard(BoardTypeNormal, {"1 1 2", "3 4 5"}, {});
    ASSERT_TRUE(board->findChainHint(1, 0));
    EXPECT_TRUE(board->chain.empty());
    // A failed hint search keeps the group found before, unlike a failed findChain on a lone
    // field.
    EXPECT_FALSE(board->findChainHint(2, 0));
    EXPECT_TRUE(board->isInChainHint(0, 0));
    EXPECT_FALSE(board->isInChainHint(2, 0));
    // The hint's fields stay readable after a tap has taken them off.
    ASSERT_TRUE(tap(*board, 0, 0));
    EXPECT_EQ(board->hintChain.front()->type, FieldType1);
    // The field is still listed in hintChain, but its old cell no longer counts as part of the
    // hint.
    EXPECT_FALSE(board->isInChainHint(0, 0));
}

} // namespace
} // namespace trove
