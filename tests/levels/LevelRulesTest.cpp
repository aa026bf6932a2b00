/*
 * Checks the level files as data, without playing them: board size, edges, repeated boards, the
 * contents of the cells and the goals. The test runs once per world id, each time with its own
 * sandbox, stores and Game. The Game serves only to list the world's level files; each file is
 * then read and parsed into a Level of its own.
 */
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/mission/Mission.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace trove {
namespace {

class LevelRules : public testing::TestWithParam<WorldId> {};

TEST_P(LevelRules, BoardsFitAFingerAndShowTheirGoals) {
    Sandbox sandbox;
    resetStores();
    Game game;
    game.preload();
    game.load();
    const World& world = *game.getWorldsManager()->getWorld(GetParam());
    ASSERT_GE(world.levelPaths.size(), 47u);
    // Filled anew for each world, so a repeated board is found within one world, not across two.
    std::set<std::string> layouts;
    for (size_t index = 0; index < world.levelPaths.size(); ++index) {
        const std::string& name = world.levelPaths[index];
        SCOPED_TRACE("world " + std::to_string(world.worldId) + " " + name);
        const auto text = Files::readAsset("levels/world_" + std::to_string(world.worldId) + "/" + name);
        ASSERT_TRUE(text);
        Level level(nullptr, world.worldId, static_cast<int>(index) + 1);
        ASSERT_TRUE(level.parse(*text));
        const BoardData& data = *level.boardData;
        const int type = level.boardType;
        // Relies on the order of the enum: BoardTypeVertical and whatever has a higher value count
        // as staggered, and so get the lower height limit.
        const bool staggered = type >= BoardTypeVertical;
        EXPECT_LE(data.width, type == BoardTypeVertical || type == BoardTypeVerticalCascade ? 9 : 10);
        EXPECT_LE(data.height, staggered ? 12 : 13);

        std::string layout;
        bool top = false, bottom = false, left = false, right = false;
        int stars = 0;
        for (int y = 0; y < data.height; ++y) {
            for (int x = 0; x < data.width; ++x) {
                const TileType tile = data.tiles->rows[y][x];
                const FieldType field = data.fields->rows[y][x];
                // Written before the empty cells are skipped, so that boards with different holes
                // give different layouts.
                layout += std::to_string(tile) + std::to_string(field);
                if (tile == TileTypeEmpty) {
                    continue;
                }
                // Each edge needs at least one cell that isn't empty. On a board 10 wide, a cell
                // at x = 9 sets right.
                top = top || y == 0;
                bottom = bottom || y == data.height - 1;
                left = left || x == 0;
                right = right || x == data.width - 1;
                EXPECT_TRUE(Board::isField(field) || field == FieldTypeStar) << "a cell without a kind at " << x;
                EXPECT_FALSE(field == FieldTypeStar && tile == TileTypeTarget) << "a star starts on a target";
                stars += field == FieldTypeStar ? 1 : 0;
            }
        }
        EXPECT_TRUE(top && bottom && left && right) << "a blank row or column at the edge";
        EXPECT_TRUE(layouts.insert(layout).second) << "the same board as another level";
        if (type == BoardTypeVertical || type == BoardTypeVerticalCascade) {
            const int w = data.width;
            const int h = data.height;
            // Concerns even widths only. With w = 8, a cell in the bottom row at x = 7 needs its
            // neighbour at x = 6 to be there too.
            EXPECT_FALSE(w % 2 == 0 && data.tiles->rows[h - 1][w - 1] != TileTypeEmpty &&
                         data.tiles->rows[h - 1][w - 2] == TileTypeEmpty)
                << "the rim has a gap at the bottom right";
        }

        // The goals are compared in order, so the same missions listed the other way round fail.
        std::vector<MissionType> goals;
        for (const auto& mission : level.missions) {
            goals.push_back(mission->type);
        }
        // Refill is asked first, since those levels have stars as well but need rescue and moves
        // as goals. Of the others, a board with stars adds rescue after clearing, and one without
        // has clearing alone.
        if (level.refill) {
            EXPECT_EQ(goals, (std::vector<MissionType>{MissionRescueType, MissionMovesType}));
            EXPECT_GT(stars, 0);
        } else if (stars > 0) {
            EXPECT_EQ(goals, (std::vector<MissionType>{MissionRemoveAllType, MissionRescueType}));
        } else {
            EXPECT_EQ(goals, std::vector<MissionType>{MissionRemoveAllType});
        }
    }
}

// Range leaves out its end, so the worlds are 1 to 12; a thirteenth is checked only once the end
// is raised. The lambda names the runs, such as World3.
INSTANTIATE_TEST_SUITE_P(EveryWorld, LevelRules, testing::Range(1, 13),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

} // namespace
} // namespace trove
