#pragma once

#include "engine/base/Geometry.h"

#include <span>

namespace trove {

class BoardView;

/// The rim of a board: edge pieces along the outline of its real cells, so that holes, notches and the outer border
/// read as one continuous frame. Each grid is a table of rules; a rule looks at one cell and its neighbours and, when
/// its condition holds, adds one piece. `buildFrame` is the one piece of code that reads the tables.
///
/// A condition is written as in a design note: alternatives joined by "or", atoms within one joined by "&", and "!"
/// for not. The atoms are T (a real cell), X0, XW, Y0, YH (first or last column or row), C2, R2 (at least two
/// columns or rows), E (an even row of staggered rows, an even column of staggered columns) and the neighbours L, R,
/// U, D, UL, UR, DL, DR, which pass when they lie on the board and hold a field (square grid) or a real cell
/// (staggered grids).
enum class FramePlace {
    /// At the tile's place, moved by (x, y) cells.
    Tile,
    /// Just outside the tile, on the side (x, y): by half the tile and half the piece.
    Outside,
    /// Just outside the corner (x, y) of the box of the field on cell (boxX, boxY) from here.
    Corner,
};

struct FrameRule {
    const char* piece;
    float rotation = 0;
    /// "", "x", "y" or "xy": the mirror images.
    const char* flip = "";
    FramePlace place = FramePlace::Tile;
    Vec2 at{0, 0};
    int boxX = 0;
    int boxY = 0;
    const char* condition = "";
    /// One piece for every alternative that holds, not just one.
    bool each = false;
};

/// A neighbour offset, in columns and rows (row 0 the top), or none where the grid has no such neighbour.
struct FrameStep {
    int x = 0;
    int y = 0;
    bool used = true;
};

/// One grid's frame: its pictures' folder, the pieces' z-order, its neighbours on an even and an odd line (row or
/// column), and its rules.
struct FrameGrid {
    const char* folder;
    int z;
    bool squareNeighbours;
    bool staggeredRows;
    /// L, R, U, D, UL, UR, DL, DR, for an even and for an odd line.
    FrameStep even[8];
    FrameStep odd[8];
    std::span<const FrameRule> rules;
};

extern const FrameGrid kSquareFrame;
extern const FrameGrid kStaggeredRowsFrame;
extern const FrameGrid kStaggeredColumnsFrame;

/// Adds the frame pieces of the view's board to the view; the staggered pieces are shown at `scale`.
void buildFrame(BoardView& view, const FrameGrid& grid, float scale = 1);

} // namespace trove
