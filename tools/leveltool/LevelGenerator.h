#pragma once

#include "LevelDesign.h"
#include "LevelRecipe.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trove {

/// What the generator settled on for one level.
struct GeneratedLevel {
    LevelDesign design;
    /// The share of random plays won, in per cent: the mean of two runs of 1,000.
    double ease = 0;
    /// How far the ease is from the recipe's aim: the ratio of the two, 1 on the mark.
    double miss = 0;
};

/// Turns a recipe into a level: draws the outline, sets the gravity regions, the targets and stars, and fills the
/// cells with the recipe's kinds, more or less clustered, until random play wins about as often as the recipe asks
/// and the solver has found a three-star win (or, on a refill level, a generous move limit is set). Repeatable: the
/// same recipe and seed give the same level.
class LevelGenerator {
public:
    /// Null when no fill within the tries could be solved.
    [[nodiscard]] std::optional<GeneratedLevel> generate(const LevelRecipe& recipe, std::uint32_t seed,
                                                         std::string& report);
};

} // namespace trove
