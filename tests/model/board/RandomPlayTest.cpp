/*
 * Plays random moves on random levels for each board type and then undoes them all, comparing the
 * drawing and the count of fields with those noted on the way. After each move it also checks that
 * fields know their cells and that nothing is left in flight. Refill levels have no undo, so for
 * them only the state after each move is checked. One seeded generator drives levels and moves
 * alike.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

#include <random>

namespace trove {
namespace {

// Levels drawn at random: holes, stars and target cells, a few overlapping regions of any gravity.
struct RandomLevel {
    std::vector<std::string> rows;
    std::vector<TextRegion> regions;
    TextBoardFlags flags;
};

// Every choice draws from the shared generator, so one more or one fewer draw changes all the
// levels and moves that follow.
RandomLevel randomLevel(std::mt19937& random) {
    const auto below = [&](int n) { return static_cast<int>(random() % n); };
    RandomLevel level;
    // Sides run from 2 to 9 cells.
    const int width = 2 + below(8);
    const int height = 2 + below(8);
    level.flags.rescue = below(2) == 0;
    level.flags.refill = below(4) == 0;
    level.flags.randomize = below(4) == 0;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const int roll = below(100);
            // The limits add up: 12 in 100 cells are holes, 5 stars, 5 empty targets and 3 stars
            // on targets. The other 75 get one of only three kinds, which makes groups common.
            row += roll < 12   ? '#'
                   : roll < 17 ? '*'
                   : roll < 22 ? 'o'
                   : roll < 25 ? '@'
                               : static_cast<char>('1' + below(3));
        }
        level.rows.push_back(row);
    }
    const int regions = 1 + below(3);
    for (int i = 0; i < regions; ++i) {
        const auto gravity = static_cast<BoardRegion::Gravity>(below(4));
        // The first region covers the whole board; a later one does so half the time and is
        // otherwise a random rectangle over it.
        if (i == 0 || below(2) == 0) {
            level.regions.push_back({gravity});
            continue;
        }
        const int x0 = below(width);
        const int y0 = below(height);
        // The far edge is at least one past the near one and never beyond the board: with width 5
        // and x0 = 3, below(2) gives 0 or 1, so x1 is 4 or 5.
        level.regions.push_back({gravity, x0, x0 + 1 + below(width - x0), y0, y0 + 1 + below(height - y0)});
    }
    return level;
}

int ordinaryFields(const Board& board) {
    int count = 0;
    // Stars are left out because fieldsLeft does not count them either.
    for (int k = FieldType1; k <= FieldType6; ++k) {
        count += board.getAnyFieldTypeCount(static_cast<FieldType>(k));
    }
    return count;
}

// A random tap or powerup on a cell that has something to take; false when none is found.
bool playOne(Board& board, std::mt19937& random) {
    // The limit ends the search on a board with nothing left to take. A false answer can also mean
    // fifty unlucky picks, which merely shortens the round.
    for (int tries = 0; tries < 50; ++tries) {
        const int x = static_cast<int>(random() % board.width);
        const int y = static_cast<int>(random() % board.height);
        const int how = static_cast<int>(random() % 8);
        // Five of eight rolls are ordinary taps and each powerup gets one. Rolls 5 to 7 are cast
        // to powerup values 0 to 2 below, so the finders here must stay in the order of those
        // values.
        if (how < 5    ? board.findChain(x, y)
            : how == 5 ? board.findChainSingle(x, y)
            : how == 6 ? board.findChainWithType(x, y)
                       : board.findChainAround(x, y)) {
            if (how < 5) {
                board.startAction();
            } else {
                board.startPowerupAction(static_cast<PowerupType>(how - 5));
            }
            board.endAction(board.currentAction);
            return true;
        }
    }
    return false;
}

TEST(RandomPlay, UndoingEverythingRestoresTheStart) {
    std::mt19937 random(20261229);
    for (const BoardType type : {BoardTypeNormal, BoardTypeNormalCascade, BoardTypeVertical, BoardTypeVerticalCascade,
                                 BoardTypeHorizontal, BoardTypeHorizontalCascade}) {
        for (int round = 0; round < 300; ++round) {
            const RandomLevel level = randomLevel(random);
            auto board = textBoard(type, level.rows, level.regions, level.flags);
            ASSERT_TRUE(board);
            SCOPED_TRACE(testing::Message() << "type " << type << " round " << round);
            // Entry 0 is the untouched board and each move adds one to both lists, so they stay
            // equally long. The loop's limit of 30 entries allows 29 moves.
            std::vector<std::vector<std::string>> layouts{drawBoard(*board)};
            std::vector<int> left{board->fieldsLeft};
            while (layouts.size() < 30 && playOne(*board, random)) {
                ASSERT_EQ(checkGrid(*board), "");
                ASSERT_EQ(board->actionsInFlight, 0);
                // Only the staggered rows' rising cascade may leave a field in a hole.
                if (type != BoardTypeHorizontalCascade) {
                    for (int y = 0; y < board->height; ++y) {
                        for (int x = 0; x < board->width; ++x) {
                            ASSERT_TRUE(board->getTile(x, y)->exists || !board->getField(x, y));
                        }
                    }
                }
                if (level.flags.refill) {
                    for (int y = 0; y < board->height; ++y) {
                        for (int x = 0; x < board->width; ++x) {
                            // After a refill each real cell must be filled again; holes are
                            // exempt.
                            ASSERT_TRUE(!board->getTile(x, y)->exists || board->getField(x, y));
                        }
                    }
                    ASSERT_FALSE(board->isUndo());
                    // The empty entry serves only as a move count, so that the loop still ends at
                    // 30.
                    layouts.emplace_back();
                    continue;
                }
                ASSERT_EQ(board->fieldsLeft, ordinaryFields(*board));
                layouts.push_back(drawBoard(*board));
                left.push_back(board->fieldsLeft);
            }
            if (level.flags.refill) {
                continue;
            }
            // The last entry shows the board as it stands now. Without it, the back of each list
            // is the state before the newest action, which the first undo must bring back.
            layouts.pop_back();
            left.pop_back();
            while (board->isUndo()) {
                std::unique_ptr<ActionBoard> action = board->undoStart();
                for (auto move = action->moves.rbegin(); move != action->moves.rend(); ++move) {
                    board->undoMove(**move);
                }
                board->undoEnd();
                ASSERT_EQ(drawBoard(*board), layouts.back());
                ASSERT_EQ(board->fieldsLeft, left.back());
                ASSERT_EQ(checkGrid(*board), "");
                layouts.pop_back();
                left.pop_back();
            }
            // Three moves leave four entries, one is dropped above and three undos take the rest.
            // Anything left over would be a move that never reached the history.
            EXPECT_TRUE(layouts.empty());
        }
    }
}

} // namespace
} // namespace trove
