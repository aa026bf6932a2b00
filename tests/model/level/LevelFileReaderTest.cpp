/*
 * Pins down how level text is cut into lines and numbers, and how a fault is kept. Reading goes on
 * after a fault and hands out zeros, so a caller may read on and ask for the fault later.
 */
#include "model/level/LevelFileReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace trove {
namespace {

TEST(LevelFileReader, ReadsTheNumberAtTheStartOfAText) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Leading blanks and whatever follows the digits are skipped, which also covers the carriage
    // return of a Windows line end. Text without a number gives 0, and a number too large for an
    // int stops at the nearest limit.
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"12", 12},
        {"  -7", -7},
        {"+3", 3},
        {"3 apples", 3},
        {"4\r", 4},
        {"word", 0},
        {"", 0},
        {"-", 0},
        {"\t5", 5},
        {"99999999999", most},
        {"-99999999999", least},
        {"2147483647", most},
        {"-2147483648", least},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelFileReader::toNumber(c.text), c.number) << c.text;
}

TEST(LevelFileReader, SplitsOnlyAtSpaces) {
    // Runs of spaces make no empty tokens, while the tab stays inside its token.
    const auto tokens = LevelFileReader::splitTokens("  1  2\t3 4 ");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], "1");
    EXPECT_EQ(tokens[1], "2\t3");
    EXPECT_EQ(tokens[2], "4");
}

TEST(LevelFileReader, CountsOnlyLinesThatAreNotEmptyButTellsTheLineOfTheFile) {
    LevelFileReader reader("\nfirst\n\n\n 2\n\r\n1 2");
    EXPECT_EQ(reader.getLines().size(), 4u);
    EXPECT_EQ(reader.readNumber(1, "a count"), 2);
    EXPECT_EQ(reader.readNumber(2, "a flag"), 0);
    EXPECT_FALSE(reader.getFault());

    EXPECT_EQ(reader.readNumbers(3, 3, "the row"), (std::vector<int>{0, 0, 0}));
    ASSERT_TRUE(reader.getFault());
    EXPECT_EQ(reader.getFault()->line, 7);
    EXPECT_EQ(reader.getFault()->reason, "the row needs 3 numbers but has 2");

    // Only the first fault is kept.
    EXPECT_EQ(reader.readNumber(9, "the end"), 0);
    EXPECT_EQ(reader.getFault()->line, 7);
}

TEST(LevelFileReader, AReadPastTheEndIsAFaultAtTheLastLine) {
    LevelFileReader reader("a\nb\n\n");
    EXPECT_EQ(reader.readNumber(2, "the width"), 0);
    ASSERT_TRUE(reader.getFault());
    EXPECT_EQ(reader.getFault()->line, 2);
    EXPECT_EQ(reader.getFault()->reason, "the file ends before the width");
}

} // namespace
} // namespace trove
