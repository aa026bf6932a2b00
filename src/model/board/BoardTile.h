#pragma once

#include "model/board/BoardTypes.h"

namespace trove {

/// One cell of the grid. Never changes once the board has built it.
class BoardTile {
public:
    BoardTile(TileType type, int x, int y) : exists(type != TileTypeEmpty), type(type), x(x), y(y) {}
    virtual ~BoardTile() = default;

    /// A real cell: anything but `TileTypeEmpty`. Fields stand only on real cells.
    bool exists;
    TileType type;
    int x;
    int y;
    /// Stagger parity: by row on the staggered-row grid, by column on the staggered-column grid, both false on the
    /// square grid.
    bool even = false;
    bool odd = false;
};

} // namespace trove
