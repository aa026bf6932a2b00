#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trove {

/// The program's random numbers, and the splitting of texts and the absolute value of floats.
///
/// There are two random sources. The linear generator behind `rand` and `srand` is the C library's, replaced by our
/// own so that the whole program, the engine included, draws from one state; `Misc::init` seeds it from the clock.
/// The shared twister (a standard 32-bit Mersenne Twister, seeded once from the system's random device at load)
/// feeds every ranged draw, the booleans and the signs. Neither is locked: everything runs on the engine thread.
class Misc {
public:
    Misc() = delete;

    /// Seeds the linear generator with the clock's whole seconds.
    static void init();
    static void term() {}

    /// Seeds the shared twister anew, for tools and tests that must repeat their shuffles and refills. The game
    /// itself never calls it: its twister is seeded once, from the system's random device.
    static void seedTwister(std::uint32_t seed);

    /// One draw of the linear generator, scaled to [0, 1]; the top 64 values of `rand` give exactly 1.
    [[nodiscard]] static float getNextFloat();
    /// Uniform in [min(a, b), max(a, b)]; equal bounds give that bound.
    [[nodiscard]] static float getNextFloat(float a, float b);
    /// Uniform from min(a, b) to max(a, b) - 1: the upper bound is never drawn. Equal bounds give that bound,
    /// after one draw.
    [[nodiscard]] static int getNextInt(int a, int b);
    [[nodiscard]] static bool getNextBool();
    /// +1 or -1, each half of the time.
    [[nodiscard]] static float getNextFloatSign();

    /// -x for negative x; negative zero and NaN come back unchanged.
    [[nodiscard]] static float abs(float x) { return x < 0 ? -x : x; }

    /// The pieces of a text between any of the delimiter characters; empty pieces are dropped.
    [[nodiscard]] static std::vector<std::string> split(const std::string& text, const std::string& delimiters);
};

} // namespace trove
