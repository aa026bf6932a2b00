#pragma once

#include "Playground.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace trove {

/// Searches for taps that win a level with three stars: every ordinary field cleared and every star rescued. A depth
/// first search over the real board, taking moves back with undo, that never enters a position twice and gives up a
/// line as soon as some kind is down to a single field, which no tap can take. Refill levels are not searched.
class Solver {
public:
    /// At most this many positions are tried.
    explicit Solver(int budget) : budget(budget) {}

    /// The taps from the level's start, or nothing when none was found within the budget. Leaves the level at its
    /// start.
    [[nodiscard]] std::optional<std::vector<std::pair<int, int>>> solve(Playground& play, std::uint32_t seed);

private:
    [[nodiscard]] bool search(Playground& play);

    int budget;
    int visited = 0;
    std::uint32_t order = 0;
    std::unordered_set<std::uint64_t> positions;
    std::vector<std::pair<int, int>> taps;
};

} // namespace trove
