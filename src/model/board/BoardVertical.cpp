/*
 * Settles and links fields on a grid where odd columns sit half a cell lower than even ones. The
 * parity of x decides the neighbour links, the chain around a field and the sideways moves, so
 * these must agree. Moves go through `recordMove`, which changes the grid at once and adds a path
 * to an action, so later cells in a pass see earlier moves. An action still null at the end means
 * nothing moved.
 */
#include "model/board/BoardVertical.h"

namespace trove {

// Links are mutual: (2, 5) reaches up to (1, 4), and (1, 4), in an odd column, reaches down to (2,
// 5). The arrays are static because the returned span only points at them.
std::span<const Board::Link> BoardVertical::diagonals(int x, int) const {
    static constexpr Link kEven[] = {LinkUpLeft, LinkUpRight};
    static constexpr Link kOdd[] = {LinkDownLeft, LinkDownRight};
    return x % 2 == 0 ? kEven : kOdd;
}

void BoardVertical::setParity(BoardTile& tile) const {
    tile.even = tile.x % 2 == 0;
    tile.odd = !tile.even;
}

void BoardVertical::createChainAround(int x, int y) {
    const BoardField* centre = getField(x, y);
    if (!centre) {
        return;
    }
    // The six neighbours, the diagonals by the field's own parity.
    const int row = centre->odd ? y + 1 : y - 1;
    const PathPoint around[] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}, {x - 1, row}, {x + 1, row}};
    addChainAround(x, y, around);
}

// A column emptied here is filled by the next step of the same walk: with column 0 empty and 1 to
// 3 full, a left shift leaves 0 to 2 full. With 0 and 1 both empty, column 2 gets only as far as
// 1, and another pass is needed.
std::unique_ptr<ActionMove> BoardVertical::shiftByOne(const Area& area, int direction) {
    // Each empty column takes in the column behind it, walking away from the edge the columns close toward.
    const int inward = -direction;
    const int edge = direction < 0 ? area.x0 : area.x1 - 1;
    // Stops one column short of the far edge, so that `c + inward` stays inside the area.
    const int limit = direction < 0 ? area.x1 - 2 : area.x0 + 1;
    std::unique_ptr<ActionMove> step;
    for (int c = edge; (limit - c) * inward >= 0; c += inward) {
        if (!isColumnEmpty(c, area.y0, area.y1)) {
            continue;
        }
        for (int k = area.y0; k < area.y1; ++k) {
            BoardField* field = getField(c + inward, k);
            if (field && isRealAndFree(c, k)) {
                recordMove(step, ActionMove::ActionMoveShift, field, {c, k});
            }
        }
    }
    return step;
}

bool BoardVertical::moveFieldCascade(BoardField& field, const Area& area, int direction, PathPoint& to) {
    if (direction < 0) {
        return Board::moveFieldCascade(field, area, direction, to);
    }
    if (cascadeStraight(field, area, direction, to)) {
        return true;
    }
    // The same row's cells in the next columns are an even column's lower neighbours.
    if (field.even && field.y < area.y1 - 1) {
        for (const int column : {field.x - 1, field.x + 1}) {
            if (column >= area.x0 && column < area.x1 && isRealAndFree(column, field.y)) {
                to = {column, field.y};
                return true;
            }
        }
    }
    return cascadeDiagonal(field, area, direction, -1, to) || cascadeDiagonal(field, area, direction, 1, to);
}

bool BoardVertical::moveFieldSideUp(const BoardField& field, const Area& area, int side, PathPoint& to) const {
    const int column = field.x + side;
    if (column < area.x0 || column >= area.x1) {
        return false;
    }
    // The cell beside the field must be free too, not just the target. From (1, 3) to the right,
    // (2, 2) is taken if (2, 2) and (2, 3) are both free; if only (2, 3) is, the field rises half
    // a cell into it.
    if (field.y - 1 >= area.y0 && isRealAndFree(column, field.y - 1) && isFree(column, field.y)) {
        to = {column, field.y - 1};
        return true;
    }
    // The same row's cells in the next columns are an odd column's upper neighbours.
    if (field.y > area.y0 && isRealAndFree(column, field.y) && getTile(column, field.y)->even &&
        getTile(field.x, field.y)->odd) {
        to = {column, field.y};
        return true;
    }
    return false;
}

// Ends because each sideways move raises a field by at least half a cell, so no field can circle
// back.
void BoardVertical::moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) {
    for (;;) {
        std::unique_ptr<ActionMove> straight = moveUp(area);
        const bool rose = straight != nullptr;
        if (straight) {
            steps.push_back(std::move(straight));
        }
        if (area.y0 >= area.y1) {
            if (rose) {
                continue;
            }
            return;
        }
        std::unique_ptr<ActionMove> sweep;
        const auto sweepRows = [&](int firstColumn, int lastColumn, int side) {
            for (int r = area.y0; r < area.y1; ++r) {
                // Starts at the side the fields move toward, and rows run from the top, so a moved
                // field lands on a cell already visited and moves once per sweep.
                for (int c = firstColumn; (lastColumn - c) * -side >= 0; c -= side) {
                    BoardField* field = getField(c, r);
                    PathPoint to{};
                    if (field && moveFieldSideUp(*field, area, side, to)) {
                        recordMove(sweep, ActionMove::ActionMoveFall, field, to);
                    }
                }
            }
        };
        sweepRows(area.x0 + 1, area.x1 - 1, -1);
        // Works on the grid the left sweep has left and adds to the same action, so one field may
        // have a path from each sweep.
        sweepRows(area.x1 - 1, area.x0, 1);
        const bool swept = sweep != nullptr;
        if (sweep) {
            steps.push_back(std::move(sweep));
        }
        if (!rose && !swept) {
            return;
        }
    }
}

} // namespace trove
