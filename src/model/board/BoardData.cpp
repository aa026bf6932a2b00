/*
 * Reads a level's tile grid, field grid and regions from text lines. The two grids share
 * parseGrid, which builds the grid afresh and drops it at the first missing or short row. Parsing
 * the fields also tallies each value in two parallel lists, which getFieldCount searches. Each
 * parser discards its earlier result, so a failure leaves no old data behind.
 */
#include "model/board/BoardData.h"

#include "model/Misc.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace trove {
namespace {

const std::string kSeparator = " ";

// Out-of-range numbers stick at the nearest limit instead of wrapping: 3000000000 reads as
// 2147483647.
int readInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

bool hasLine(const std::vector<std::string>& lines, long index) {
    return index >= 0 && index < static_cast<long>(lines.size());
}

} // namespace

template <typename T>
bool BoardData::parseGrid(const std::vector<std::string>& lines, int first, std::unique_ptr<Array2d<T>>& grid) {
    grid = std::make_unique<Array2d<T>>(width, height);
    for (int y = 0; y < grid->height; ++y) {
        // A negative index counts as a missing line, so a bad start fails here and never reaches
        // the vector.
        if (!hasLine(lines, static_cast<long>(first) + y)) {
            grid.reset();
            return false;
        }
        const std::vector<std::string> tokens = Misc::split(lines[first + y], kSeparator);
        // Only a short row fails; extra numbers at its end are ignored.
        if (static_cast<int>(tokens.size()) < grid->width) {
            grid.reset();
            return false;
        }
        for (int x = 0; x < grid->width; ++x) {
            grid->at(x, y) = static_cast<T>(readInt(tokens[x]));
        }
    }
    return true;
}

bool BoardData::parseTiles(const std::vector<std::string>& lines, int first) {
    return parseGrid(lines, first, tiles);
}

bool BoardData::parseFields(const std::vector<std::string>& lines, int first) {
    fieldTypes.clear();
    fieldCounts.clear();
    if (!parseGrid(lines, first, fields)) {
        return false;
    }
    // Rows "1 2" and "2 0" give the kinds {1, 2, 0} with the counts {1, 2, 1}.
    for (const FieldType value : *fields) {
        const auto known = std::find(fieldTypes.begin(), fieldTypes.end(), value);
        if (known == fieldTypes.end()) {
            fieldTypes.push_back(value);
            fieldCounts.push_back(1);
        } else {
            ++fieldCounts[known - fieldTypes.begin()];
        }
    }
    return true;
}

bool BoardData::parseRegions(const std::vector<std::string>& lines, int first) {
    regions.clear();
    if (!hasLine(lines, first)) {
        return false;
    }
    const int count = readInt(lines[first]);
    // A count of zero or less succeeds with no regions.
    for (int k = 0; k < count; ++k) {
        // With first at 10, region 1 has its gravity at index 13 and its bounds at 14; checking
        // that the second exists covers both.
        const long gravityLine = static_cast<long>(first) + 1 + 2L * k;
        if (!hasLine(lines, gravityLine + 1)) {
            regions.clear();
            return false;
        }
        const std::vector<std::string> bounds = Misc::split(lines[gravityLine + 1], kSeparator);
        if (bounds.size() < 4) {
            regions.clear();
            return false;
        }
        const auto gravity = static_cast<BoardRegion::Gravity>(readInt(lines[gravityLine]));
        regions.push_back(std::make_unique<BoardRegion>(readInt(bounds[0]), readInt(bounds[1]), readInt(bounds[2]),
                                                        readInt(bounds[3]), gravity));
    }
    return true;
}

int BoardData::getFieldCount(FieldType type) const {
    const auto index =
        static_cast<std::size_t>(std::find(fieldTypes.begin(), fieldTypes.end(), type) - fieldTypes.begin());
    // After `clear` the kinds are still known but their counts are gone.
    return index < fieldCounts.size() ? fieldCounts[index] : -1;
}

void BoardData::clear() {
    tiles.reset();
    fields.reset();
    fieldCounts.clear();
    regions.clear();
}

} // namespace trove
