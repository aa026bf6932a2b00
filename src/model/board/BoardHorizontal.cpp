/*
 * Supplies the staggered grid's neighbours and its own cascades. Parity picks the diagonal side:
 * even rows lean to lower x, odd rows to higher x. Upward, a field climbs one row a sweep into the
 * cell chosen by moveFieldUp; downward, walkDown traces a field's whole way, which is recorded as
 * one path. Both cascades change the grid during a sweep and stop after one in which nothing
 * moved.
 */
#include "model/board/BoardHorizontal.h"

namespace trove {
std::span<const Board::Link> BoardHorizontal::diagonals(int, int y) const {
    static constexpr Link kEven[] = {LinkUpLeft, LinkDownLeft};
    static constexpr Link kOdd[] = {LinkUpRight, LinkDownRight};
    return y % 2 == 0 ? kEven : kOdd;
}

void BoardHorizontal::setParity(BoardTile& tile) const {
    tile.even = tile.y % 2 == 0;
    tile.odd = !tile.even;
}

void BoardHorizontal::createChainAround(int x, int y) {
    const BoardField* centre = getField(x, y);
    if (!centre) {
        return;
    }
    // The six neighbours, the diagonals by the field's own parity.
    const int side = centre->odd ? 1 : -1;
    const PathPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}, {x + side, y - 1}, {x + side, y + 1}};
    addChainAround(x, y, around);
}

bool BoardHorizontal::moveFieldUp(const BoardField& field, const Area& area, bool throughHoles, PathPoint& to) const {
    const int row = field.y - 1;
    if (row < area.y0) {
        return false;
    }
    // Entering a hole is allowed only while a free real cell lies higher in the same column, so
    // that a field does not climb into holes for nothing.
    if (throughHoles) {
        bool waiting = false;
        for (int y = area.y0; y < field.y && !waiting; ++y) {
            waiting = isRealAndFree(field.x, y);
        }
        if (!waiting) {
            return false;
        }
    }
    const auto open = [&](int column) {
        return column >= area.x0 && column < area.x1 &&
               (throughHoles ? isFree(column, row) : isRealAndFree(column, row));
    };
    // The field's own column is tried first. From (3, 4), in an even row, that means (3, 3) and
    // then (2, 3).
    const int side = field.even ? field.x - 1 : field.odd ? field.x + 1 : field.x;
    for (const int column : {field.x, side}) {
        if (open(column)) {
            to = {column, row};
            return true;
        }
    }
    return false;
}

void BoardHorizontal::moveUpCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) {
    while (area.y0 < area.y1) {
        std::unique_ptr<ActionMove> sweep;
        // From the top, so that a field can leave its cell before the one below asks for it, and a
        // moved field is not met twice in a sweep.
        for (int r = area.y0; r < area.y1; ++r) {
            for (int c = area.x0; c < area.x1; ++c) {
                BoardField* field = getField(c, r);
                PathPoint to{};
                if (field && (moveFieldUp(*field, area, false, to) || moveFieldUp(*field, area, true, to))) {
                    recordMove(sweep, ActionMove::ActionMoveFall, field, to);
                }
            }
        }
        if (!sweep) {
            return;
        }
        steps.push_back(std::move(sweep));
    }
}

bool BoardHorizontal::walkDown(const BoardField& field, const Area& area, std::vector<PathPoint>& walk) const {
    walk.clear();
    PathPoint at{field.x, field.y};
    bool evenRow = field.even;
    std::size_t lastReal = 0;
    while (at.y + 1 < area.y1) {
        const int side = evenRow ? at.x - 1 : at.x + 1;
        PathPoint next{at.x, at.y + 1};
        if (!isFree(next.x, next.y)) {
            if (side < area.x0 || side >= area.x1 || !isFree(side, next.y)) {
                break;
            }
            next.x = side;
        }
        at = next;
        walk.push_back(at);
        if (isReal(at.x, at.y)) {
            lastReal = walk.size();
        }
        // Parity changes from row to row, so the side for the next step comes from the cell just
        // entered.
        evenRow = getTile(at.x, at.y)->even;
    }
    // Cuts off trailing holes: if the walk passes a real cell (2, 3) and ends in a hole at (2, 4),
    // only (2, 3) remains.
    walk.resize(lastReal);
    return lastReal > 0;
}

void BoardHorizontal::moveDownCascade(std::vector<std::unique_ptr<ActionMove>>& steps, const Area& area) {
    std::vector<PathPoint> walk;
    while (area.y0 <= area.y1 - 1) {
        std::unique_ptr<ActionMove> sweep;
        for (int r = area.y1 - 1; r >= area.y0; --r) {
            for (int c = area.x0; c < area.x1; ++c) {
                BoardField* field = getField(c, r);
                if (!field || !walkDown(*field, area, walk)) {
                    continue;
                }
                if (!sweep) {
                    sweep = std::make_unique<ActionMove>(ActionMove::ActionMoveFall);
                }
                auto path = std::make_unique<Path>(field, field->type);
                // The start cell comes first, which gives at least two points, so undoMove takes
                // the path for a move and not a removal.
                path->addPoint(c, r);
                path->points.insert(path->points.end(), walk.begin(), walk.end());
                sweep->addPath(std::move(path));
                // Moved at once, so that fields in the rows above can use the cell in this same
                // sweep.
                moveField(field, walk.back().x, walk.back().y);
            }
        }
        if (!sweep) {
            return;
        }
        steps.push_back(std::move(sweep));
    }
}

} // namespace trove
