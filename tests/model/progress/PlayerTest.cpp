/*
 * Covers the player's progress: the current world and level, the points with their multiplier and
 * undo, the running totals, and how all this is saved and loaded. Saving goes through two steps,
 * first from the player into the store and then, with store.save(), into the file; only the second
 * outlives a reset of the stores.
 */
#include "model/progress/Player.h"

#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace trove {
namespace {

class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        resetStores();
        store.load();
    }

    /// The points of each group, played one after another.
    std::vector<int> play(const std::vector<int>& groups) {
        std::vector<int> points;
        for (const int group : groups) {
            player.updatePoints(group);
            points.push_back(player.movePoints);
        }
        return points;
    }

    Sandbox sandbox;
    // The reference is taken before the constructor resets the stores and is used afterwards, so a
    // reset must keep the same Storage object.
    Storage& store = *Storage::getInstance();
    Player player{1};
};

TEST_F(PlayerTest, StartsAFreshStoreInTheFirstLevelOfTheFirstWorld) {
    player.load();
    EXPECT_EQ(player.currentWorldId, 1);
    EXPECT_EQ(player.getCurrentLevelId(), 1);
    EXPECT_EQ(player.movesTotal + player.popsTotal + player.powerupMovesTotal + player.powerupPopsTotal, 0);
    EXPECT_EQ(player.lastStars, GameStarsNone);
}

TEST_F(PlayerTest, RemembersTheCurrentLevelOfEachWorld) {
    // The current level is kept for each player and world: player 1 is at level 7 in world 1 and
    // at level 3 in world 2. World 3 has no entry and therefore starts at level 1.
    store.setIntegerForKey(storeKey("plCL", 1, 1), 7);
    store.setIntegerForKey(storeKey("plCL", 1, 2), 3);
    store.setIntegerForKey(storeKey("lLS", 1, 7), 2);
    player.load();
    EXPECT_EQ(player.getCurrentLevelId(), 7);
    EXPECT_EQ(player.lastStars, GameStarsTwo);

    player.setCurrentWorldId(2);
    EXPECT_EQ(player.getCurrentLevelId(), 3);
    player.setCurrentWorldId(3);
    EXPECT_EQ(player.getCurrentLevelId(), 1);
}

TEST_F(PlayerTest, GrowingGroupsRaiseTheMultiplier) {
    player.resetPoints();
    // The results follow (2 x size + 1) x multiplier. The first group already counts as growing: 5
    // x 2 = 10, then 7 x 3 = 21. The second 3 is no larger than the one before, so the multiplier
    // falls back to 1 and gives 7; the 5 grows again for 11 x 2 = 22.
    EXPECT_EQ(play({2, 3, 3, 5}), (std::vector{10, 21, 7, 22}));
    EXPECT_EQ(player.levelPoints, 60);
    EXPECT_EQ(player.pointsHistory, (std::vector{0, 10, 31, 38, 60}));

    // The history holds the running sum after each move, starting with 0. Undo drops the last
    // entry, 60, and returns to the 38 before it.
    player.undo();
    EXPECT_EQ(player.levelPoints, 38);
    EXPECT_EQ(player.movePoints, 0);
    EXPECT_EQ(player.multiplier, 1);
    EXPECT_EQ(play({2}), std::vector{10}) << "the move after an undo starts a new combo";

    player.resetPoints();
    // A smaller group breaks the combo just as an equal one does: 15 x 2 = 30, then 5 x 1 = 5.
    EXPECT_EQ(play({7, 2}), (std::vector{30, 5}));
    player.resetPoints();
    EXPECT_EQ(play({1, 2}), (std::vector{6, 15})) << "a hammer's single field takes part in the combo";
}

TEST_F(PlayerTest, UndoingEveryMoveReturnsToTheLevelsStart) {
    player.resetPoints();
    static_cast<void>(play({4}));
    player.undo();
    EXPECT_EQ(player.levelPoints, 0);
    EXPECT_EQ(player.pointsHistory, std::vector{0});
    // With no move left to take back, the undo must leave the leading 0 in the history.
    player.undo();
    EXPECT_EQ(player.levelPoints, 0);
    EXPECT_EQ(player.pointsHistory, std::vector{0});
}

TEST_F(PlayerTest, SavesTheTotalsWithTheCurrentLevel) {
    player.load();
    player.setCurrentLevelId(4);
    player.updateMovesTotal(2);
    player.updatePopsTotal(9);
    player.updatePowerupMovesTotal(1);
    player.updatePowerupPopsTotal(5);
    player.saveCurrentLevel();
    // Writing the file clears the changed mark, so the check below sees only what the second
    // saveCurrentLevel() does.
    ASSERT_TRUE(store.save());
    player.saveCurrentLevel();
    EXPECT_FALSE(store.isChanged()) << "nothing differs, so the file need not be written";

    player.setCurrentWorldId(2);
    player.saveCurrentWorld();
    ASSERT_TRUE(store.save());

    // The reset drops what is held in memory, so the new player gets only what was written to the
    // file.
    resetStores();
    store.load();
    Player again(1);
    again.load();
    EXPECT_EQ(again.currentWorldId, 2);
    again.setCurrentWorldId(1);
    EXPECT_EQ(again.getCurrentLevelId(), 4);
    EXPECT_EQ(std::vector({again.movesTotal, again.popsTotal, again.powerupMovesTotal, again.powerupPopsTotal}),
              (std::vector{2, 9, 1, 5}));
}

TEST_F(PlayerTest, BringsDamagedNumbersBackIntoRange) {
    struct Case {
        int world, level, stars, total;
        int expectedWorld, expectedLevel, expectedStars, expectedTotal;
    };
    // A level beyond the world's list is bounded by the world when it is loaded.
    for (const Case& test : {Case{99, 0, 9, -5, 1, 1, 3, 0}, Case{0, -3, -1, INT_MIN, 1, 1, 0, 0},
                             Case{12, 2'000'000'000, 2, INT_MAX, 12, 2'000'000'000, 2, INT_MAX}}) {
        resetStores();
        store.load();
        store.setIntegerForKey(storeKey("plCW", 1), test.world);
        // The level is stored under the corrected world, and the stars under the corrected level.
        // For world 99 that is world 1 and level 1, because each number must be put right before
        // it is used to look up the next.
        store.setIntegerForKey(storeKey("plCL", 1, test.expectedWorld), test.level);
        store.setIntegerForKey(storeKey("lLS", test.expectedWorld, test.expectedLevel), test.stars);
        store.setIntegerForKey(storeKey("plMT", 1), test.total);
        Player damaged(1);
        damaged.load();
        // One more move shows the bounded total at work: -5 is loaded as 0 and becomes 1, while
        // INT_MAX must stay where it is and not overflow.
        damaged.updateMovesTotal(1);
        EXPECT_EQ(damaged.currentWorldId, test.expectedWorld) << test.world;
        EXPECT_EQ(damaged.getCurrentLevelId(), test.expectedLevel) << test.world;
        EXPECT_EQ(damaged.lastStars, test.expectedStars) << test.world;
        // The comparison adds 1 or 0, so the expected value does not overflow either.
        EXPECT_EQ(damaged.movesTotal, test.expectedTotal + (test.expectedTotal < INT_MAX)) << test.world;
    }
}

} // namespace
} // namespace trove
