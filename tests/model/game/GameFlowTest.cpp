/*
 * Follows a player through whole levels and worlds: going on, skipping, restarting, being refused
 * a level and shutting down. The tests use tiny levels that one tap can finish, then compare the
 * journal of callbacks with the state kept by the player, the worlds and the stores. Most empty
 * the journal just before the step of interest, so the expected string covers that step alone.
 */
#include "GameFixture.h"
#include "model/level/Level.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"

#include <algorithm>

namespace trove {
namespace {

using GameFlow = GameTest;

// A single group of two: one tap at 0,0 clears the board and ends the level.
const LevelSketch pair{.rows = {"1 1"}};

// The tap finishes level 3 of 4, so going on makes level 4 the current, last and highest open
// level, while the highest finished one stays 3.
TEST_F(GameFlow, NextLevelOpensAndStartsTheFollowingLevel) {
    start({pair, pair, pair, pair});
    game.setCurrentLevel(3);
    ASSERT_TRUE(game.playLevel(3));
    game.touchDown(0, 0);
    (void)journal.take();

    game.nextLevel();
    EXPECT_EQ(journal.take(), "loaded player started next player started");
    EXPECT_EQ(player().getCurrentLevelId(), 4);
    EXPECT_EQ(world().getMaxLevel(), 4);
    EXPECT_EQ(world().getLastLevel(), 4);
    EXPECT_EQ(world().getMaxLevelFinished(), 3);
    EXPECT_FALSE(game.levelEnded);
}

TEST_F(GameFlow, GoingOnFromTheLastLevelUnlocksTheNextWorldOnce) {
    start({pair, pair}, {pair});
    World& first = world();
    World& second = *game.getWorldsManager()->getWorld(2);
    ASSERT_FALSE(second.isUnlocked());
    game.setCurrentLevel(2);
    ASSERT_TRUE(game.playLevel(2));
    (void)journal.take();

    // Level 2 is the last of world 1, so moving past it opens world 2 and makes it current at its
    // level 1. No new level is started yet, which is why levelEnded stays true.
    game.skipLevel();
    EXPECT_EQ(journal.take(), "worldUnlocked2 worldChanged worldFinished1");
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isUnlocked());
    EXPECT_TRUE(second.isUnlockedNew());
    EXPECT_EQ(player().currentWorldId, 2);
    EXPECT_EQ(player().getCurrentLevelId(), 1);
    EXPECT_TRUE(game.levelEnded);
    // Nothing is left unsaved after a world is unlocked.
    EXPECT_FALSE(Storage::getInstance()->isChanged());

    // Back in the finished world, going on from its end again only moves to the next world.
    game.playWorld(1);
    ASSERT_TRUE(game.playLevel(2));
    (void)journal.take();
    game.nextLevel();
    // Compared with the first time, worldUnlocked2 is missing, because world 2 is already open.
    EXPECT_EQ(journal.take(), "worldChanged worldFinished1");
    EXPECT_EQ(player().currentWorldId, 2);
}

TEST_F(GameFlow, RestartingPutsTheLevelBackWithoutSaving) {
    play({.rows = {"1 1 2 2 3 3"}, .goals = {"0"}});
    const auto start = fields();
    game.touchDown(0, 0);
    // The second tap hits the 2s, which have closed up to the left after the 1s went; the 3s
    // remain, so the level is still running when it is restarted.
    game.touchDown(0, 0);
    (void)journal.take();
    game.restartLevel();
    EXPECT_EQ(journal.take(), "restarted player started");
    EXPECT_EQ(fields(), start);
    EXPECT_EQ(player().levelPoints, 0);
    EXPECT_EQ(player().currentMoves, 0);
    EXPECT_FALSE(game.isUndo());

    game.restartLevelNew();
    EXPECT_EQ(journal.take(), "restartedNew player started");
    EXPECT_EQ(fields(), start);
}

TEST_F(GameFlow, ALevelOutsideTheWorldOrARefusedFileChangesNothing) {
    start({pair, pair});
    // The file is replaced after the game has loaded and is refused when level 2 is asked for. It
    // stops after its fifth line, hence the 5 in the expected error.
    sandbox.putAsset("levels/world_1/level_2.txt", "broken\n0\n0\n0\n3\n");
    ASSERT_TRUE(game.playLevel(1));
    Board* before = game.getBoard();
    (void)journal.take();
    sandbox.errors.clear();

    EXPECT_FALSE(game.playLevel(0));
    EXPECT_FALSE(game.playLevel(3));
    EXPECT_FALSE(game.playLevel(2));
    EXPECT_EQ(journal.take(), "");
    // The same pointer shows that the running board was kept and not rebuilt.
    EXPECT_EQ(game.getBoard(), before);
    EXPECT_EQ(player().getCurrentLevelId(), 1);
    EXPECT_EQ(game.getMissions().size(), 0u);
    EXPECT_EQ(world().currentLevel->levelId, 1);
    // The log is searched for this one line, so other messages do not upset the test.
    EXPECT_TRUE(std::any_of(sandbox.errors.begin(), sandbox.errors.end(), [](const std::string& line) {
        return line.find("level_2.txt:5: the file ends before the height") != std::string::npos;
    }));

    // The level that was running goes on.
    game.touchDown(0, 0);
    EXPECT_TRUE(game.levelEnded);
}

// Levels 1 and 2 share the goal but not the fields, so only the goals count. The first level has
// nothing to compare with and reports a change, as does level 3 when it is replayed after
// clearPlayData.
TEST_F(GameFlow, MissionsChangedTellsWhetherTheGoalsDifferFromTheLevelBefore) {
    start({{.rows = {"1 1"}, .goals = {"0"}}, {.rows = {"2 2"}, .goals = {"0"}}, pair});
    ASSERT_TRUE(game.playLevel(1));
    EXPECT_TRUE(game.missionsChanged);
    ASSERT_TRUE(game.playLevel(2));
    EXPECT_FALSE(game.missionsChanged);
    ASSERT_TRUE(game.playLevel(3));
    EXPECT_TRUE(game.missionsChanged);
    game.clearPlayData();
    ASSERT_TRUE(game.playLevel(3));
    EXPECT_TRUE(game.missionsChanged);
}

TEST_F(GameFlow, TheColourBlindSettingIsStoredButNotSaved) {
    start({pair});
    EXPECT_FALSE(game.isBlindModeEnabled());
    game.setBlindModeEnabled(true);
    EXPECT_TRUE(game.isBlindModeEnabled());
    EXPECT_TRUE(StorageConfig::getInstance()->isBlindModeEnabled());
    EXPECT_TRUE(StorageConfig::getInstance()->isChanged());
}

TEST_F(GameFlow, AStoredCurrentLevelOutsideTheOpenLevelsFallsBackIntoThem) {
    // Both values are set before start, so the game meets them while loading. The world has three
    // levels, yet the current one falls back to 2: the limit is what is open, not what exists.
    Storage::getInstance()->setIntegerForKey("plCL_1_1", 2000000000);
    Storage::getInstance()->setIntegerForKey("wWML_1_1", 2);
    start({pair, pair, pair});
    EXPECT_EQ(player().getCurrentLevelId(), 2);
    EXPECT_TRUE(game.playLevel(player().getCurrentLevelId()));
}

TEST_F(GameFlow, TermMayRunTwice) {
    start({pair});
    game.term();
    game.term();
    EXPECT_EQ(game.getPlayer(), nullptr);
}

} // namespace
} // namespace trove
