#include "model/Misc.h"

#include "platform/Clock.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <random>

namespace trove {
namespace {

// The linear generator's state, shared with every caller of rand and srand.
std::uint64_t linearState = 1;

// One value from the system's random device, or, where it cannot be opened or read, from the clock.
std::uint32_t deviceSeed() {
    try {
        static std::random_device device;
        return device();
    } catch (const std::exception&) {
        return static_cast<std::uint32_t>(Clock::secondsSinceEpoch());
    }
}

std::mt19937& twister() {
    static std::mt19937 generator(deviceSeed());
    return generator;
}

// Opens the random device and seeds the twister while the program loads, not at the first draw.
const bool twisterSeeded = (twister(), true);

} // namespace

void Misc::init() {
    std::srand(static_cast<std::uint32_t>(Clock::secondsSinceEpoch()));
}

void Misc::seedTwister(std::uint32_t seed) {
    twister().seed(seed);
}

float Misc::getNextFloat() {
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

float Misc::getNextFloat(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    const double first = twister()();
    const double second = twister()();
    const double unit = (second * 0x1p32 + first) * 0x1p-64;
    return static_cast<float>(std::fma(static_cast<double>(hi) - lo, unit, lo));
}

int Misc::getNextInt(int a, int b) {
    const std::int64_t lo = std::min(a, b);
    const auto count = static_cast<std::uint32_t>(std::max(a, b) - lo);
    if (count == 0) {
        (void)twister()();
        return static_cast<int>(lo);
    }
    const std::uint32_t scaling = std::numeric_limits<std::uint32_t>::max() / count;
    const std::uint32_t limit = count * scaling;
    std::uint32_t x = twister()();
    while (x >= limit) {
        x = twister()();
    }
    return static_cast<int>(lo + x / scaling);
}

bool Misc::getNextBool() {
    return getNextInt(0, 2) == 1;
}

float Misc::getNextFloatSign() {
    return getNextBool() ? 1.0f : -1.0f;
}

std::vector<std::string> Misc::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t p = text.find_first_of(delimiters); p != std::string::npos;
         p = text.find_first_of(delimiters, start)) {
        if (p > start) {
            pieces.push_back(text.substr(start, p - start));
        }
        start = p + 1;
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    return pieces;
}

} // namespace trove

// The C library's three functions, replaced for the whole program. The build hides them from shared libraries, whose
// own threads must not share the state, and keeps the C headers from inlining atof past this definition.
extern "C" {

int rand() noexcept {
    trove::linearState = trove::linearState * 1103515245u + 12345u;
    return static_cast<int>(trove::linearState & 0x7fffffffu);
}

void srand(unsigned int seed) noexcept {
    trove::linearState = seed;
}

// The parameter keeps the name that the C library's declaration gives it.
double atof(const char* __nptr) noexcept { // NOLINT(bugprone-reserved-identifier)
    return std::strtod(__nptr, nullptr);
}
}
