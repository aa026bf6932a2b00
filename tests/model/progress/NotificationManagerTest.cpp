/*
 * Checks that notices survive from one run to the next through the store. A test changes a manager
 * or the store, saves, and loads a fresh manager to see what the next run would find.
 */
#include "model/progress/NotificationManager.h"

#include "model/store/Storage.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

class NotificationManagerTest : public testing::Test {
protected:
    // The members are ready before this body runs, so the sandbox is in place when the stores are
    // reset and loaded.
    NotificationManagerTest() {
        resetStores();
        store.load();
    }

    /// What the next run of the game finds.
    NotificationManager reloaded() {
        // Only what reached the store can show up in the new manager; nothing is carried over from
        // the old one.
        NotificationManager next;
        next.load();
        return next;
    }

    Sandbox sandbox;
    Storage& store = *Storage::getInstance();
    NotificationManager notices;
};

TEST_F(NotificationManagerTest, AFirstSaveWritesEveryNoticeOff) {
    notices.load();
    notices.save();
    EXPECT_TRUE(store.isChanged());
    // The default passed is the opposite of the value expected, so the check passes only if the
    // flag was really written.
    EXPECT_FALSE(store.getBoolForKey("nWU", true));
    EXPECT_EQ(store.getIntegerForKey("nWUI", 0), -1);
    for (const char* key : {"nPP", "nPL", "nPC"})
        EXPECT_FALSE(store.getBoolForKey(key, true)) << key;
}

TEST_F(NotificationManagerTest, AWorldsNoticeOutlivesTheRunUntilItIsShown) {
    notices.enableNewWorldUnlocked(5);
    notices.save();
    NotificationManager next = reloaded();
    EXPECT_TRUE(next.newWorldUnlocked);
    EXPECT_EQ(next.newWorldUnlockedId, 5);

    next.dismissNewWorldUnlocked();
    next.save();
    EXPECT_FALSE(reloaded().newWorldUnlocked);
    // Dismissing clears the flag alone, so the id must not be taken as a sign that a notice is
    // waiting.
    EXPECT_EQ(reloaded().newWorldUnlockedId, 5) << "the id stays";
}

TEST_F(NotificationManagerTest, CarriesThePowerupFlagsAsTheyWere) {
    store.setBoolForKey("nPL", true);
    notices.load();
    notices.save();
    EXPECT_TRUE(reloaded().powerupFirstLine);
    EXPECT_FALSE(reloaded().powerupFirstPin);
}

TEST_F(NotificationManagerTest, DropsANoticeForAWorldThatIsNotThere) {
    for (const int world : {0, 13, -1, 2'000'000'000}) {
        // The flag is stored as on each time, so it can only be the id that turns the notice off.
        // The ids 0 and -1 are too low, 13 and two billion too high.
        store.setBoolForKey("nWU", true);
        store.setIntegerForKey("nWUI", world);
        EXPECT_FALSE(reloaded().newWorldUnlocked) << world;
    }
}

} // namespace
} // namespace trove
