#include "model/board/BoardNormal.h"

namespace trove {

std::span<const Board::Link> BoardNormal::diagonals(int, int) const {
    return {};
}

void BoardNormal::setParity(BoardTile&) const {}

void BoardNormal::createChainAround(int x, int y) {
    if (!getField(x, y)) {
        return;
    }
    chain.push_back(getField(x, y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && isFieldValid(x + dx, y + dy)) {
                addFieldToChain(x + dx, y + dy);
            }
        }
    }
}

} // namespace trove
