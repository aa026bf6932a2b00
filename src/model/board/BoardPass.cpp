/*
 * Runs the gravity regions one after the other and adds what moved to the current action as steps.
 * Each result is first kept as a piece, in the order made. The pieces then get places in a grouped
 * order, and pairs that would swap are tested for shared cells. If no such pair shares one, the
 * pieces are merged into fewer steps; otherwise each becomes a step of its own. The answer is
 * false when nothing moved.
 */
#include "model/board/Board.h"

#include <algorithm>

namespace trove {
namespace {

// Numbers a cell as y * width + x, so with width 8 the cell (3, 2) is 19. The list is sorted
// because meet depends on it; repeats do no harm.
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

// Walks both sorted lists once, advancing the one with the smaller value: {3, 19} and {5, 19} meet
// at 19.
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
    // A null step means the region had nothing to move. The step's own type, not the region's
    // gravity, decides between Straight and Shift.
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
    // Indexed by Kind, so both must keep the same order. The rising list holds the waves of all
    // rising regions end to end, and the falling list likewise.
    std::vector<std::size_t>* const byKind[] = {&rising, &falling, &straight, &shifts};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        byKind[pieces[i].kind]->push_back(i);
    }
    std::size_t place = 0;
    // Say two rising waves, one falling wave and one shift were made in that order. Their places
    // are 0, 2, 1 and 3, so the second rising wave and the falling one swap and must not meet.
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
            // A pair that keeps its order passes without a look at its cells, so cell lists are
            // built only for swapped pairs and then reused.
            inOrder = pieces[earlier].place < pieces[later].place || !meet(cellsAt(earlier), cellsAt(later));
        }
    }
    if (!inOrder) {
        // In the order made, each step starts from the grid that its region found.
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
                // The rising wave goes in first, matching the places given above; once one kind
                // has run out, the other's wave stands alone.
                if (step) {
                    step->mergePaths(*piece);
                } else {
                    step = std::move(piece);
                }
            }
        }
        currentAction->addMove(std::move(step));
    }
    // Gives null for an empty list, which the tests below rely on.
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
    // Where both use a cell, the fall has to come as a step before the shift; otherwise they share
    // one step of the fall's type.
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

} // namespace trove
