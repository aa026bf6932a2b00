#include "model/Misc.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace trove {
namespace {

// The ease the level file's title line records, in per cent.
double recordedEase(const std::string& text) {
    const size_t at = text.find(", ease ");
    return at == std::string::npos || at > text.find('\n') ? -1 : std::atof(text.c_str() + at + 7);
}

// One random play from a fresh shuffle: taps on groups, each as likely as the next, until none is left. Won when
// at most two fields stay and every star is out, as the clearing and rescue goals have it.
bool playOnce(Board& board, std::mt19937& random) {
    board.restartNew();
    for (;;) {
        std::vector<std::pair<int, int>> groups;
        std::vector<char> seen(static_cast<size_t>(board.width * board.height), 0);
        for (int y = 0; y < board.height; ++y) {
            for (int x = 0; x < board.width; ++x) {
                if (seen[static_cast<size_t>(y * board.width + x)] || !board.findChain(x, y)) {
                    continue;
                }
                for (const BoardField* field : board.chain) {
                    seen[static_cast<size_t>(field->y * board.width + field->x)] = 1;
                }
                groups.emplace_back(x, y);
            }
        }
        if (groups.empty()) {
            return board.fieldsLeft <= 2 && board.getAnyFieldTypeCount(FieldTypeStar) <= 0;
        }
        const auto [x, y] = groups[std::uniform_int_distribution<size_t>(0, groups.size() - 1)(random)];
        EXPECT_TRUE(board.findChain(x, y));
        board.startAction();
        board.endAction(board.currentAction);
    }
}

TEST(ShuffledLevels, KeepTheirEaseOverFreshShuffles) {
    Sandbox sandbox;
    resetStores();
    Game game;
    game.preload();
    game.load();
    std::mt19937 random(11);
    Misc::seedTwister(11);
    int shuffled = 0;
    for (const auto& world : game.getWorldsManager()->worlds) {
        for (size_t index = 0; index < world->levelPaths.size(); ++index) {
            const std::string path = "levels/world_" + std::to_string(world->worldId) + "/" + world->levelPaths[index];
            const auto text = Files::readAsset(path);
            ASSERT_TRUE(text) << path;
            Level level(nullptr, world->worldId, static_cast<int>(index) + 1);
            ASSERT_TRUE(level.parse(*text)) << path;
            if (!level.randomize) {
                continue;
            }
            ++shuffled;
            const double recorded = recordedEase(*text);
            ASSERT_GT(recorded, 0) << path;
            std::unique_ptr<Board> board = level.createBoard();
            board->rescue = level.doesMissionExist(MissionRescueType);
            board->randomize = true;
            board->resize(std::move(level.boardData));
            constexpr int kPlays = 400;
            int wins = 0;
            for (int play = 0; play < kPlays; ++play) {
                wins += playOnce(*board, random) ? 1 : 0;
            }
            // Fresh shuffles win within half to twice the recorded share, give or take three standard deviations
            // of the plays' own spread.
            const double p = recorded / 100;
            const double expected = p * kPlays;
            const double spread = 3 * std::sqrt(expected * (1 - p));
            EXPECT_GE(wins, expected / 2 - spread) << path << ": " << wins << " wins of " << kPlays;
            EXPECT_LE(wins, expected * 2 + spread) << path << ": " << wins << " wins of " << kPlays;
        }
    }
    EXPECT_GT(shuffled, 40);
}

} // namespace
} // namespace trove
