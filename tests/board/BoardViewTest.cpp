/*
 * Pins down the numbers of the board's layout: cell size, skin scale, the shifts of staggered rows
 * and the cell a shared point belongs to. Each test plays a sketch on a stage of its own and reads
 * positions in the view's space, without touches.
 */
#include "BoardStage.h"
#include "model/board/Board.h"
#include "model/game/Game.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(BoardView, SquareCellsFitTheAreaWithHalfACellToSpare) {
    BoardStage stage;
    BoardView& view =
        stage.play(BoardSketch{{"1 2 3 4 5 6 1", "2 3 4 5 6 1 2", "3 4 5 6 1 2 3", "4 5 6 1 2 3 4", "5 6 1 2 3 4 5",
                                "6 1 2 3 4 5 6", "1 2 3 4 5 6 1", "2 3 4 5 6 1 2", "3 4 5 6 1 2 3"}});
    // The height decides: 9 rows and a half in 600 give about 63.2, while 7 columns and a half in
    // 480 would allow 64.
    EXPECT_FLOAT_EQ(view.getTileWidth(), 600 / 9.5f);
    EXPECT_FLOAT_EQ(view.getSkinScale(), 0.6f);
    // Row 0 is the top row.
    EXPECT_GT(view.getTile(0, 0)->getPosition().y, view.getTile(0, 8)->getPosition().y);
    EXPECT_FLOAT_EQ(view.getTile(0, 8)->getPosition().y, 0.5f * view.getTileHeight());
}

TEST(BoardView, StepsTheSkinScaleDownWithTheCellWidth) {
    struct Case {
        float areaSide;
        float skinScale;
    };
    // One cell in a square area of side s is s / 1.5 wide.
    for (const Case c : {Case{42, 0.2f}, Case{42.75f, 0.4f}, Case{126, 0.6f}, Case{127.5f, 1.0f}}) {
        BoardStage stage;
        stage.area = {{0, 0}, {c.areaSide, c.areaSide}};
        EXPECT_FLOAT_EQ(stage.play(BoardSketch{{"1"}}).getSkinScale(), c.skinScale) << c.areaSide;
    }
}

TEST(BoardView, StaggeredRowsPushEvenRowsLeftAndOddRowsRight) {
    BoardStage stage;
    BoardView& view = stage.play(BoardSketch{{"1 2 3", "2 3 1", "3 1 2"}, 4});
    const float w = view.getTileWidth();
    EXPECT_GT(view.getTile(0, 0)->getPosition().y, view.getTile(0, 1)->getPosition().y);
    // Unshifted, column 1 would be centred at 1.5 widths; each row moves a quarter of a width from
    // there.
    EXPECT_FLOAT_EQ(view.getTile(1, 0)->getPosition().x, 1.25f * w);
    EXPECT_FLOAT_EQ(view.getTile(1, 1)->getPosition().x, 1.75f * w);
    EXPECT_FLOAT_EQ(view.getTile(0, 0)->getPosition().y - view.getTile(0, 1)->getPosition().y,
                    0.75f * view.getTileHeight());
}

TEST(BoardView, WhereStaggeredBoxesOverlapTheLowerColumnTakesTheTap) {
    BoardStage stage;
    BoardView& view = stage.play(BoardSketch{{"1 2", "2 1"}, 2});
    const Vec2 between = (view.getField(0, 0)->getPosition() + view.getField(1, 0)->getPosition()) / 2.0f;
    // Shows that the point really lies in the other cell's box too, or the answer below would
    // prove nothing.
    ASSERT_TRUE(view.getField(1, 0)->getBoundingBox().contains(between));
    const PathPoint cell = view.cellAt(between);
    EXPECT_EQ(cell.x, 0);
    EXPECT_EQ(cell.y, 0);
}

} // namespace
} // namespace trove
