#pragma once

namespace trove {

// The numbers are those of the level files.

/// What stands on a cell. Any other number a level gives is kept as it is, but only 1 to 6 are ordinary fields.
enum FieldType : int {
    FieldType1 = 1,
    FieldType2 = 2,
    FieldType3 = 3,
    FieldType4 = 4,
    FieldType5 = 5,
    FieldType6 = 6,
    /// Never joins a group; is rescued on a target cell.
    FieldTypeStar = 9,
};

/// A cell of the grid.
enum TileType : int {
    /// No cell: nothing is ever put here.
    TileTypeEmpty = 0,
    TileTypeFull = 1,
    /// Where stars are rescued.
    TileTypeTarget = 2,
};

/// The grid's shape and its falls: even values fall straight, odd ones cascade.
enum BoardType : int {
    BoardTypeNormal = 0,
    BoardTypeNormalCascade = 1,
    /// Columns staggered by half a cell.
    BoardTypeVertical = 2,
    BoardTypeVerticalCascade = 3,
    /// Rows staggered by half a cell.
    BoardTypeHorizontal = 4,
    BoardTypeHorizontalCascade = 5,
};

} // namespace trove
