/*
 * Turns rows of characters into playable boards and turns boards and recorded actions back into
 * text, so tests can compare plain strings. Building runs through the level parser, while drawing
 * and describing only read. On top of these sit helpers that tap, undo and check a board, and
 * expectTap chains them into one full round trip.
 */
#include "BoardText.h"

#include <sstream>

namespace trove {
namespace {

struct Cell {
    TileType tile;
    int field;
};

// Splits a character into the two numbers a level stores for a cell. Digits become their value on
// a full tile, so '4' gives kind 4; '.' and 'o' give kind 0, which textBoard clears later.
Cell readCell(char c) {
    switch (c) {
    case '.':
        return {TileTypeFull, 0};
    case '#':
        return {TileTypeEmpty, 0};
    case '*':
        return {TileTypeFull, FieldTypeStar};
    case 'o':
        return {TileTypeTarget, 0};
    case '@':
        return {TileTypeTarget, FieldTypeStar};
    default:
        return {TileTypeFull, c - '0'};
    }
}

// With the blanks gone, the index in a string is the column, and "1 1 2" and "112" mean the same
// row.
std::vector<std::string> compact(const std::vector<std::string>& rows) {
    std::vector<std::string> cells;
    for (const std::string& row : rows) {
        std::string line;
        for (const char c : row) {
            if (c != ' ') {
                line += c;
            }
        }
        cells.push_back(line);
    }
    return cells;
}

} // namespace

// The first row sets the width. Answers null when the parser refuses the rows, for example because
// a later one is shorter.
std::unique_ptr<Board> textBoard(BoardType type, const std::vector<std::string>& rows,
                                 const std::vector<TextRegion>& regions, TextBoardFlags flags) {
    const std::vector<std::string> cells = compact(rows);
    const int height = static_cast<int>(cells.size());
    const int width = height > 0 ? static_cast<int>(cells[0].size()) : 0;
    std::vector<std::string> lines;
    for (const bool tiles : {true, false}) {
        for (const std::string& row : cells) {
            std::string line;
            for (const char c : row) {
                const Cell cell = readCell(c);
                line += std::to_string(tiles ? cell.tile : cell.field) + " ";
            }
            lines.push_back(line);
        }
    }
    auto data = std::make_unique<BoardData>(width, height);
    if (!data->parseTiles(lines, 0) || !data->parseFields(lines, height)) {
        return nullptr;
    }
    for (const TextRegion& region : regions) {
        data->regions.push_back(std::make_unique<BoardRegion>(
            static_cast<float>(region.x0), static_cast<float>(region.x1 < 0 ? width : region.x1),
            static_cast<float>(region.y0), static_cast<float>(region.y1 < 0 ? height : region.y1), region.gravity));
    }
    std::unique_ptr<Board> board = Board::create(type);
    // The flags go in before resize so that they already hold while the grid is being filled.
    board->rescue = flags.rescue;
    board->refill = flags.refill;
    board->randomize = flags.randomize;
    board->resize(std::move(data));
    // A level gives every real cell a field; the cells drawn empty lose theirs.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (cells[y][x] == '.' || cells[y][x] == 'o') {
                BoardField::release(board->fields->at(x, y));
                board->fields->at(x, y) = nullptr;
            }
        }
    }
    return board;
}

std::vector<std::string> drawBoard(const Board& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.height; ++y) {
        std::string row;
        for (int x = 0; x < board.width; ++x) {
            const BoardTile* tile = board.getTile(x, y);
            const BoardField* field = board.getField(x, y);
            char c = '.';
            // The field is looked at before the tile. An ordinary field on a target therefore
            // draws as its digit and hides the target, and a field standing in a hole shows up
            // instead of the '#'.
            if (field) {
                c = field->type == FieldTypeStar ? (tile->type == TileTypeTarget ? '@' : '*')
                                                 : static_cast<char>('0' + field->type);
            } else if (!tile->exists) {
                c = '#';
            } else if (tile->type == TileTypeTarget) {
                c = 'o';
            }
            row += (x > 0 ? " " : "") + std::string(1, c);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> describe(const ActionBoard& action) {
    // Indexed by the step's type, so the names must stay in the order of the ActionMoveType
    // values.
    static const char* const kNames[] = {"chain", "fall", "shift", "powerup", "stars", "refill"};
    std::vector<std::string> lines;
    for (const auto& move : action.moves) {
        std::ostringstream line;
        line << kNames[move->type];
        for (const auto& path : move->paths) {
            line << ' ';
            for (std::size_t i = 0; i < path->points.size(); ++i) {
                line << (i > 0 ? ">" : "") << path->points[i].x << ',' << path->points[i].y;
            }
        }
        lines.push_back(line.str());
    }
    return lines;
}

// Nothing is started when no group is found. On a board with history, currentAction still points
// to the action afterwards, so callers can describe it.
bool tap(Board& board, int x, int y) {
    if (!board.findChain(x, y)) {
        return false;
    }
    board.startAction();
    board.endAction(board.currentAction);
    return true;
}

std::string checkGrid(const Board& board) {
    std::ostringstream problems;
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const BoardField* field = board.getField(x, y);
            const BoardTile* tile = board.getTile(x, y);
            // Compares each field's own position and parity with the cell that holds it; empty
            // cells have nothing to compare. All mismatches are collected, and one of parity alone
            // prints the same coordinates twice.
            if (field && (field->x != x || field->y != y || field->even != tile->even || field->odd != tile->odd)) {
                problems << "field at " << x << ',' << y << " thinks it is at " << field->x << ',' << field->y << "; ";
            }
        }
    }
    return problems.str();
}

} // namespace trove

#include <gtest/gtest.h>

namespace trove {

// Needs an action to undo, since the result is used at once. Steps run backwards because each one
// started from the board its predecessor left.
void undoNewest(Board& board) {
    std::unique_ptr<ActionBoard> action = board.undoStart();
    for (auto move = action->moves.rbegin(); move != action->moves.rend(); ++move) {
        board.undoMove(**move);
    }
    board.undoEnd();
}

// An ASSERT that fails here leaves only this function, so a caller's loop goes on to its next
// case; the trace names the one that failed.
void expectTap(const TapCase& c) {
    SCOPED_TRACE(c.name);
    auto board = textBoard(c.type, c.rows, c.regions, c.flags);
    ASSERT_TRUE(board);
    const std::vector<std::string> start = drawBoard(*board);
    const int left = board->fieldsLeft;
    ASSERT_TRUE(tap(*board, c.tap.x, c.tap.y));
    // The steps are read before the undo, which takes the action off the board.
    EXPECT_EQ(describe(*board->currentAction), c.steps);
    EXPECT_EQ(drawBoard(*board), c.after);
    EXPECT_EQ(checkGrid(*board), "");
    undoNewest(*board);
    EXPECT_EQ(drawBoard(*board), start);
    EXPECT_EQ(board->fieldsLeft, left);
    EXPECT_EQ(checkGrid(*board), "");
}

} // namespace trove
