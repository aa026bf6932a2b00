#include "model/Misc.h"
#include "model/board/Board.h"

#include <algorithm>
#include <functional>

namespace trove {
namespace {

// The layouts one settle has passed through. Regions can pass fields round in a circle (a cascade slides a field one
// way, a shift takes it back); the settle stops at the first layout it has seen before, since from there the same
// passes would only come round again.
class LayoutTrail {
public:
    /// Remembers the layout; false when it had been passed through already.
    [[nodiscard]] bool add(const Array2d<BoardField*>& grid) {
        std::size_t hash = 0;
        for (const BoardField* field : grid) {
            hash = hash * 1099511628211u ^ std::hash<const BoardField*>{}(field);
        }
        for (const Layout& seen : layouts) {
            if (seen.hash == hash && std::equal(grid.begin(), grid.end(), seen.cells.begin())) {
                return false;
            }
        }
        layouts.push_back({hash, {grid.begin(), grid.end()}});
        return true;
    }

private:
    struct Layout {
        std::size_t hash;
        std::vector<const BoardField*> cells;
    };
    std::vector<Layout> layouts;
};

} // namespace

void Board::moveFields() {
    LayoutTrail trail;
    (void)trail.add(*fields);
    for (;;) {
        if (moveRegions() && trail.add(*fields)) {
            continue;
        }
        if (rescue && findChainOfStars()) {
            moveChainToAction(std::make_unique<ActionMove>(ActionMove::ActionMoveStars));
            obsoleteChain();
            clearChain();
            (void)trail.add(*fields);
            continue;
        }
        break;
    }
    if (refill && findChainOfRefilledFields()) {
        moveChainToAction(std::make_unique<ActionMove>(ActionMove::ActionMoveRefill));
        clearChain();
    }
}

void Board::recordMove(std::unique_ptr<ActionMove>& step, ActionMove::ActionMoveType type, BoardField* field,
                       PathPoint to) {
    if (!step) {
        step = std::make_unique<ActionMove>(type);
    }
    auto path = std::make_unique<Path>(field, field->type);
    path->points = {{field->x, field->y}, to};
    step->addPath(std::move(path));
    moveField(field, to.x, to.y);
}

std::unique_ptr<ActionMove> Board::fallStraight(const Area& area, int direction) {
    // Rows are visited from the far end of the fall back toward its start, `last` being the start row.
    const int first = direction > 0 ? area.y1 - 1 : area.y0;
    const int last = direction > 0 ? area.y0 : area.y1 - 1;
    std::unique_ptr<ActionMove> step;
    for (int x = area.x0; x < area.x1; ++x) {
        for (int r = first; (last - r) * direction < 0; r -= direction) {
            if (!isRealAndFree(x, r)) {
                continue;
            }
            for (int j = r - direction; (last - j) * direction <= 0; j -= direction) {
                if (BoardField* field = getField(x, j)) {
                    recordMove(step, ActionMove::ActionMoveFall, field, {x, r});
                    break;
                }
            }
        }
    }
    return step;
}

bool Board::isColumnEmpty(int column, int y0, int y1) const {
    for (int y = y0; y < y1; ++y) {
        if (!isFree(column, y)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<ActionMove> Board::closeColumns(const Area& area, int direction) {
    // Searching from the edge the columns close toward; `limit` is the last column that can be a gap.
    const int edge = direction < 0 ? area.x0 : area.x1 - 1;
    const int limit = direction < 0 ? area.x1 - 2 : area.x0 + 1;
    const int inward = -direction;
    std::unique_ptr<ActionMove> step;
    for (;;) {
        int target = edge;
        while ((limit - target) * inward >= 0 && !isColumnEmpty(target, area.y0, area.y1)) {
            target += inward;
        }
        if ((limit - target) * inward < 0 || area.y0 >= area.y1) {
            return step;
        }
        int runEnd = target;
        while ((limit - (runEnd + inward)) * inward >= 0 && isColumnEmpty(runEnd + inward, area.y0, area.y1)) {
            runEnd += inward;
        }
        const int source = runEnd + inward;
        bool moved = false;
        for (int k = area.y0; k < area.y1; ++k) {
            BoardField* field = getField(source, k);
            if (field && isRealAndFree(target, k)) {
                recordMove(step, ActionMove::ActionMoveShift, field, {target, k});
                moved = true;
            }
        }
        if (!moved) {
            return step;
        }
    }
}

bool Board::findChainOfStars() {
    clearChain();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            BoardField* field = getField(x, y);
            if (field && field->type == FieldTypeStar && getTile(x, y)->type == TileTypeTarget) {
                chain.push_back(field);
            }
        }
    }
    return !chain.empty();
}

bool Board::findChainOfRefilledFields() {
    clearChain();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isRealAndFree(x, y)) {
                chain.push_back(placeNewField(getRandomFieldType(), x, y));
            }
        }
    }
    return !chain.empty();
}

FieldType Board::getRandomFieldType() const {
    const std::vector<FieldType>& kinds = boardData->fieldTypes;
    if (std::none_of(kinds.begin(), kinds.end(), isField)) {
        // A level without ordinary kinds has nothing to refill with; the level reader refuses such levels.
        return FieldType1;
    }
    auto type = static_cast<FieldType>(0);
    while (!isField(type)) {
        type = kinds[Misc::getNextInt(0, static_cast<int>(kinds.size()))];
    }
    return type;
}

} // namespace trove
