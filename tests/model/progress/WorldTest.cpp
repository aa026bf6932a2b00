/*
 * Checks how worlds keep progress in the two stores, open one another by stars and load their
 * level files. The fixture adds worlds to a WorldsManager, while stars are mostly written straight
 * to the store under their raw keys. A world keeps its own sum of stars, so updateStars() has to
 * run after such a write and before calculateUnlockProgress() judges the next world.
 */
#include "model/level/Level.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StoragePoints.h"
#include "model/store/StoreKeys.h"
#include "platform/Log.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace trove {
namespace {

/// A world of `count` levels, "level_1.txt" and on.
class TestWorld final : public World {
public:
    TestWorld(WorldId id, int count, int unlockPercent = 50) : World(1, unlockPercent, SkinRoyal, ArtefactNone, false) {
        // The base constructor takes no id, so it is set here, before anyone calls load().
        worldId = id;
        // Levels are numbered from 1, and the order of adding gives each path its place in the
        // list.
        for (int level = 1; level <= count; ++level)
            addLevelPath(concat("level_", level, ".txt"));
    }
};

constexpr const char* kLevelFile = "square\n0\n0\n0 0 0\n2\n2\n1 1\n1 1\n-\n1 1\n2 2\n0\n1\n0\n0\n0\n0\n0 0 0\n";

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        resetStores();
        progress.load();
        points.load();
    }

    // Adds a world to the manager, which owns it, and loads it from whatever the store holds by
    // then. Values a test wants read at load must therefore be stored before this call. Tests keep
    // the returned reference while they add more worlds.
    World& addWorld(int count, int unlockPercent = 50) {
        // Ids follow the order of adding: the first world gets 0 + 1 = 1, the second 2.
        const auto id = static_cast<WorldId>(manager.worlds.size()) + 1;
        manager.addWorld(std::make_unique<TestWorld>(id, count, unlockPercent));
        manager.worlds.back()->load();
        return *manager.worlds.back();
    }

    /// Stars stored for levels 1 to `levels` of a world, and all of them open.
    void giveStars(World& world, int levels, int stars) {
        // Stars count only for open levels, so the levels are opened along with them.
        world.setMaxLevel(levels);
        for (int level = 1; level <= levels; ++level)
            progress.setIntegerForKey(storeKey("lLS", world.worldId, level), stars);
    }

    Sandbox sandbox;
    Storage& progress = *Storage::getInstance();
    StoragePoints& points = *StoragePoints::getInstance();
    WorldsManager manager;
};

TEST_F(WorldTest, StartsWithOnlyItsFirstLevelOpen) {
    World& world = addWorld(50);
    EXPECT_FALSE(world.isUnlocked());
    EXPECT_EQ(world.getMaxLevel(), 1);
    EXPECT_EQ(world.getLastLevel(), 1);
    EXPECT_EQ(world.getStars() + world.getPoints() + world.getStatus(), 0);
    // Three stars a level: 50 * 3 = 150.
    EXPECT_EQ(world.getTotalStars(), 150);

    world.forceUnlock();
    EXPECT_TRUE(progress.getBoolForKey(storeKey("wWU", 1, 1), false));
    world.finish();
    world.setMaxLevel(4);
    // A second object with the same id shares nothing with the first but the store, so what it
    // loads shows that each setter had written its value there, with no save() needed.
    TestWorld again(1, 50);
    again.load();
    EXPECT_TRUE(again.isUnlocked());
    EXPECT_TRUE(again.isFinished());
    EXPECT_EQ(again.getMaxLevel(), 4);
}

TEST_F(WorldTest, ShowsTheShareUpToTheHighestLevelFinished) {
    struct Case {
        int levels, finished, status;
    };
    // The percentage is cut to a whole number: 29 of 50 is 58, and 1 of 47 is 2.1, so 2. A world
    // without levels counts as complete, where a plain division would be by zero.
    for (const Case& test : {Case{50, 29, 58}, Case{47, 1, 2}, Case{47, 47, 100}, Case{0, 0, 100}, Case{3, 0, 0}}) {
        TestWorld world(1, test.levels);
        world.setMaxLevelFinished(test.finished);
        EXPECT_EQ(world.getStatus(), test.status) << test.finished << " of " << test.levels;
    }
}

TEST_F(WorldTest, SumsTheStarsOfTheOpenLevelsOnlyWhenAskedTo) {
    World& world = addWorld(10);
    giveStars(world, 4, 2);
    progress.setIntegerForKey(storeKey("lLS", 1, 5), 3);
    EXPECT_EQ(world.getStars(), 0) << "the sum is kept until it is updated";
    EXPECT_EQ(world.updateStars(), 8) << "level 5 is not open";

    // Level 2 now has 3 stars: 2 + 3 + 2 + 2 = 9.
    progress.setIntegerForKey(storeKey("lLS", 1, 2), 3);
    EXPECT_EQ(world.updateStars(), 9);
}

TEST_F(WorldTest, KeepsAPointsRecordThatOnlyRises) {
    World& world = addWorld(10);
    world.setMaxLevel(3);
    world.setLevelPoints(3, 500);
    // Lower than the 500 already kept, so it is ignored; the sum below is 500 + 40.
    world.setLevelPoints(3, 300);
    world.setLevelPoints(1, 40);
    EXPECT_EQ(world.getLevelPoints(3), 500);
    EXPECT_EQ(world.updatePoints(), 540);
}

TEST_F(WorldTest, BringsDamagedNumbersBackIntoItsLevels) {
    // Stored before addWorld(), whose load() has to bring them into range: the highest open level
    // down to 5, the last level up to 1, the highest finished up to 0.
    progress.setIntegerForKey(storeKey("wWML", 1, 1), 2'000'000'000);
    progress.setIntegerForKey(storeKey("wWLL", 1, 1), 0);
    progress.setIntegerForKey(storeKey("wWMLF", 1, 1), -5);
    progress.setIntegerForKey(storeKey("lLS", 1, 1), 9);
    progress.setIntegerForKey(storeKey("lLS", 1, 2), -9);
    points.setIntegerForKey(storeKey("lLP", 1, 1), INT_MAX);
    points.setIntegerForKey(storeKey("lLP", 1, 2), INT_MAX);
    points.setIntegerForKey(storeKey("lLP", 1, 3), -70);

    World& world = addWorld(5);
    EXPECT_EQ(world.getMaxLevel(), 5);
    EXPECT_EQ(world.getLastLevel(), 1);
    EXPECT_EQ(world.getMaxLevelFinished(), 0);
    // The 9 counts as the most a level can have, 3, and the -9 as 0.
    EXPECT_EQ(world.getStars(), 3);
    // Two records of INT_MAX would overflow an int, so the sum stops at its limit.
    EXPECT_EQ(world.getPoints(), INT_MAX);
    EXPECT_EQ(world.getLevelPoints(3), 0);
}

TEST_F(WorldTest, UnlocksTheNextWorldAtItsShareOfTheStarsBefore) {
    World& first = addWorld(50);
    // The percentage given to a world sets what the world after it needs. The second needs 50% of
    // the first's 150 stars, 75; the third needs 60% of the second's 141, which is 84.6 and is cut
    // to 84.
    World& second = addWorld(47, 60);
    World& third = addWorld(10);
    first.forceUnlock();

    // 37 * 2 = 74 stars, one short of the 75 needed.
    giveStars(first, 37, 2);
    first.updateStars();
    manager.calculateUnlockProgress();
    EXPECT_FALSE(second.isUnlocked());
    EXPECT_FALSE(manager.newWorldUnlocked);
    EXPECT_EQ(second.requiredStars, 75);
    EXPECT_EQ(second.previousWorldStars, 74);
    EXPECT_FLOAT_EQ(second.unlockProgress, 74.0f / 75.0f);
    EXPECT_TRUE(second.nextToUnlock);
    EXPECT_EQ(third.requiredStars, 84);
    EXPECT_FALSE(third.nextToUnlock);

    // Raises level 1 from 2 stars to 3, which makes the sum exactly 75: reaching the number is
    // enough.
    progress.setIntegerForKey(storeKey("lLS", 1, 1), 3);
    first.updateStars();
    manager.calculateUnlockProgress();
    EXPECT_TRUE(second.isUnlocked());
    EXPECT_EQ(second.unlockProgress, 1.0f);
    EXPECT_TRUE(manager.newWorldUnlocked);
    EXPECT_EQ(manager.newWorldUnlockedId, 2);

    // Each pass sets the flag anew, but the id of the world last opened stays.
    manager.calculateUnlockProgress();
    EXPECT_FALSE(manager.newWorldUnlocked) << "a world is reported once";
    EXPECT_EQ(manager.newWorldUnlockedId, 2);
}

TEST_F(WorldTest, ReportsTheLastOfSeveralWorldsOpenedInOnePass) {
    World& first = addWorld(2);
    World& second = addWorld(2);
    World& third = addWorld(2);
    World& fourth = addWorld(2);
    for (World* world : {&first, &second, &third}) {
        // Two levels with 3 stars give 6, more than the 3 that the next world needs.
        giveStars(*world, 2, 3);
        world->updateStars();
    }
    // Opened before the pass, so the third world's stars have nothing left to open here.
    fourth.unlock();

    manager.calculateUnlockProgress();
    EXPECT_TRUE(second.isUnlocked());
    EXPECT_TRUE(third.isUnlocked()) << "a locked world before can still open the next by its stars";
    EXPECT_TRUE(manager.newWorldUnlocked);
    EXPECT_EQ(manager.newWorldUnlockedId, 3) << "the fourth was open already";
    EXPECT_FALSE(first.isUnlocked()) << "the pass leaves the first world alone";
}

TEST_F(WorldTest, FindsWorldsByIdAndSuccession) {
    World& first = addWorld(1);
    World& second = addWorld(1);
    // Has the id that would come next, but was never added to the manager, so it is neither found
    // nor followed by anything.
    const TestWorld stranger(3, 1);
    EXPECT_EQ(manager.getWorld(2), &second);
    EXPECT_EQ(manager.getWorld(3), nullptr);
    EXPECT_EQ(manager.getNextWorld(&first), &second);
    EXPECT_EQ(manager.getNextWorld(&second), nullptr);
    EXPECT_EQ(manager.getNextWorld(&stranger), nullptr);
}

TEST_F(WorldTest, LoadsALevelByItsPlaceInTheList) {
    World& world = addWorld(3);
    sandbox.putAsset("levels/world_1/level_2.txt", kLevelFile);
    sandbox.putAsset("levels/world_1/level_3.txt", "cut short\n0\n");

    Level* level = world.loadLevel(nullptr, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelId, 2);
    EXPECT_EQ(level->width, 2);
    EXPECT_TRUE(world.isNextLevel());

    // 0 and 4 lie outside the list of three, level 1 has no file, and the file of level 3 ends too
    // early.
    for (const int refused : {0, 1, 3, 4})
        EXPECT_EQ(world.loadLevel(nullptr, refused), nullptr) << refused;
    EXPECT_EQ(world.currentLevel.get(), level) << "a refused level leaves the current one";
}

TEST_F(WorldTest, NamesAtMostOneTutorialLevel) {
    World& world = addWorld(3);
    EXPECT_FALSE(world.isTutorialLevel(1));
    world.addTutorialLevelId(1);
    EXPECT_TRUE(world.isTutorialLevel(1));
    EXPECT_FALSE(world.isTutorialLevel(2));
}

} // namespace
} // namespace trove
