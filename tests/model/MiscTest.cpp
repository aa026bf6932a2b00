#include "model/Misc.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace trove {
namespace {

TEST(Misc, LinearGeneratorIsOursFromTheFirstDraw) {
    // The first values after load come from the state 1; these tests may run in any order, so seed it back.
    srand(1);
    EXPECT_EQ(rand(), 1103527590);
    EXPECT_EQ(rand(), 377401575);
    EXPECT_EQ(rand(), 662824084);
    EXPECT_EQ(rand(), 1147902781);
    srand(12345);
    EXPECT_EQ(rand(), 1406932606);
    // The low bit of the state alternates.
    EXPECT_NE(rand() % 2, rand() % 2);
}

TEST(Misc, SharedLibrariesKeepTheSystemsGenerator) {
    // Ours are hidden from the dynamic linker, so what a library finds by name is the C library's.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "rand"), reinterpret_cast<void*>(&rand));
    EXPECT_NE(dlsym(RTLD_DEFAULT, "atof"), reinterpret_cast<void*>(&atof));
#if defined(__USE_EXTERN_INLINES)
    ADD_FAILURE() << "the C headers inline atof into strtod, past ours";
#endif
    EXPECT_DOUBLE_EQ(atof("  -2.5e1xyz"), -25.0);
    EXPECT_EQ(atof("none"), 0.0);
}

TEST(Misc, FloatOfTheLinearGeneratorReachesOne) {
    srand(0);
    EXPECT_EQ(Misc::getNextFloat(), 12345.0f * 0x1p-31f);
    // The seed after which rand() gives 2^31 - 1: a * s + c = 2^31 - 1 modulo 2^31, by the multiplier's inverse.
    constexpr std::uint64_t kInverse = [] {
        std::uint64_t inverse = 1;
        for (int i = 0; i < 5; ++i) {
            inverse *= 2 - 1103515245u * inverse;
        }
        return inverse & 0x7fffffffu;
    }();
    srand(static_cast<unsigned>(((0x7fffffffu - 12345u) * kInverse) & 0x7fffffffu));
    EXPECT_EQ(Misc::getNextFloat(), 1.0f);
}

TEST(Misc, RangedDrawsStayWithinTheirBounds) {
    for (int i = 0; i < 2000; ++i) {
        const int a = Misc::getNextInt(5, 1);
        EXPECT_TRUE(a >= 1 && a <= 4) << a;
        const int b = Misc::getNextInt(-3, 0);
        EXPECT_TRUE(b >= -3 && b <= -1) << b;
        EXPECT_EQ(Misc::getNextInt(0, 1), 0);
        const float f = Misc::getNextFloat(3, 1);
        EXPECT_TRUE(f >= 1 && f <= 3) << f;
        EXPECT_EQ(Misc::abs(Misc::getNextFloatSign()), 1.0f);
    }
    EXPECT_EQ(Misc::getNextFloat(2, 2), 2.0f);
    EXPECT_EQ(Misc::getNextInt(-2147483647 - 1, 2147483647) < 2147483647, true);
    int seen[2] = {};
    for (int i = 0; i < 1000; ++i) {
        ++seen[Misc::getNextBool() ? 1 : 0];
    }
    EXPECT_GT(seen[0], 400);
    EXPECT_GT(seen[1], 400);
}

TEST(Misc, ReseededTwisterRepeatsItsDraws) {
    const auto draws = [] {
        Misc::seedTwister(99);
        return std::vector<int>{Misc::getNextInt(0, 1000), Misc::getNextInt(0, 1000), Misc::getNextBool()};
    };
    EXPECT_EQ(draws(), draws());
}

TEST(Misc, AbsKeepsNegativeZero) {
    EXPECT_EQ(Misc::abs(-2.5f), 2.5f);
    EXPECT_TRUE(std::signbit(Misc::abs(-0.0f)));
}

TEST(Misc, SplitDropsEmptyPieces) {
    struct Case {
        std::string text;
        std::string delimiters;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"  one  two ", " ", {"one", "two"}},
        {"1 2\n3", " \n", {"1", "2", "3"}},
        {"", " ", {}},
        {"   ", " ", {}},
        {"a b", "", {"a b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Misc::split(c.text, c.delimiters), c.pieces) << c.text;
    }
}

} // namespace
} // namespace trove
