/*
 * Feeds thousands of damaged level files to the game and plays those it accepts. Each round makes
 * a random level text, mangles it and asks for it as level 2. A refusal must leave the running
 * board in place; an accepted level is tapped and then undone as far as possible.
 */
#include "GameFixture.h"
#include "RandomLevel.h"

#include <sstream>

namespace trove {
namespace {

// A final newline adds no empty line at the end, so joining with newlines gives such a text back
// unchanged.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// One to three of: a line dropped, doubled or swapped, a number made huge, negative or a word, a token added, or the
// text cut anywhere.
std::string mangle(const std::string& text, std::mt19937& random) {
    // Both bounds are inclusive, so index draws go up to size - 1.
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<std::string> lines = splitLines(text);
    static const char* const replacements[] = {"-1", "0", "2147483647", "-2147483648", "999", "x", "", " ", "101"};
    // The loop stops once no line is left, since draw(0, -1) would be an invalid range.
    for (int count = draw(1, 3); count > 0 && !lines.empty(); --count) {
        const auto at = static_cast<std::size_t>(draw(0, static_cast<int>(lines.size()) - 1));
        switch (draw(0, 5)) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 1:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            break;
        case 2:
            // Both picks may be the same line, in which case this step changes nothing.
            std::swap(lines[at], lines[static_cast<std::size_t>(draw(0, static_cast<int>(lines.size()) - 1))]);
            break;
        case 3:
            lines[at] = replacements[draw(0, static_cast<int>(std::size(replacements)) - 1)];
            break;
        case 4:
            lines[at] += " " + std::to_string(draw(-5, 12));
            break;
        default:
            // Keeps the lines before `at`; when it is 0 the text becomes empty and the loop ends.
            lines.resize(at);
            break;
        }
    }
    std::string mangled;
    for (const std::string& line : lines)
        mangled += line + "\n";
    // In one case out of 21 the text is cut at half its length, which can fall in the middle of a
    // line or number.
    return mangled.substr(0, static_cast<std::size_t>(draw(0, 20)) == 0 ? mangled.size() / 2 : mangled.size());
}

using GameMangledLevel = GameTest;

TEST_F(GameMangledLevel, NeverCrashesOrHangsAndRefusesWhatCannotBePlayed) {
    start({{.rows = {"1 1"}}, {.rows = {"2 2"}}});
    ASSERT_TRUE(game.playLevel(1));
    std::mt19937 random(684);
    int refused = 0;
    int played = 0;
    for (int round = 0; round < 3000; ++round) {
        // Runs through the six board types in turn, with every fifth round asking for a refilling
        // level.
        const std::string text = mangle(randomLevelText(random, round % 6, round % 5 == 0), random);
        sandbox.putAsset("levels/world_1/level_2.txt", text);
        Board* before = game.getBoard();
        if (!game.playLevel(2)) {
            ++refused;
            ASSERT_EQ(game.getBoard(), before) << text;
            continue;
        }
        ++played;
        const int width = board().width;
        const int height = board().height;
        // The remainders keep all taps on the board; on a 3 by 4 board they start at 0,0 1,3 2,2
        // 0,1. This needs a width and height of at least 1.
        for (int tap = 0; tap < 8; ++tap)
            game.touchDown(tap % width, (tap * 7) % height);
        // Each undo is closed with undoDone before the next one; where nothing can be undone the
        // loop does not run.
        while (game.isUndo()) {
            game.undo();
            game.undoDone();
        }
    }
    // Both kinds are well represented, so both paths were tried.
    EXPECT_GT(refused, 300);
    EXPECT_GT(played, 300);
    sandbox.errors.clear();
}

} // namespace
} // namespace trove
