#include "BoardStage.h"
#include "app/services/SkinManager.h"
#include "engine/scene/Sprite.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"
#include "support/engine/BareGl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <optional>
#include <vector>

// A full board of 10 x 13 cells on the play background, drawn by the board view, against the floor of a bare GL loop
// that draws the background and 260 quads of the same sheet in the same run. Frames of the two are taken in turns
// and both finish on the GPU, so that the ratios hold whatever else the machine does:
// - an ordinary frame of the board at rest, against the floor;
// - the 99th percentile of the frames through a bomb and a wand, against the floor;
// - a frame after 500 moves on a refill level, against one after 5, each over the floor of its own moment, since
//   the machine's other work may weigh differently on the two.

namespace trove {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 13;

BoardSketch fullBoard(bool refill) {
    BoardSketch sketch;
    sketch.refill = refill;
    for (int y = 0; y < kRows; ++y) {
        std::string row;
        for (int x = 0; x < kColumns; ++x)
            row += static_cast<char>('1' + (x / 2 + y / 2 * 2 + y % 2) % 4);
        sketch.rows.push_back(row);
    }
    return sketch;
}

/// The floor: the background and 260 quads, each a field's or a tile's frame of the sheet, drawn with nothing but GL.
void addBareQuads(BareQuads& bare, const SpriteFrame& field) {
    const Rect pixels = field.getPixelRect();
    const auto size = field.getTexture()->getPixelSize();
    const float u0 = pixels.getMinX() / float(size.width), u1 = pixels.getMaxX() / float(size.width);
    const float v0 = pixels.getMinY() / float(size.height), v1 = pixels.getMaxY() / float(size.height);
    bare.add({{0, 0}, {480, 854}});
    for (int i = 0; i < 2 * kColumns * kRows; ++i) {
        const int cell = i % (kColumns * kRows);
        bare.add({{20 + float(cell % kColumns) * 44, 20 + float(cell / kColumns) * 44}, {44, 44}}, u0, u1, v0, v1);
    }
}

/// The board view on the play background, over a full board.
struct Bench {
    explicit Bench(bool refill) {
        stage.play(fullBoard(refill));
        auto* background = create<Sprite>("bkg_play.png");
        background->setPosition(240, 427);
        stage.scene().addChild(background, -1);
        const SpriteFrame* field = stage.engine->getTextures().getFrame(
            stage.controller.skinManager->getSkinField(FieldType1, BoardTypeNormal));
        bare.emplace(*stage.engine, stage.engine->getTextures().getTexture("bkg_play.png"), field->getTexture());
        addBareQuads(*bare, *field);
        for (int type = 0; type < 3; ++type)
            stage.game().getPowerupsManager()->getPowerup(static_cast<PowerupType>(type))->available = 1000;
        stage.play(2);
    }

    /// One frame of the board and one of the floor; the seconds of each are added to the lists.
    void frame(bool nudge) {
        using Clock = std::chrono::steady_clock;
        if (nudge) {
            Sprite* tile = stage.view->getTile(0, 0);
            tile->setPositionX(tile->getPosition().x + ((flip = !flip) ? 0.001f : -0.001f));
        }
        const auto start = Clock::now();
        stage.frame(1.0 / 60);
        finishDrawing();
        const auto middle = Clock::now();
        bare->frame();
        board.push_back(std::chrono::duration<double>(middle - start).count());
        floor.push_back(std::chrono::duration<double>(Clock::now() - middle).count());
    }
    /// False when the board has no group left.
    bool tapAnyGroup() {
        Board& model = *stage.game().getBoard();
        for (int y = 0; y < model.height; ++y)
            for (int x = 0; x < model.width; ++x)
                if (model.findChain(x, y)) {
                    model.chain.clear();
                    stage.tap(x, y);
                    return true;
                }
        return false;
    }
    void clear() {
        board.clear();
        floor.clear();
    }
    [[nodiscard]] double boardMean() const { return std::accumulate(board.begin(), board.end(), 0.0) / board.size(); }
    [[nodiscard]] double floorMean() const { return std::accumulate(floor.begin(), floor.end(), 0.0) / floor.size(); }
    [[nodiscard]] double boardPercentile(double share) const {
        std::vector<double> sorted = board;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }

    BoardStage stage;
    std::optional<BareQuads> bare;
    std::vector<double> board;
    std::vector<double> floor;
    bool flip = false;
};

void BoardAgainstBareGl(benchmark::State& state) {
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts, _ is never read
        Bench bench(false);
        for (int i = 0; i < 300; ++i)
            bench.frame(true);
        const double floor = bench.floorMean();
        state.counters["floor ms"] = floor * 1000;
        state.counters["ordinary ms"] = bench.boardMean() * 1000;
        state.counters["ordinary / floor"] = bench.boardMean() / floor;

        bench.clear();
        for (PowerupType powerup : {PowerupBomb, PowerupWand}) {
            bench.stage.game().activatePowerup(powerup);
            (void)bench.tapAnyGroup();
            for (int i = 0; i < 4 * 60; ++i)
                bench.frame(false);
        }
        state.counters["effects p99 ms"] = bench.boardPercentile(0.99) * 1000;
        state.counters["effects p99 / floor"] = bench.boardPercentile(0.99) / floor;
    }
}
BENCHMARK(BoardAgainstBareGl)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The same ordinary frame after 5 and after 500 moves of a refill level.
void LongRefillLevel(benchmark::State& state) {
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts, _ is never read
        Bench bench(true);
        double early = 0;
        double earlyOverFloor = 0;
        int moves = 0;
        for (int move = 1; move <= 500; ++move) {
            moves += bench.tapAnyGroup() ? 1 : 0;
            bench.stage.engine->setDrawing(false);
            bench.stage.play(1.5);
            bench.stage.engine->setDrawing(true);
            if (move != 5 && move != 500)
                continue;
            bench.clear();
            for (int i = 0; i < 300; ++i)
                bench.frame(true);
            if (move == 5) {
                early = bench.boardMean();
                earlyOverFloor = early / bench.floorMean();
            }
        }
        state.counters["after 5 ms"] = early * 1000;
        state.counters["after 500 ms"] = bench.boardMean() * 1000;
        state.counters["500 / 5"] = bench.boardMean() / bench.floorMean() / earlyOverFloor;
        state.counters["moves made"] = moves;
    }
}
BENCHMARK(LongRefillLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace trove
