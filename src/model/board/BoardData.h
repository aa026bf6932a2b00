#pragma once

#include "model/board/Array2d.h"
#include "model/board/BoardRegion.h"
#include "model/board/BoardTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace trove {

/// One level's grids and gravity regions, as its file gives them. The level reader makes it and parses the file's
/// blocks into it; the board it is handed to keeps it for the level's life, reading the grids to fill itself and the
/// regions and kinds to settle and refill.
///
/// Numbers are read as the C library reads integers: leading blanks and a sign, then digits, and 0 for a token that
/// does not begin with a number. The parse operations answer false, and leave that block empty, when the lines run
/// short of what the block needs (too few lines, rows with fewer than `width` numbers, region lines with fewer than
/// four).
class BoardData {
public:
    BoardData(int width, int height) : height(height), width(width) {}
    virtual ~BoardData() = default;

    /// The tile rows start at line `first`.
    [[nodiscard]] bool parseTiles(const std::vector<std::string>& lines, int first);
    /// The field rows start at line `first`; also finds the kinds and their counts.
    [[nodiscard]] bool parseFields(const std::vector<std::string>& lines, int first);
    /// Line `first` holds the number of regions; each then takes a gravity line and a line of x0 x1 y0 y1.
    [[nodiscard]] bool parseRegions(const std::vector<std::string>& lines, int first);

    /// The number of cells holding this value, or -1 when the field grid holds none.
    [[nodiscard]] int getFieldCount(FieldType type) const;

    /// Drops the grids, the counts and the regions; the kinds stay.
    void clear();

    std::unique_ptr<Array2d<TileType>> tiles;
    std::unique_ptr<Array2d<FieldType>> fields;
    int height;
    int width;
    /// Every value of the field grid once, in the order of first appearance row by row; 0 and 9 included.
    std::vector<FieldType> fieldTypes;
    /// For each of `fieldTypes`, the number of cells holding it.
    std::vector<int> fieldCounts;
    std::vector<std::unique_ptr<BoardRegion>> regions;

private:
    template <typename T>
    [[nodiscard]] bool parseGrid(const std::vector<std::string>& lines, int first, std::unique_ptr<Array2d<T>>& grid);
};

} // namespace trove
