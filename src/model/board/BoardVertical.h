#pragma once

#include "model/board/Board.h"

namespace trove {

/// The grid whose columns are staggered by half a cell. A cell in an even column also touches the two cells above
/// it to the left and right, one in an odd column the two below. Columns close one step per pass, and the cascades
/// move fields into the neighbouring column on the same row where that is a lower (or upper) neighbour.
class BoardVertical : public Board {
public:
    explicit BoardVertical(bool cascade) : Board(cascade ? BoardTypeVerticalCascade : BoardTypeVertical, cascade) {}

protected:
    [[nodiscard]] std::span<const Link> diagonals(int x, int y) const override;
    void setParity(BoardTile& tile) const override;
    void createChainAround(int x, int y) override;

    [[nodiscard]] std::unique_ptr<ActionMove> moveLeft(const Area& area) override { return shiftByOne(area, -1); }
    [[nodiscard]] std::unique_ptr<ActionMove> moveRight(const Area& area) override { return shiftByOne(area, 1); }
    void moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) override;
    [[nodiscard]] bool moveFieldCascade(BoardField& field, const Area& area, int direction, PathPoint& to) override;

private:
    [[nodiscard]] std::unique_ptr<ActionMove> shiftByOne(const Area& area, int direction);
    /// One move up and to the side (`side` -1 left, 1 right).
    [[nodiscard]] bool moveFieldSideUp(const BoardField& field, const Area& area, int side, PathPoint& to) const;
};

} // namespace trove
