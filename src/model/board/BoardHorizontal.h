#pragma once

#include "model/board/Board.h"

namespace trove {

/// The grid whose rows are staggered by half a cell. A cell in an even row also touches the two cells to its left
/// above and below, one in an odd row the two to its right. Its cascades walk: downward each field goes as far as it
/// can in one step, through holes, and upward each climbs one row a step.
class BoardHorizontal : public Board {
public:
    explicit BoardHorizontal(bool cascade)
        : Board(cascade ? BoardTypeHorizontalCascade : BoardTypeHorizontal, cascade) {}

protected:
    [[nodiscard]] std::span<const Link> diagonals(int x, int y) const override;
    void setParity(BoardTile& tile) const override;
    void createChainAround(int x, int y) override;

    void moveDownCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) override;
    void moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) override;

private:
    /// One row up into a real cell, or, with `throughHoles`, into any free cell while a free real cell waits higher
    /// in the field's column.
    [[nodiscard]] bool moveFieldUp(const BoardField& field, const Area& area, bool throughHoles, PathPoint& to) const;
    /// Walks a field down as far as it can; false when it reaches no real cell. Fills `walk` with the cells passed.
    [[nodiscard]] bool walkDown(const BoardField& field, const Area& area, std::vector<PathPoint>& walk) const;
};

} // namespace trove
