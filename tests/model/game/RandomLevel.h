#pragma once

#include <random>
#include <string>

namespace trove {

/// A level file of random size, holes, target cells, stars, regions of every gravity and goals, for play at random.
[[nodiscard]] std::string randomLevelText(std::mt19937& random, int boardType, bool refill);

} // namespace trove
