#include "BoardStage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

/// The frame pieces of the view: the plain sprites among its children.
int countPieces(const BoardView& view) {
    int pieces = 0;
    for (const Ptr<Node>& child : view.getChildren())
        pieces += dynamic_cast<Sprite*>(child.get()) && !dynamic_cast<FieldSprite*>(child.get()) &&
                          !dynamic_cast<TileSprite*>(child.get())
                      ? 1
                      : 0;
    return pieces;
}

TEST(BoardFrame, PiecesFollowTheOutlineOfTheRealCells) {
    struct Case {
        const char* name = "";
        BoardSketch board;
        int pieces = 0;
    };
    const Case cases[] = {
        // A line on every outer side of every outer cell, and a corner at each of the four corners.
        {"full square board", {{"1 2 3", "2 3 1"}}, 10 + 4},
        // The hole in the middle gets the centre piece, and nothing else.
        {"square hole", {{"1 2 3", "2 # 1", "3 1 2"}}, 12 + 4 + 1},
        // One column wide: the hole between two fields gets no piece.
        {"square column", {{"1", "#", "1"}}, 3 + 4 + 3 + 4},
        // Staggered rows: the top-left cell gets rule 7's piece twice, as its up-right neighbour is off the board.
        {"staggered rows, one cell", {{"1"}, 4}, 7},
        // Staggered columns: one real cell gets exactly six pieces.
        {"staggered columns, one cell", {{"1"}, 2}, 6},
    };
    for (const Case& c : cases) {
        BoardStage stage;
        EXPECT_EQ(countPieces(stage.play(c.board)), c.pieces) << c.name;
    }
}

} // namespace
} // namespace trove
