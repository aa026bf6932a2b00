/*
 * Runs a level on the model's board alone, without the game or a view, so each tap, undo and
 * restart is complete when its call returns. Loading parses the text, copies the goals that matter
 * and hands the cells to the board. The list of groups is kept until a move, an undo or a restart
 * makes it stale, whereas the result is worked out from the board at every call.
 */
#include "Playground.h"

#include "model/mission/MissionMoves.h"

#include <algorithm>

namespace trove {

std::unique_ptr<Playground> Playground::load(std::string_view text, std::string& error, bool shuffle) {
    std::unique_ptr<Playground> play(new Playground);
    play->level = std::make_unique<Level>(nullptr, 1, 1);
    if (!play->level->parse(text)) {
        const auto& fault = play->level->getFault();
        error = fault ? "line " + std::to_string(fault->line) + ": " + fault->reason : "refused";
        return nullptr;
    }
    Level& level = *play->level;
    play->board = level.createBoard();
    play->rescue = level.doesMissionExist(MissionRescueType);
    // Without this mission the limit stays 0, so a refill level depends on it to be playable at
    // all.
    if (const Mission* limit = level.getMission(MissionMovesType)) {
        play->movesLimit = static_cast<const MissionMoves*>(limit)->movesLimit;
    }
    Board& board = *play->board;
    board.rescue = play->rescue;
    board.refill = level.refill;
    board.randomize = level.randomize && shuffle;
    // The level gives its cell data away here; later questions about the layout go to the board.
    board.resize(std::move(level.boardData));
    return play;
}

// A change only marks the list stale and leaves it in place, so a group taken from it stays
// readable after a tap, until the next call here.
const std::vector<Playground::Group>& Playground::groups() {
    if (foundValid) {
        return found;
    }
    found.clear();
    std::vector<char> covered(static_cast<size_t>(board->width * board->height), 0);
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            const BoardField* field = board->getField(x, y);
            char& seen = covered[static_cast<size_t>(y * board->width + x)];
            if (seen || field == nullptr || !Board::isField(field->type)) {
                continue;
            }
            seen = 1;
            if (!board->findChain(x, y)) {
                continue;
            }
            // Marking the whole chain is what lists a group once, under its first cell in row
            // order: cells (2,0) and (2,1) appear as x = 2, y = 0.
            for (const BoardField* member : board->chain) {
                covered[static_cast<size_t>(member->y * board->width + member->x)] = 1;
            }
            found.push_back({x, y, static_cast<int>(board->chain.size()), field->type});
        }
    }
    foundValid = true;
    return found;
}

bool Playground::tap(int x, int y) {
    // The search also fills the board's chain, which the action started next works on, so nothing
    // may search in between.
    if (!board->isTileValid(x, y) || !board->findChain(x, y)) {
        return false;
    }
    board->startAction();
    board->endAction(board->currentAction);
    ++moveCount;
    foundValid = false;
    return true;
}

bool Playground::undo() {
    if (!board->isUndo()) {
        return false;
    }
    std::unique_ptr<ActionBoard> action = board->undoStart();
    // Last step first, since each step began from the layout that the ones before it had left.
    for (auto step = action->moves.rbegin(); step != action->moves.rend(); ++step) {
        board->undoMove(**step);
    }
    --moveCount;
    foundValid = false;
    return true;
}

void Playground::restart() {
    // The flag is off when the level was loaded without shuffling, and the file's layout then
    // comes back.
    if (board->randomize) {
        board->restartNew();
    } else {
        board->restart();
    }
    moveCount = 0;
    foundValid = false;
}

Playground::Status Playground::status() const {
    const bool movePossible = board->isMovePossible();
    if (level->refill) {
        // A rescue goal, then a move limit that is judged while the stars are still out.
        if (starsLeft() <= 0) {
            return Status::Won;
        }
        return movePossible && moveCount < movesLimit ? Status::Playing : Status::Lost;
    }
    if (movePossible) {
        return Status::Playing;
    }
    // Reached only when no move is left. Two remaining fields still win and three lose; a rescue
    // level must also be rid of its stars.
    return fieldsLeft() <= 2 && (!rescue || starsLeft() <= 0) ? Status::Won : Status::Lost;
}

int Playground::stars() const {
    return fieldsLeft() == 0 ? 3 : fieldsLeft() == 1 ? 2 : 1;
}

std::vector<int> Playground::kindCounts() const {
    // Seven entries, so that kinds 1 to 6 serve directly as indexes.
    std::vector<int> counts(7, 0);
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            const BoardField* field = board->getField(x, y);
            if (field != nullptr && Board::isField(field->type)) {
                ++counts[field->type];
            }
        }
    }
    return counts;
}

bool Playground::fieldsOnCells() const {
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            if (board->getField(x, y) != nullptr && !board->isTileFull(x, y)) {
                return false;
            }
        }
    }
    return true;
}

std::uint64_t Playground::layoutHash() const {
    std::uint64_t hash = 1469598103934665603ULL;
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            const BoardField* field = board->getField(x, y);
            // An empty place counts as 0 and a type as one more than its value, which keeps type 0
            // apart from empty. The multiplication makes the order matter, so the same fields in
            // other places normally give another hash.
            hash = (hash ^ static_cast<std::uint64_t>(field == nullptr ? 0 : field->type + 1)) * 1099511628211ULL;
        }
    }
    return hash;
}

} // namespace trove
