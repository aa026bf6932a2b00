/*
 * Builds a level's grid, fills it and brings it back for another try. Loading makes the tiles
 * first, then places fields from the level data, shuffles them if asked and saves the resulting
 * kinds; a restart replays that saved layout, while a new restart fills from the level again. The
 * grid holds raw pointers with a counted hold on each field, so placing, moving and removing must
 * keep three things in step: the cell's pointer, the field's own coordinates and its parity flags.
 */
#include "model/board/Board.h"

#include "model/Misc.h"
#include "model/board/BoardHorizontal.h"
#include "model/board/BoardNormal.h"
#include "model/board/BoardVertical.h"

#include <utility>

namespace trove {

std::unique_ptr<Board> Board::create(BoardType type) {
    // Relies on the cascading types having odd numbers.
    const bool cascade = (type % 2) == 1;
    switch (type) {
    case BoardTypeNormal:
    case BoardTypeNormalCascade:
        return std::make_unique<BoardNormal>(cascade);
    case BoardTypeVertical:
    case BoardTypeVerticalCascade:
        return std::make_unique<BoardVertical>(cascade);
    case BoardTypeHorizontal:
    case BoardTypeHorizontalCascade:
        return std::make_unique<BoardHorizontal>(cascade);
    }
    return nullptr;
}

Board::Board(BoardType type, bool cascade) : boardType(type), cascade(cascade) {}

Board::~Board() {
    // The hint and the actions may hold fields of the grid: all of them let go, in any order.
    clearAll();
}

void Board::addRegions(std::vector<std::unique_ptr<BoardRegion>> presets) {
    for (auto& region : presets) {
        regions.push_back(std::move(region));
    }
}

void Board::resize(std::unique_ptr<BoardData> data) {
    clearAll();
    clearHistory();
    clearFieldsInChain();
    boardData = std::move(data);
    width = boardData ? boardData->width : 0;
    height = boardData ? boardData->height : 0;
    if (width <= 0 || height <= 0 || !boardData->tiles || !boardData->fields) {
        // No cells: the fills find nothing to do and every count stays 0.
        width = height = 0;
    }
    // Width and height must be final here, as both grids are sized from them. Tiles come before
    // the fill because each new field copies its tile's parity.
    initFields();
    initTiles();
    fillFromLevel();
}

void Board::restart() {
    emptyForRestart();
    fillTilesWithSavedFields();
}

void Board::restartNew() {
    emptyForRestart();
    fillFromLevel();
}

void Board::emptyForRestart() {
    clearFields();
    clearHistory();
    clearFieldsInChain();
    initFields();
}

void Board::fillFromLevel() {
    fillTilesWithFields();
    if (randomize) {
        // Shuffling comes before saving, so restart brings back the same shuffled layout.
        randomizeFields();
    }
    saveFields();
}

void Board::clearAll() {
    clearFields();
    tiles.reset();
    clearChain();
}

void Board::clearFields() {
    // The groups refer to fields of the grid, which are about to go.
    chain.clear();
    hintChain.clear();
    if (!fields) {
        return;
    }
    // The array stores plain pointers and would not let go of the fields by itself, so each hold
    // is released before it is dropped.
    for (BoardField* field : *fields) {
        BoardField::release(field);
    }
    fields.reset();
}

void Board::initFields() {
    fields = std::make_unique<Array2d<BoardField*>>(width, height);
}

void Board::initTiles() {
    targetCells.clear();
    tiles = std::make_unique<Array2d<std::unique_ptr<BoardTile>>>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TileType type = boardData->tiles->at(x, y);
            auto tile = std::make_unique<BoardTile>(type, x, y);
            // The parity depends on the grid shape, which supplies it through a virtual call.
            setParity(*tile);
            tiles->at(x, y) = std::move(tile);
            if (type == TileTypeTarget) {
                targetCells.push_back({x, y});
            }
        }
    }
}

void Board::fillTilesWithFields() {
    fieldsLeft = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (boardData->tiles->at(x, y) != TileTypeEmpty && isFree(x, y)) {
                const FieldType type = boardData->fields->at(x, y);
                fieldsLeft += isField(type) ? 1 : 0;
                placeNewField(type, x, y);
            }
        }
    }
    fieldsAtStart = fieldsLeft;
}

// Leaves fieldsAtStart alone: the saved layout has the same number of ordinary fields as the fill
// it was taken from.
void Board::fillTilesWithSavedFields() {
    fieldsLeft = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isReal(x, y) && isFree(x, y)) {
                const FieldType type = savedFields->at(x, y);
                fieldsLeft += isField(type) ? 1 : 0;
                placeNewField(type, x, y);
            }
        }
    }
}

// Swaps each ordinary field, row by row, with one drawn from the whole grid. Other kinds and empty
// cells keep their places, and the counts stay valid because fields only trade cells.
void Board::randomizeFields() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BoardField* p = getField(x, y);
            if (!p || !isField(p->type)) {
                continue;
            }
            int a = 0;
            int b = 0;
            BoardField* q = nullptr;
            // Draws again until the cell holds an ordinary field. The loop can end because the
            // field at (x, y) itself qualifies.
            do {
                a = Misc::getNextInt(0, width);
                b = Misc::getNextInt(0, height);
                q = getField(a, b);
            } while (!q || !isField(q->type));
            if (q == p) {
                continue;
            }
            std::swap(fields->at(x, y), fields->at(a, b));
            // Coordinates and parity belong to the cells, so they are swapped back against the
            // pointers; otherwise a later move would clear the wrong cell.
            std::swap(p->x, q->x);
            std::swap(p->y, q->y);
            std::swap(p->even, q->even);
            std::swap(p->odd, q->odd);
        }
    }
}

void Board::saveFields() {
    savedFields = std::make_unique<Array2d<FieldType>>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const BoardField* field = getField(x, y)) {
                savedFields->at(x, y) = field->type;
            }
        }
    }
}

// The cell must be free: its old pointer is overwritten without a release.
BoardField* Board::placeNewField(FieldType type, int x, int y) {
    auto* field = new BoardField(type, x, y);
    const BoardTile& tile = *getTile(x, y);
    field->even = tile.even;
    field->odd = tile.odd;
    BoardField::retain(field);
    fields->at(x, y) = field;
    return field;
}

void Board::takeOffGrid(BoardField* field) {
    // The cell is cleared first, since the release may end the field's life and its coordinates
    // are needed to find the cell.
    fields->at(field->x, field->y) = nullptr;
    BoardField::release(field);
}

void Board::moveField(BoardField* field, int x, int y) {
    // Uses the old coordinates, so it must run before they are overwritten. The grid's hold goes
    // along with the pointer, which is why nothing is retained or released.
    fields->at(field->x, field->y) = nullptr;
    fields->at(x, y) = field;
    field->x = x;
    field->y = y;
    const BoardTile& tile = *getTile(x, y);
    field->even = tile.even;
    field->odd = tile.odd;
}

bool Board::isFieldValid(int x, int y) const {
    // The bounds test has to come first, because getField indexes the rows unchecked.
    if (!isTileValid(x, y)) {
        return false;
    }
    const BoardField* field = getField(x, y);
    return !field || field->type != FieldTypeStar;
}

int Board::getAnyFieldTypeCount(FieldType type) const {
    int count = 0;
    if (fields) {
        for (const BoardField* field : *fields) {
            count += field && field->type == type ? 1 : 0;
        }
    }
    return count;
}

} // namespace trove
