/*
 * Sizes a level's two grids and writes the level as line-based text, which the generator loads for
 * its trial plays and the generate command saves. Most lines are bare values, so their order is
 * what gives them meaning.
 */
#include "LevelDesign.h"

#include <sstream>

namespace trove {

void LevelDesign::resize(int columns, int rows) {
    width = columns;
    height = rows;
    // Assigning also wipes what the grids held, so cells are drawn after a resize, not before.
    tiles.assign(static_cast<size_t>(columns * rows), 0);
    fields.assign(static_cast<size_t>(columns * rows), 0);
}

std::string LevelDesign::text() const {
    std::ostringstream out;
    const auto grid = [&](const std::vector<int>& cells) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out << (x == 0 ? "" : " ") << cells[static_cast<size_t>(y * width + x)];
            }
            out << '\n';
        }
    };
    out << title << '\n'
        << boardType << '\n'
        << "0\n"
        << "0\n"
        << width << '\n'
        << height << '\n';
    grid(tiles);
    out << "fields\n";
    grid(fields);
    out << regions.size() << '\n';
    for (const DesignRegion& region : regions) {
        out << region.gravity << '\n' << region.x0 << ' ' << region.x1 << ' ' << region.y0 << ' ' << region.y1 << '\n';
    }
    // Refill is tested first, so a level with both flags gets the refill goals and its move limit.
    if (refill) {
        out << "2\n2\n3\n" << movesLimit << '\n';
    } else if (rescue) {
        out << "2\n0\n2\n";
    } else {
        out << "1\n0\n";
    }
    out << (refill ? 1 : 0) << '\n'
        << (randomize ? 1 : 0) << '\n'
        << "0\n"
        << "0 0 0\n";
    if (!solution.empty()) {
        out << "\nsolution";
        for (const auto& [x, y] : solution) {
            out << ' ' << x << ',' << y;
        }
        out << '\n';
    }
    return out.str();
}

} // namespace trove
