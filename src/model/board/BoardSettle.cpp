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

std::vector<int> cellsOf(const ActionMove& step, int width) {
    std::vector<int> cells;
    for (const auto& path : step.paths) {
        for (const PathPoint& point : path->points) {
            cells.push_back(point.y * width + point.x);
        }
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

bool meet(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            return true;
        }
        a[i] < b[j] ? ++i : ++j;
    }
    return false;
}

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

bool Board::moveRegions() {
    // What each region did, in the order the regions ran.
    enum Kind { Rising, Falling, Straight, Shift };
    struct Piece {
        Kind kind;
        std::unique_ptr<ActionMove> step;
        /// Where the usual grouping puts the piece's paths among those of the pass.
        std::size_t place = 0;
    };
    if (!boardData) {
        return false;
    }
    std::vector<Piece> pieces;
    std::vector<std::unique_ptr<ActionMove>> waves;
    const auto addWaves = [&](Kind kind) {
        for (auto& wave : waves) {
            pieces.push_back({kind, std::move(wave)});
        }
        waves.clear();
    };
    const auto addStraight = [&](std::unique_ptr<ActionMove> step) {
        if (step) {
            pieces.push_back({step->type == ActionMove::ActionMoveFall ? Straight : Shift, std::move(step)});
        }
    };
    for (const auto& region : boardData->regions) {
        const Area area{static_cast<int>(region->x0), static_cast<int>(region->x1), static_cast<int>(region->y0),
                        static_cast<int>(region->y1)};
        switch (region->gravity) {
        case BoardRegion::GravityUp:
            if (cascade) {
                moveUpCascade(waves, area);
                addWaves(Rising);
            } else {
                addStraight(moveUp(area));
            }
            break;
        case BoardRegion::GravityDown:
            if (cascade) {
                moveDownCascade(waves, area);
                addWaves(Falling);
            } else {
                addStraight(moveDown(area));
            }
            break;
        case BoardRegion::GravityLeft:
            addStraight(moveLeft(area));
            break;
        case BoardRegion::GravityRight:
            addStraight(moveRight(area));
            break;
        }
    }
    if (pieces.empty()) {
        return false;
    }

    // The usual grouping: the i-th waves of the rising and the falling regions play together, then the straight falls,
    // then the shifts, merged into one step unless they meet. It reorders what the regions did, which is sound only
    // while no piece is put before an earlier one that it meets; otherwise every piece is a step, in the order made.
    std::vector<std::size_t> rising;
    std::vector<std::size_t> falling;
    std::vector<std::size_t> straight;
    std::vector<std::size_t> shifts;
    std::vector<std::size_t>* const byKind[] = {&rising, &falling, &straight, &shifts};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        byKind[pieces[i].kind]->push_back(i);
    }
    std::size_t place = 0;
    for (std::size_t wave = 0; wave < std::max(rising.size(), falling.size()); ++wave) {
        for (const std::vector<std::size_t>* list : {&rising, &falling}) {
            if (wave < list->size()) {
                pieces[(*list)[wave]].place = place++;
            }
        }
    }
    for (const std::vector<std::size_t>* list : {&straight, &shifts}) {
        for (const std::size_t i : *list) {
            pieces[i].place = place++;
        }
    }
    std::vector<std::vector<int>> cells(pieces.size());
    const auto cellsAt = [&](std::size_t i) -> const std::vector<int>& {
        if (cells[i].empty()) {
            cells[i] = cellsOf(*pieces[i].step, width);
        }
        return cells[i];
    };
    bool inOrder = true;
    for (std::size_t later = 1; later < pieces.size() && inOrder; ++later) {
        for (std::size_t earlier = 0; earlier < later && inOrder; ++earlier) {
            inOrder = pieces[earlier].place < pieces[later].place || !meet(cellsAt(earlier), cellsAt(later));
        }
    }
    if (!inOrder) {
        for (Piece& piece : pieces) {
            currentAction->addMove(std::move(piece.step));
        }
        return true;
    }

    for (std::size_t wave = 0; wave < std::max(rising.size(), falling.size()); ++wave) {
        std::unique_ptr<ActionMove> step;
        for (const std::vector<std::size_t>* list : {&rising, &falling}) {
            if (wave < list->size()) {
                std::unique_ptr<ActionMove>& piece = pieces[(*list)[wave]].step;
                if (step) {
                    step->mergePaths(*piece);
                } else {
                    step = std::move(piece);
                }
            }
        }
        currentAction->addMove(std::move(step));
    }
    const auto mergeAll = [&](const std::vector<std::size_t>& list, ActionMove::ActionMoveType type) {
        std::unique_ptr<ActionMove> step;
        for (const std::size_t i : list) {
            if (!step) {
                step = std::make_unique<ActionMove>(type);
            }
            step->mergePaths(*pieces[i].step);
        }
        return step;
    };
    std::unique_ptr<ActionMove> fall = mergeAll(straight, ActionMove::ActionMoveFall);
    std::unique_ptr<ActionMove> shift = mergeAll(shifts, ActionMove::ActionMoveShift);
    if (fall && shift && meet(cellsOf(*fall, width), cellsOf(*shift, width))) {
        currentAction->addMove(std::move(fall));
        currentAction->addMove(std::move(shift));
    } else if (fall) {
        if (shift) {
            fall->mergePaths(*shift);
        }
        currentAction->addMove(std::move(fall));
    } else if (shift) {
        currentAction->addMove(std::move(shift));
    }
    return true;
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
    FieldType type = static_cast<FieldType>(0);
    while (!isField(type)) {
        type = kinds[Misc::getNextInt(0, static_cast<int>(kinds.size()))];
    }
    return type;
}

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
    if (!isRealAndFree(column, row) || !isFree(column, field.y)) {
        return false;
    }
    to = {column, row};
    return true;
}

} // namespace trove
