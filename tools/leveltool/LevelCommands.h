#pragma once

#include <string>
#include <vector>

namespace trove {

// The level tool's commands for level authors. Each takes the words after its name and answers the exit status.

/// `generate [--jobs N] [--world N]`: makes the catalogue's level files under assets/levels/ from the plan and the
/// shapes in art/levels/. Run from the repository's top folder.
[[nodiscard]] int runGenerate(const std::vector<std::string>& args);

/// `solve FILE`: prints taps that win the level with three stars, as a solution line, or says that none was found.
[[nodiscard]] int runSolve(const std::vector<std::string>& args);

/// `report [--plays N]`: one row a level of the catalogue: board type, size, kinds, goals and ease, then the median
/// ease of each world.
[[nodiscard]] int runReport(const std::vector<std::string>& args);

} // namespace trove
