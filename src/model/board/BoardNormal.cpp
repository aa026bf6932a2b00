#include "model/board/BoardNormal.h"

namespace trove {

std::span<const Board::Link> BoardNormal::diagonals(int, int) const {
    return {};
}

void BoardNormal::setParity(BoardTile&) const {}

void BoardNormal::createChainAround(int x, int y) {
    // The whole 3 x 3 square, wider than the four neighbours of a group.
    const PathPoint around[] = {{x - 1, y - 1}, {x, y - 1},     {x + 1, y - 1}, {x - 1, y},
                                {x + 1, y},     {x - 1, y + 1}, {x, y + 1},     {x + 1, y + 1}};
    addChainAround(x, y, around);
}

} // namespace trove
