#pragma once

#include "model/board/Board.h"

namespace trove {

/// The square grid: four neighbours to a cell; the bomb takes the 3 x 3 square.
class BoardNormal : public Board {
public:
    explicit BoardNormal(bool cascade) : Board(cascade ? BoardTypeNormalCascade : BoardTypeNormal, cascade) {}

protected:
    [[nodiscard]] std::span<const Link> diagonals(int x, int y) const override;
    void setParity(BoardTile& tile) const override;
    void createChainAround(int x, int y) override;
};

} // namespace trove
