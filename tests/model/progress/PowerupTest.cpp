/*
 * Checks how powerups earn, undo, spend and store their uses, through PowerupsManager and the
 * Storage it shares with the fixture. Each test begins with emptied stores that are loaded before
 * the powerups are, so the hammer starts with 3 uses and no charge. The tests then drive a powerup
 * directly, or write its raw keys and load again.
 */
#include "model/progress/PowerupsManager.h"
#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace trove {
namespace {

class PowerupTest : public testing::Test {
protected:
    PowerupTest() {
        resetStores();
        store.load();
        powerups.addDefaultPowerups(1);
        powerups.load();
        hammer = powerups.getPowerup(PowerupHammer);
    }

    // Declared first, so it is built before the stores are fetched and taken down after the
    // manager.
    Sandbox sandbox;
    Storage& store = *Storage::getInstance();
    PowerupsManager powerups;
    Powerup* hammer = nullptr;
};

TEST_F(PowerupTest, AFirstStartGivesEachItsStartingUses) {
    ASSERT_EQ(powerups.powerups.size(), 3u);
    for (const auto& [type, uses, threshold] :
         {std::tuple{PowerupHammer, 3, 300.0f}, std::tuple{PowerupWand, 1, 1000.0f},
          std::tuple{PowerupBomb, 2, 650.0f}}) {
        const Powerup& powerup = *powerups.getPowerup(type);
        EXPECT_EQ(powerup.available, uses);
        EXPECT_EQ(powerup.chargeLevel, 0);
        EXPECT_EQ(powerup.chargeThreshold, threshold);
        EXPECT_EQ(powerup.chargeStep, 1);
    }
    EXPECT_EQ(powerups.powerups[1]->type, PowerupWand);
}

TEST_F(PowerupTest, AFullChargeEarnsAUseThatUndoTakesBack) {
    // One short of the threshold of 300: 299 + 1 fills it, so uses go from 3 to 4 and the charge
    // starts again at 0.
    hammer->chargeLevel = 299;
    hammer->chargeValue(1);
    EXPECT_EQ(hammer->available, 4);
    EXPECT_EQ(hammer->chargeLevel, 0);
    EXPECT_TRUE(hammer->achieved);

    powerups.undoCharge();
    EXPECT_EQ(hammer->available, 3);
    EXPECT_EQ(hammer->chargeLevel, 299);
    powerups.undoCharge();
    EXPECT_EQ(hammer->chargeLevel, 299) << "nothing left to take back";
}

TEST_F(PowerupTest, UndoAfterTheEarnedUseWasSpentOnlyWindsTheChargeBack) {
    hammer->chargeLevel = 299;
    hammer->chargeValue(1);
    ASSERT_TRUE(hammer->activate());
    // Spends the 3 starting uses and the earned one, until use() refuses.
    while (hammer->use()) {
    }
    EXPECT_EQ(hammer->available, 0);
    // The earned use is already gone, so the count has to stay at 0 instead of dropping to -1.
    hammer->undoCharge();
    EXPECT_EQ(hammer->available, 0);
    EXPECT_EQ(hammer->chargeLevel, 299);
}

TEST_F(PowerupTest, ALargeChargeEarnsSeveralUses) {
    // 750 is 2 * 300 + 150: two uses on top of the 3, and 150 left as charge.
    hammer->chargeValue(750);
    EXPECT_EQ(hammer->available, 5);
    EXPECT_EQ(hammer->chargeLevel, 150);
}

TEST_F(PowerupTest, ArmsAndSpendsOnlyWhatItHas) {
    Powerup& wand = *powerups.getPowerup(PowerupWand);
    EXPECT_FALSE(wand.use()) << "not armed";
    EXPECT_EQ(wand.available, 1);
    EXPECT_TRUE(wand.activate());
    EXPECT_FALSE(wand.activate());
    EXPECT_EQ(powerups.getActivePowerup(), &wand);
    EXPECT_TRUE(wand.use());
    EXPECT_TRUE(wand.active) << "the game disarms it";
    EXPECT_TRUE(wand.deactivate());
    EXPECT_FALSE(wand.deactivate());
    EXPECT_FALSE(wand.activate()) << "no use left";
    EXPECT_EQ(powerups.getActivePowerup(), nullptr);
}

TEST_F(PowerupTest, KeepsCountsAndWholeChargesInTheStore) {
    hammer->available = 5;
    // The fraction is cut, not rounded: 300 would come back as a full charge that earned no use.
    hammer->chargeLevel = 299.7f;
    powerups.save();
    EXPECT_EQ(store.getIntegerForKey(storeKey("pPC", 1, 0), 0), 5);
    EXPECT_EQ(store.getIntegerForKey(storeKey("pPS", 1, 0), 0), 299);

    PowerupsManager again;
    again.addDefaultPowerups(1);
    again.load();
    EXPECT_EQ(again.getPowerup(PowerupHammer)->chargeLevel, 299);
    EXPECT_EQ(again.getPowerup(PowerupHammer)->available, 5);
}

TEST_F(PowerupTest, BringsDamagedCountsAndChargesBackIntoRange) {
    // The last number of the key picks the powerup: 0 is the hammer, 1 the wand.
    store.setIntegerForKey(storeKey("pPC", 1, 0), -4);
    store.setIntegerForKey(storeKey("pPS", 1, 0), -20);
    store.setIntegerForKey(storeKey("pPC", 1, 1), INT_MAX);
    // Past the wand's threshold of 1000, so the charge loads as 0.
    store.setIntegerForKey(storeKey("pPS", 1, 1), 5000);
    powerups.load();
    EXPECT_EQ(hammer->available, 0);
    EXPECT_EQ(hammer->chargeLevel, 0);

    Powerup& wand = *powerups.getPowerup(PowerupWand);
    EXPECT_EQ(wand.chargeLevel, 0);
    // Worth a million uses at 1000 each, which would overflow a count still at INT_MAX.
    wand.chargeValue(1e9f);
    EXPECT_GT(wand.available, 0) << "earning more never overflows the count";
}

} // namespace
} // namespace trove
