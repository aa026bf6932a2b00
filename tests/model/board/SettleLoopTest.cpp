#include "BoardText.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using G = BoardRegion;

TEST(SettleLoop, StopsWhenTheLayoutComesRoundAgain) {
    // A down region and a right region over the whole grid: the cascade slides a field left, the shift takes it
    // back, for ever unless the settle notices.
    auto board = textBoard(BoardTypeVerticalCascade, {"1 1 1 # 2", "1 1 # 2 1", "# 2 2 # #"},
                           {{G::GravityDown}, {G::GravityRight}});
    const std::vector<std::string> start = drawBoard(*board);
    ASSERT_TRUE(tap(*board, 1, 1));
    const std::vector<std::string> afterFirst = drawBoard(*board);
    ASSERT_TRUE(tap(*board, 2, 2));
    // The second pass brings back the first one's layout: the settle ends there, with both passes recorded.
    EXPECT_EQ(describe(*board->currentAction),
              (std::vector<std::string>{"chain 3,1 1,2 2,2", "fall 4,1>3,1", "fall 4,0>4,1", "fall 3,1>2,2 4,1>3,1",
                                        "shift 3,1>4,1", "fall 4,1>3,1", "shift 3,1>4,1"}));
    EXPECT_EQ(drawBoard(*board), (std::vector<std::string>{". . . # .", ". . # . 2", "# . 1 # #"}));

    for (const auto& expected : {afterFirst, start}) {
        std::unique_ptr<ActionBoard> action = board->undoStart();
        for (auto move = action->moves.rbegin(); move != action->moves.rend(); ++move) {
            board->undoMove(**move);
        }
        board->undoEnd();
        EXPECT_EQ(drawBoard(*board), expected);
        EXPECT_EQ(checkGrid(*board), "");
    }
}

} // namespace
} // namespace trove
