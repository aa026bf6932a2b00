#pragma once

#include "model/board/Board.h"

#include <memory>
#include <string>
#include <vector>

namespace trove {

/// Boards drawn as text for the tests, one string a row, blanks ignored:
///   1 to 6  a field of that kind          .  a cell without a field
///   *       a star                        #  no cell
///   o       a target cell without a field @  a star on a target cell
struct TextRegion {
    BoardRegion::Gravity gravity{};
    /// Columns x0 to x1 - 1, rows y0 to y1 - 1; -1 for x1 or y1 reaches the far edge.
    int x0 = 0;
    int x1 = -1;
    int y0 = 0;
    int y1 = -1;
};

struct TextBoardFlags {
    bool rescue = false;
    bool refill = false;
    bool randomize = false;
};

/// Builds a board of the type through the level grid's own parsing, with the regions in that order. The cells drawn
/// empty are emptied after the fill, which would have given them fields of kind 0.
std::unique_ptr<Board> textBoard(BoardType type, const std::vector<std::string>& rows,
                                 const std::vector<TextRegion>& regions, TextBoardFlags flags = {});

/// The board's fields drawn back in the same characters.
std::vector<std::string> drawBoard(const Board& board);

/// One line a step, e.g. "fall 0,0>0,2 1,0>1,1" or "chain 2,1 3,1"; points of one path are joined by '>'.
std::vector<std::string> describe(const ActionBoard& action);

/// Taps (x, y) as a player would and hands the action over as the board view does. False when there was no group.
bool tap(Board& board, int x, int y);

/// Undoes the newest action as the game does.
void undoNewest(Board& board);

/// Every field stands where it says, with its cell's parity. Answers what is wrong, or nothing.
std::string checkGrid(const Board& board);

} // namespace trove

namespace trove {

/// A tap on a drawn board and what it should record and leave.
struct TapCase {
    const char* name;
    BoardType type;
    std::vector<std::string> rows;
    std::vector<TextRegion> regions;
    PathPoint tap;
    std::vector<std::string> steps;
    std::vector<std::string> after;
    TextBoardFlags flags = {};
};

/// Plays the tap, compares its steps and the board after it, then undoes it and compares the start.
void expectTap(const TapCase& c);

} // namespace trove
