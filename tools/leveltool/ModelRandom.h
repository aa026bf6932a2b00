#pragma once

#include "model/Misc.h"

#include <cstdint>

namespace trove {

/// Seeds the model's shared twister, which draws the shuffles and the refills, so that plays of shuffled and refill
/// levels can be repeated. Where the model offers no seeding, plays of those levels differ from run to run.
template <typename Random = Misc>
void seedModelRandom(std::uint32_t seed) {
    if constexpr (requires { Random::seedTwister(seed); }) {
        Random::seedTwister(seed);
    }
}

} // namespace trove
