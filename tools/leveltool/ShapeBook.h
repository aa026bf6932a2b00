#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// A hand-drawn board outline: '#' is a cell, '.' a hole, rows from the top.
struct Shape {
    std::string name;
    std::string location;
    std::vector<std::string> rows;

    [[nodiscard]] int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    [[nodiscard]] int height() const { return static_cast<int>(rows.size()); }
    [[nodiscard]] bool isCell(int x, int y) const { return rows[y][x] == '#'; }
};

/// The silhouettes the level generator draws boards from, read from their text file (see art/levels/shapes.txt).
class ShapeBook {
public:
    /// False, with the reason in `error`, when a shape is ragged, too large, or has a blank row or column at its edge.
    [[nodiscard]] bool parse(std::string_view text, std::string& error);

    /// The shapes of one location, in file order.
    [[nodiscard]] std::vector<const Shape*> at(std::string_view location) const;

private:
    std::vector<Shape> shapes;
};

} // namespace trove
