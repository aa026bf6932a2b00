/*
 * Builds the chain, the list of fields a move will remove, and answers questions about it. The
 * find methods go through findWith, which empties the chain, runs one builder and rejects a result
 * that is too small. For a removal, moveChainToAction then records the fields,
 * calculateFieldsInChain counts their kinds and obsoleteChain takes them off the grid. The search
 * for a possible move at the end leaves the chain alone.
 */
#include "model/board/Board.h"

#include <algorithm>
#include <array>

namespace trove {
namespace {

// The flag is a pointer to member, so one loop can test and clear whichever link it is on. The
// opposite is an index into kLinks: entry 4, up-left, names 7, down-right.
struct LinkStep {
    int dx;
    int dy;
    bool BoardField::*flag;
    int opposite;
};

// Indexed by Board::Link; the opposite of a link is the same link seen from the other cell.
constexpr std::array<LinkStep, 8> kLinks{{
    {-1, 0, &BoardField::dirLeft, 1},
    {1, 0, &BoardField::dirRight, 0},
    {0, -1, &BoardField::dirUp, 3},
    {0, 1, &BoardField::dirDown, 2},
    {-1, -1, &BoardField::dirUpLeft, 7},
    {1, -1, &BoardField::dirUpRight, 6},
    {-1, 1, &BoardField::dirDownLeft, 5},
    {1, 1, &BoardField::dirDownRight, 4},
}};

} // namespace

// An invalid cell leaves the previous chain as it was. A valid one replaces it, and the chain is
// then empty whenever the answer is false.
template <typename Builder>
bool Board::findWith(int x, int y, std::size_t minimum, Builder build) {
    if (!isFieldValid(x, y)) {
        return false;
    }
    clearChain();
    build();
    if (chain.size() < minimum) {
        clearChain();
    }
    return !chain.empty();
}

bool Board::findChain(int x, int y) {
    return findWith(x, y, 2, [&] { createChain(x, y); });
}

bool Board::findChainSingle(int x, int y) {
    return findWith(x, y, 1, [&] {
        if (BoardField* field = getField(x, y)) {
            chain.push_back(field);
        }
    });
}

bool Board::findChainWithType(int x, int y) {
    return findWith(x, y, 1, [&] {
        BoardField* tapped = getField(x, y);
        if (!tapped) {
            return;
        }
        // The tapped field goes first, as isInChainButNotFirst compares with the front; the loop
        // then skips it to avoid a duplicate.
        chain.push_back(tapped);
        for (BoardField* field : *fields) {
            if (field && field != tapped && field->type == tapped->type) {
                chain.push_back(field);
            }
        }
    });
}

bool Board::findChainAround(int x, int y) {
    return findWith(x, y, 2, [&] { createChainAround(x, y); });
}

// Leaves the group in hintChain and the working chain empty, even on success. When no group is
// found, the old hint stays.
bool Board::findChainHint(int x, int y) {
    if (!findChain(x, y)) {
        return false;
    }
    hintChain.assign(chain.begin(), chain.end());
    clearChain();
    return true;
}

// Flood fill with its own stack: a field is marked when pushed, so it is pushed only once, and the
// marked fields are gathered at the end. The chain is therefore in grid order, and its front need
// not be the start cell.
void Board::createChain(int x, int y) {
    // Marks left from the last search would keep fields out of this one.
    resetFields();
    BoardField* start = getField(x, y);
    if (!start) {
        return;
    }
    start->chainMark = 1;
    std::vector<BoardField*> work{start};
    std::array<Link, 6> around{LinkLeft, LinkRight, LinkUp, LinkDown};
    while (!work.empty()) {
        BoardField* r = work.back();
        work.pop_back();
        const std::span<const Link> diagonal = diagonals(r->x, r->y);
        // Slots 4 and 5 are refilled for each cell, so diagonals may give two links at most; with
        // none, the loop stops after the four straight ones.
        std::copy(diagonal.begin(), diagonal.end(), around.begin() + 4);
        for (std::size_t i = 0; i < 4 + diagonal.size(); ++i) {
            const LinkStep& link = kLinks[around[i]];
            if (!(r->*link.flag)) {
                continue;
            }
            const int nx = r->x + link.dx;
            const int ny = r->y + link.dy;
            if (!isTileValid(nx, ny)) {
                r->*link.flag = false;
                continue;
            }
            BoardField* n = getField(nx, ny);
            if (n && n->type == start->type) {
                if (n->chainMark != 1) {
                    n->chainMark = 1;
                    work.push_back(n);
                }
                // The link is settled from both ends, so the neighbour will not look back along
                // it.
                r->*link.flag = false;
                n->*kLinks[link.opposite].flag = false;
            }
        }
    }
    for (BoardField* field : *fields) {
        if (field && field->chainMark == 1) {
            chain.push_back(field);
        }
    }
}

void Board::resetFields() {
    for (BoardField* field : *fields) {
        if (field) {
            field->enableDirs();
            field->chainMark = 0;
        }
    }
}

void Board::addFieldToChain(int x, int y) {
    if (isTileValid(x, y)) {
        if (BoardField* field = getField(x, y)) {
            chain.push_back(field);
        }
    }
}

// The type plays no part here. A centre without neighbours makes a chain of one, which
// findChainAround rejects. The cells must be distinct, as nothing filters duplicates.
void Board::addChainAround(int x, int y, std::span<const PathPoint> around) {
    if (!getField(x, y)) {
        return;
    }
    chain.push_back(getField(x, y));
    for (const PathPoint& cell : around) {
        if (isFieldValid(cell.x, cell.y)) {
            addFieldToChain(cell.x, cell.y);
        }
    }
}

bool Board::isInChain(int x, int y) const {
    if (!isFieldValid(x, y) || !getField(x, y)) {
        return false;
    }
    return std::find(chain.begin(), chain.end(), getField(x, y)) != chain.end();
}

bool Board::isInChainHint(int x, int y) const {
    if (!isFieldValid(x, y) || !getField(x, y)) {
        return false;
    }
    const BoardField* field = getField(x, y);
    return std::any_of(hintChain.begin(), hintChain.end(), [&](const FieldRef& hint) { return hint == field; });
}

bool Board::isInChainButNotFirst(int x, int y) const {
    return isInChain(x, y) && chain.front() != getField(x, y);
}

void Board::obsoleteChain() {
    for (BoardField* field : chain) {
        takeOffGrid(field);
    }
}

// The two lists run in parallel: types 2, 5, 2 in the chain give types {2, 5} and counts {2, 1}.
void Board::calculateFieldsInChain() {
    clearFieldsInChain();
    for (const BoardField* field : chain) {
        const auto known = std::find(lastChainTypes.begin(), lastChainTypes.end(), field->type);
        if (known == lastChainTypes.end()) {
            lastChainTypes.push_back(field->type);
            lastChainCounts.push_back(1);
        } else {
            ++lastChainCounts[known - lastChainTypes.begin()];
        }
    }
}

void Board::clearFieldsInChain() {
    lastChainTypes.clear();
    lastChainCounts.clear();
}

int Board::getChainFieldTypeCount(FieldType type) const {
    const auto known = std::find(lastChainTypes.begin(), lastChainTypes.end(), type);
    return known == lastChainTypes.end() ? 0 : lastChainCounts[known - lastChainTypes.begin()];
}

void Board::moveChainToAction(std::unique_ptr<ActionMove> move) {
    for (BoardField* field : chain) {
        auto path = std::make_unique<Path>(field, field->type);
        path->rotation = field->rotation;
        // A path with a single point stands for a removal; undoMove tells it from a move by that.
        path->addPoint(field->x, field->y);
        move->addPath(std::move(path));
    }
    currentAction->addMove(std::move(move));
}

bool Board::isMovePossible() const {
    if (!fields) {
        return false;
    }
    for (const BoardField* field : *fields) {
        // Note that checkMove takes the row before the column.
        if (field && field->type != FieldTypeStar && checkMove(field->y, field->x, field->type)) {
            return true;
        }
    }
    return false;
}

// One equal neighbour is enough, because findChain asks for a group of two.
bool Board::checkMove(int y, int x, FieldType type) const {
    constexpr std::array<Link, 4> kOrthogonal{LinkUp, LinkRight, LinkDown, LinkLeft};
    const auto holds = [&](Link direction) {
        const int nx = x + kLinks[direction].dx;
        const int ny = y + kLinks[direction].dy;
        return isTileValid(nx, ny) && getField(nx, ny) && getField(nx, ny)->type == type;
    };
    return std::any_of(kOrthogonal.begin(), kOrthogonal.end(), holds) || std::ranges::any_of(diagonals(x, y), holds);
}

} // namespace trove
