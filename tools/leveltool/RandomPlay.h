#pragma once

#include "Playground.h"

#include <cstdint>
#include <vector>

namespace trove {

/// What a run of random plays of one level showed.
struct EaseMeasure {
    int plays = 0;
    int wins = 0;
    /// The moves each won play needed, in the order of the plays.
    std::vector<int> winMoves;
    /// Some play left a field where the level has no cell, or ran without end.
    bool faulty = false;

    /// The share of plays won, in per cent.
    [[nodiscard]] double ease() const { return plays == 0 ? 0 : 100.0 * wins / plays; }
};

/// Plays a level again and again from its start, each move a tap on one of the board's groups chosen uniformly at
/// random, until the level is won or lost. A shuffled level is shuffled anew for every play. The choices follow the
/// seed; shuffles and refills follow the model's own random source.
[[nodiscard]] EaseMeasure playAtRandom(Playground& play, int plays, std::uint32_t seed);

} // namespace trove
