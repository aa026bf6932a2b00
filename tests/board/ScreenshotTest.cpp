#include "BoardStage.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

// Pictures of every board type at rest and in the middle of each effect, saved where TROVE_FRAMES says; without it
// the same frames are drawn and only the board's state is checked.

const BoardSketch kBoard{{"1 1 2 3 3 4 #", "1 2 2 3 # 4 4", "5 5 # 6 6 1 1", "5 + 2 2 6 o 1", "3 3 4 4 5 5 2",
                          "# 3 1 1 1 5 2", "6 6 6 2 2 2 #"},
                         0,
                         {"0"}};

std::string name(int boardType, const std::string& what) {
    return "board" + std::to_string(boardType) + "_" + what;
}

TEST(BoardPictures, EveryBoardTypeAtRestAndDuringEachEffect) {
    for (int type = 0; type < 6; ++type) {
        BoardStage stage;
        BoardSketch sketch = kBoard;
        sketch.boardType = type;
        stage.play(sketch, type + 1);
        stage.play(1.0);
        stage.saveFrame(name(type, "rest"));

        stage.tap(0, 0); // a group of three: particles
        stage.play(0.15);
        stage.saveFrame(name(type, "particles"));
        stage.settle();

        stage.tap(3, 4);
        stage.play(0.1);
        stage.saveFrame(name(type, "fall"));
        stage.settle();
        EXPECT_EQ(stage.checkAtRest(), "") << type;
    }
}

} // namespace
} // namespace trove
