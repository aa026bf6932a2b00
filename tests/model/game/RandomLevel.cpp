/*
 * Writes the text of a level with random contents that still keeps to the file format. Everything
 * random comes from the caller's generator, which moves on with each draw, so calls in a row give
 * different levels. The grids are drawn first, because the goals depend on whether a star was
 * placed.
 */
#include "RandomLevel.h"

#include <vector>

namespace trove {
namespace {

// Both ends are included, and low must not exceed high. The standard leaves the distribution's
// method open, so one seed may give other levels with another standard library.
int draw(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

} // namespace

// The board type and the refill flag do not affect the draws: from the same generator state they
// give the same grids, regions and goals.
std::string randomLevelText(std::mt19937& random, int boardType, bool refill) {
    const int width = draw(random, 2, 8);
    const int height = draw(random, 2, 8);
    const int kinds = draw(random, 2, 4);
    std::string tiles, fields;
    bool stars = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int roll = draw(random, 0, 99);
            // Of the rolls 0 to 99, ten make a hole, six a target cell and the other 84 an
            // ordinary cell.
            const int tile = roll < 10 ? 0 : roll < 16 ? 2 : 1;
            const bool star = tile != 0 && draw(random, 0, 99) < 6;
            stars = stars || star;
            tiles += std::to_string(tile) + " ";
            fields += std::to_string(tile == 0 ? 0 : star ? 9 : draw(random, 1, kinds)) + " ";
        }
        tiles += "\n";
        fields += "\n";
    }
    // The first region covers the grid; the others are random rectangles, any gravity.
    const int regionCount = draw(random, 1, 3);
    std::string regions = std::to_string(regionCount) + "\n";
    for (int k = 0; k < regionCount; ++k) {
        // The start stays below the size and the end is drawn from one past the start, so a region
        // is at least one cell wide and high and stays inside the grid. With width 5 and x0 = 4,
        // x1 can only be 5.
        const int x0 = k ? draw(random, 0, width - 1) : 0;
        const int y0 = k ? draw(random, 0, height - 1) : 0;
        const int x1 = k ? draw(random, x0 + 1, width) : width;
        const int y1 = k ? draw(random, y0 + 1, height) : height;
        regions += std::to_string(draw(random, 0, 3)) + "\n" + std::to_string(x0) + " " + std::to_string(x1) + " " +
                   std::to_string(y0) + " " + std::to_string(y1) + "\n";
    }
    std::vector<std::string> goals{"1\n" + std::to_string(draw(random, 1, kinds)) + "\n" +
                                   std::to_string(draw(random, 2, 12))};
    // A rescue goal is added only if there is a star to rescue; without one it would be met from
    // the start.
    if (stars)
        goals.emplace_back("2");
    if (draw(random, 0, 1))
        goals.emplace_back("0");
    if (draw(random, 0, 1))
        goals.push_back("3\n" + std::to_string(draw(random, 3, 20)));
    std::string goalLines = std::to_string(goals.size()) + "\n";
    for (const std::string& goal : goals)
        goalLines += goal + "\n";
    return "random\n" + std::to_string(boardType) + "\n0\n0\n" + std::to_string(width) + "\n" + std::to_string(height) +
           "\n" + tiles + "-\n" + fields + regions + goalLines + (refill ? "1" : "0") + "\n" +
           std::to_string(draw(random, 0, 1)) + "\n0\n0 0 0\n";
}

} // namespace trove
