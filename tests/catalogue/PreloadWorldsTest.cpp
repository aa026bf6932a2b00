/*
 * Follows the game's two starting steps with empty stores: preload() creates the worlds without
 * levels, and load() adds the level lists and the stars needed. The two tests differ in the
 * very-first-time flag, which decides whether world 1 is marked as new.
 */
#include "model/game/Game.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoreKeys.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(PreloadWorlds, BuildsTheTwelveWorldsInOrderWithTheFirstOneNew) {
    const Sandbox sandbox;
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();

    Game game;
    game.preload();
    const WorldsManager& worlds = *game.getWorldsManager();
    ASSERT_EQ(worlds.worlds.size(), static_cast<std::size_t>(kWorldCount));
    for (WorldId id = 1; id <= kWorldCount; ++id) {
        const World& world = *worlds.worlds[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(world.worldId, id);
        EXPECT_EQ(world.isUnlockedNew(), id == 1) << id;
        EXPECT_TRUE(world.levelPaths.empty()) << id;
    }
    EXPECT_TRUE(worlds.worlds[0]->isUnlocked());

    game.load();
    EXPECT_EQ(worlds.worlds[0]->getLevelCount(), 50);
    EXPECT_TRUE(worlds.worlds[0]->isTutorialLevel(1));
    // Half of the 150 stars in world 1's 50 levels, known once the lists are loaded.
    EXPECT_EQ(worlds.getWorld(2)->requiredStars, 75);
    EXPECT_TRUE(worlds.getWorld(2)->nextToUnlock);
}

TEST(PreloadWorlds, MarksNoWorldNewAfterTheVeryFirstRun) {
    const Sandbox sandbox;
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();
    // Set after the configuration is loaded and before preload(), since the mark is already
    // decided when preload() returns.
    StorageConfig::getInstance()->setVeryFirstTime(false);

    Game game;
    game.preload();
    EXPECT_FALSE(game.getWorldsManager()->worlds[0]->isUnlockedNew());
    // The mark must be missing from the store too, not just from the world in memory.
    EXPECT_FALSE(Storage::getInstance()->getBoolForKey(storeKey("wWUN", 1, 1), false));
}

} // namespace
} // namespace trove
