/*
 * Times one move on seeded random boards, for each board type at three sizes. allBoards() hands
 * out pairs of type and scale, randomBoard() writes the level as text and puts it through the
 * board's parsers, and wholeMove() lists the tappable cells once and then cycles through them.
 * Each iteration relies on the undo to give back the board that list was made from.
 */
#include "model/board/Board.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace trove {
namespace {

// A level of five kinds with a few holes, falling down and closing to the left, `scale` times 10 x 13.
std::unique_ptr<Board> randomBoard(BoardType type, int scale) {
    const int width = 10 * scale;
    const int height = 13 * scale;
    // The fixed seed gives the same level in every run, so that timings can be compared.
    std::mt19937 random(7);
    std::vector<std::string> lines;
    std::string tiles;
    std::string fields;
    for (int y = 0; y < height; ++y) {
        std::string tileRow;
        std::string fieldRow;
        for (int x = 0; x < width; ++x) {
            tileRow += random() % 16 == 0 ? "0 " : "1 ";
            fieldRow += std::to_string(1 + random() % 5) + " ";
        }
        lines.push_back(tileRow);
        fields += fieldRow + "\n";
    }
    for (int y = 0; y < height; ++y) {
        lines.push_back(fields.substr(0, fields.find('\n')));
        fields.erase(0, fields.find('\n') + 1);
    }
    lines.emplace_back("2");
    lines.emplace_back("1");
    lines.push_back("0 " + std::to_string(width) + " 0 " + std::to_string(height));
    lines.emplace_back("2");
    lines.push_back("0 " + std::to_string(width) + " 0 " + std::to_string(height));
    auto data = std::make_unique<BoardData>(width, height);
    if (!data->parseTiles(lines, 0) || !data->parseFields(lines, height) || !data->parseRegions(lines, 2 * height)) {
        return nullptr;
    }
    std::unique_ptr<Board> board = Board::create(type);
    board->resize(std::move(data));
    return board;
}

// One whole move: find the group, take it off, settle, record; undone outside the timing so the next move finds
// the same board.
void wholeMove(benchmark::State& state) {
    const auto type = static_cast<BoardType>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    std::unique_ptr<Board> board = randomBoard(type, scale);
    std::vector<std::pair<int, int>> taps;
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            if (board->findChain(x, y)) {
                taps.emplace_back(x, y);
            }
        }
    }
    std::size_t next = 0;
    double moved = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts, _ is never read
        const auto [x, y] = taps[next++ % taps.size()];
        if (board->findChain(x, y)) {
            board->startAction();
            board->endAction(board->currentAction);
        }
        state.PauseTiming();
        std::unique_ptr<ActionBoard> action = board->undoStart();
        for (const auto& move : action->moves) {
            moved += static_cast<double>(move->paths.size());
        }
        // Last move first, since each one started from what the move before it left.
        for (auto move = action->moves.rbegin(); move != action->moves.rend(); ++move) {
            board->undoMove(**move);
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = board->width * board->height;
    // Divided by the iterations, this is the mean number of paths in a move.
    state.counters["paths"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
}

// Scales 1, 2 and 4 give 130, 520 and 2080 cells. The pair's order is the one wholeMove() reads:
// type, then scale.
void allBoards(benchmark::internal::Benchmark* benchmark) {
    for (const int scale : {1, 2, 4}) {
        for (int type = BoardTypeNormal; type <= BoardTypeHorizontalCascade; ++type) {
            benchmark->Args({type, scale});
        }
    }
    benchmark->ArgNames({"type", "scale"})->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(wholeMove)->Apply(allBoards);

} // namespace
} // namespace trove
