#pragma once

#include "model/board/Board.h"
#include "model/level/Level.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// A level played away from the game, for the level tools: its board built by the model from the level text, the
/// goals judged as the game judges them after a move, with taps, undo and restarts. The generator's random plays and
/// the solver run on it; powerups play no part.
class Playground {
public:
    /// A group a tap can take: a cell of it, its size and its kind.
    struct Group {
        int x = 0;
        int y = 0;
        int size = 0;
        FieldType kind = FieldType1;
    };

    enum class Status { Playing, Won, Lost };

    /// Null, with the reason in `error`, when the model refuses the text. Without `shuffle` a shuffled level keeps
    /// the layout of its file.
    [[nodiscard]] static std::unique_ptr<Playground> load(std::string_view text, std::string& error,
                                                          bool shuffle = true);

    /// Every group on the board, each once, in row order of the cell named for it.
    [[nodiscard]] const std::vector<Group>& groups();
    /// A tap at a cell; false, with nothing changed, when it holds no group.
    bool tap(int x, int y);
    /// Takes the last move back; false when there is none (as on refill levels).
    bool undo();
    /// Back to the start; a shuffled level is shuffled anew.
    void restart();

    /// The result as the game would decide it after the last move.
    [[nodiscard]] Status status() const;
    /// The stars of a win: three for a cleared board, two for one field left, else one.
    [[nodiscard]] int stars() const;
    [[nodiscard]] int moves() const { return moveCount; }
    [[nodiscard]] int fieldsLeft() const { return board->fieldsLeft; }
    [[nodiscard]] int starsLeft() const { return board->getAnyFieldTypeCount(FieldTypeStar); }
    /// How many fields of each kind 1 to 6 stand on the board (index 0 unused).
    [[nodiscard]] std::vector<int> kindCounts() const;
    /// False when some field stands where the level has no cell.
    [[nodiscard]] bool fieldsOnCells() const;
    /// A digest of the layout, to recognise a position met before.
    [[nodiscard]] std::uint64_t layoutHash() const;

    [[nodiscard]] const Board& getBoard() const { return *board; }
    [[nodiscard]] const Level& getLevel() const { return *level; }
    [[nodiscard]] bool isRefill() const { return level->refill; }
    [[nodiscard]] bool isShuffled() const { return level->randomize; }

private:
    Playground() = default;

    std::unique_ptr<Level> level;
    std::unique_ptr<Board> board;
    bool rescue = false;
    int movesLimit = 0;
    int moveCount = 0;
    std::vector<Group> found;
    bool foundValid = false;
};

} // namespace trove
