/*
 * Settles an area in waves, with direction 1 for down and -1 for up. Each round first takes the
 * step from fallStraight, then sweeps the rows once, moving a field straight if possible and else
 * diagonally. Rounds repeat until neither part moves anything, because a diagonal move can open
 * the way for another fall. Each part that moved something adds one step to the list.
 */
#include "model/board/Board.h"

namespace trove {

void Board::moveDownCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) {
    cascadeLoop(steps, area, 1);
}

void Board::moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) {
    cascadeLoop(steps, area, -1);
}

void Board::cascadeLoop(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area, int direction) {
    // The sweep starts with the row the fall goes toward, so that a field lands in rows already swept.
    const int first = direction > 0 ? area.y1 - 1 : area.y0;
    for (;;) {
        std::unique_ptr<ActionMove> straight = fallStraight(area, direction);
        const bool fell = straight != nullptr;
        if (straight) {
            steps.push_back(std::move(straight));
        }
        if (area.y1 - 1 < area.y0) {
            if (fell) {
                continue;
            }
            return;
        }
        std::unique_ptr<ActionMove> sweep;
        // With rows 0 to 4, down visits 4, 3, 2, 1, 0 and up visits 0, 1, 2, 3, 4.
        for (int r = first; r >= area.y0 && r < area.y1; r -= direction) {
            for (int c = area.x0; c < area.x1; ++c) {
                BoardField* field = getField(c, r);
                PathPoint to{};
                if (field && moveFieldCascade(*field, area, direction, to)) {
                    recordMove(sweep, ActionMove::ActionMoveFall, field, to);
                }
            }
        }
        const bool swept = sweep != nullptr;
        if (sweep) {
            steps.push_back(std::move(sweep));
        }
        if (!fell && !swept) {
            return;
        }
    }
}

// The order is a priority: straight, then diagonally to lower x, then to higher x.
bool Board::moveFieldCascade(BoardField& field, const Area& area, int direction, PathPoint& to) {
    return cascadeStraight(field, area, direction, to) || cascadeDiagonal(field, area, direction, -1, to) ||
           cascadeDiagonal(field, area, direction, 1, to);
}

bool Board::cascadeStraight(const BoardField& field, const Area& area, int direction, PathPoint& to) const {
    const auto inRows = [&](int row) { return row >= area.y0 && row < area.y1; };
    int row = field.y + direction;
    if (!inRows(row) || !isFree(field.x, row)) {
        return false;
    }
    // Runs on over free cells, real or not, but the last one must be real for the move to count.
    // Going down from row 1, with rows 2 and 3 free and 4 taken, it ends on 3.
    while (inRows(row + direction) && isFree(field.x, row + direction)) {
        row += direction;
    }
    if (!isReal(field.x, row)) {
        return false;
    }
    to = {field.x, row};
    return true;
}

bool Board::cascadeDiagonal(const BoardField& field, const Area& area, int direction, int side, PathPoint& to) const {
    const int row = field.y + direction;
    const int column = field.x + side;
    if (row < area.y0 || row >= area.y1 || column < area.x0 || column >= area.x1) {
        return false;
    }
    // The cell beside the field must be free as well, so a field cannot slip diagonally past a
    // neighbour in its own row.
    if (!isRealAndFree(column, row) || !isFree(column, field.y)) {
        return false;
    }
    to = {column, row};
    return true;
}

} // namespace trove
