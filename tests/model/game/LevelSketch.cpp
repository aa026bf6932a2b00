/*
 * Turns a level drawn as rows of characters into the line format of a level file, and sets up a
 * world whose levels lie in numbered files. The text is built in the order in which the level is
 * read: head, size, tiles, fields, regions, goals, flags and closing lines.
 */
#include "LevelSketch.h"

namespace trove {

// Needs at least one row, since the width is taken from the first. Rows of other lengths are
// written as they are.
std::string levelText(const LevelSketch& sketch) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : sketch.rows) {
        cells.emplace_back();
        for (char c : row) {
            if (c != ' ')
                cells.back().push_back(std::string(1, c));
        }
    }
    const int height = static_cast<int>(cells.size());
    const int width = static_cast<int>(cells.front().size());
    std::string tiles, fieldRows;
    for (const auto& row : cells) {
        for (const std::string& cell : row) {
            // Each cell is split over two grids: the row "1 + #" gives the tiles "1 2 0" and the
            // fields "1 9 0".
            tiles += cell == "#" ? "0 " : cell == "+" || cell == "o" ? "2 " : "1 ";
            fieldRows += cell == "#" ? "0 " : cell == "*" || cell == "+" ? "9 " : cell == "o" ? "1 " : cell + " ";
        }
        tiles += "\n";
        fieldRows += "\n";
    }
    const std::string all = " " + std::to_string(width) + " 0 " + std::to_string(height);
    std::vector<std::string> regions = sketch.regions;
    // A region takes two lines, its gravity and its bounds, so the count written below is half the
    // number of lines. A 4 by 2 sketch gets "0 4 0 2" twice, with gravity 1 and then 2.
    if (regions.empty())
        regions = {"1", "0" + all, "2", "0" + all};
    std::string text = "sketch\n" + std::to_string(sketch.boardType) + "\n0\n0 0\n" + std::to_string(width) + "\n" +
                       std::to_string(height) + "\n" + tiles + "-\n" + fieldRows + std::to_string(regions.size() / 2) +
                       "\n";
    for (const std::string& line : regions)
        text += line + "\n";
    text += std::to_string(sketch.goals.size()) + "\n";
    for (const std::string& goal : sketch.goals) {
        // Each number of a goal needs its own line: "3 10" becomes 3 and 10 on two lines.
        for (char c : goal)
            text += c == ' ' ? '\n' : c;
        text += "\n";
    }
    text += std::string(sketch.refill ? "1" : "0") + "\n" + (sketch.randomize ? "1" : "0") + "\n0\n0 0 0\n";
    return text;
}

SketchWorld::SketchWorld(WorldId id, int levels, WorldSkin skin, bool tutorial)
    : World(1, 50, skin, ArtefactNone, false), levels(levels) {
    worldId = id;
    if (tutorial)
        addTutorialLevelId(1);
}

void SketchWorld::initLevelsPaths() {
    for (int n = 1; n <= levels; ++n)
        addLevelPath("level_" + std::to_string(n) + ".txt");
}

} // namespace trove
