#pragma once

#include "model/board/BoardTypes.h"
#include "model/progress/World.h"

#include <string>
#include <vector>

namespace trove {

/// A level drawn as text. Rows of cells separated by spaces, from the top: 1 to 6 an ordinary field, * a star on an
/// ordinary cell, + a star on a target cell, o a target cell with a field of kind 1, # no cell. Each goal is its code
/// and its further lines, such as "3 10" for a limit of ten moves.
struct LevelSketch {
    std::vector<std::string> rows;
    std::vector<std::string> goals;
    int boardType = BoardTypeNormal;
    /// By default the fields fall down and empty columns close to the left, over the whole grid.
    std::vector<std::string> regions;
    bool refill = false;
    bool randomize = false;
};

[[nodiscard]] std::string levelText(const LevelSketch& sketch);

/// A world of so many levels, each read from levels/world_ID/level_N.txt, the first of them a tutorial if asked.
class SketchWorld : public World {
public:
    SketchWorld(WorldId id, int levels, WorldSkin skin, bool tutorial);

    void initLevelsPaths() override;

private:
    const int levels;
};

} // namespace trove
