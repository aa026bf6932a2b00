#include "BoardStage.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trove {
namespace {

// Pictures of every board type, with holes and target cells, at rest and in the middle of each effect. They are saved
// where TROVE_FRAMES says; without it the same frames are drawn, and the boards are checked at rest.

const BoardSketch kBoard{{"1 1 2 3 3 4 #", "5 5 5 5 5 5 5", "5 2 # 6 6 1 1", "4 + 2 2 6 o 1", "3 3 4 4 6 5 2",
                          "# 3 1 1 1 5 2", "6 6 3 2 2 4 #"}};

/// A cell of a group of `low` to `high` fields, if the board has one.
std::optional<PathPoint> findGroup(Board& board, int low, int high) {
    std::optional<PathPoint> found;
    for (int y = 0; y < board.height && !found; ++y)
        for (int x = 0; x < board.width && !found; ++x)
            if (board.findChain(x, y)) {
                const int size = static_cast<int>(board.chain.size());
                if (size >= low && size <= high)
                    found = PathPoint{x, y};
            }
    board.chain.clear();
    return found;
}

class Pictures {
public:
    Pictures(BoardStage& stage, int type) : stage(stage), type(type) {}

    /// Taps a group of that size, if there is one, and saves the frame a while later.
    void tapGroup(int low, int high, double after, const std::string& what) {
        if (const auto cell = findGroup(*stage.game().getBoard(), low, high)) {
            stage.tap(cell->x, cell->y);
            shoot(after, what);
        }
    }
    void powerup(PowerupType powerup, double after, const std::string& what) {
        stage.game().getPowerupsManager()->getPowerup(powerup)->available = 1;
        stage.game().activatePowerup(powerup);
        if (const auto cell = findGroup(*stage.game().getBoard(), 2, 100))
            stage.tap(cell->x, cell->y);
        shoot(after, what);
    }
    void shoot(double after, const std::string& what) {
        stage.play(after);
        stage.saveFrame("board" + std::to_string(type) + "_" + what);
        stage.settle();
        EXPECT_EQ(stage.checkAtRest(), "") << type << " " << what;
    }

private:
    BoardStage& stage;
    int type;
};

TEST(BoardPictures, EveryBoardTypeAtRestAndDuringEachEffect) {
    for (int type = 0; type < 6; ++type) {
        BoardStage stage;
        BoardSketch sketch = kBoard;
        sketch.boardType = type;
        stage.play(sketch, type + 1);
        Pictures pictures(stage, type);
        pictures.shoot(0, "rest");
        pictures.tapGroup(8, 100, 0.3, "zoom");
        pictures.tapGroup(3, 7, 0.12, "particles");
        pictures.tapGroup(3, 7, 0.45, "points");
        pictures.tapGroup(2, 2, 0.1, "poof");
        pictures.powerup(PowerupHammer, 0.5, "hammer");
        pictures.powerup(PowerupWand, 0.75, "wand");
        pictures.powerup(PowerupBomb, 1.35, "bomb");
        stage.game().undo();
        pictures.shoot(0.3, "undo");
    }
}

TEST(BoardPictures, RefillOnEveryBoardType) {
    for (int type = 0; type < 6; ++type) {
        BoardStage stage;
        BoardSketch sketch = kBoard;
        sketch.boardType = type;
        sketch.refill = true;
        stage.play(sketch, type + 1);
        Pictures pictures(stage, type);
        pictures.tapGroup(3, 100, 0.4, "refill");
    }
}

} // namespace
} // namespace trove
