#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trove {

/// A gravity region of a level file: the gravity code (0 up, 1 down, 2 left, 3 right) and the columns x0..x1-1 and
/// rows y0..y1-1 it covers.
struct DesignRegion {
    int gravity = 1;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
};

/// One level as the generator builds it, before it becomes the text of a level file. Cells are row-major; a tile is
/// 0 (no cell), 1 (a cell) or 2 (a target cell), a field 1 to 6 (a kind) or 9 (a star), 0 where there is no cell.
struct LevelDesign {
    std::string title;
    int boardType = 0;
    int width = 0;
    int height = 0;
    std::vector<int> tiles;
    std::vector<int> fields;
    std::vector<DesignRegion> regions;
    bool rescue = false;
    bool refill = false;
    bool randomize = false;
    /// The move limit of a refill level; 0 for none.
    int movesLimit = 0;
    /// Taps that win the level with three stars, as (column, row).
    std::vector<std::pair<int, int>> solution;

    void resize(int columns, int rows);
    [[nodiscard]] int& tile(int x, int y) { return tiles[y * width + x]; }
    [[nodiscard]] int tile(int x, int y) const { return tiles[y * width + x]; }
    [[nodiscard]] int& field(int x, int y) { return fields[y * width + x]; }
    [[nodiscard]] int field(int x, int y) const { return fields[y * width + x]; }
    [[nodiscard]] bool isCell(int x, int y) const { return tile(x, y) != 0; }

    /// The level file: a title line, the board, the goals (clear the board, rescue when it holds stars; rescue and a
    /// move limit when it refills), the flags and, when there is one, the solution line.
    [[nodiscard]] std::string text() const;
};

} // namespace trove
