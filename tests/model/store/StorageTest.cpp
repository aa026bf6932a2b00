/*
 * Checks how the stores load, answer, change and save their entries. The stores are single shared
 * objects, so each test first resets them and works on the files of its own sandbox. A store must
 * have looked for its file before it may save, and it then writes only if an entry differs from
 * what it held.
 */
#include "model/store/Storage.h"

#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "model/store/StoreKeys.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace trove {
namespace {

class StorageTest : public testing::Test {
protected:
    StorageTest() { resetStores(); }

    Sandbox sandbox;
    Storage& progress = *Storage::getInstance();
    StorageConfig& config = *StorageConfig::getInstance();
};

TEST_F(StorageTest, FirstRunAnswersEveryDefault) {
    progress.load();
    config.load();
    // Tells whether a file was read, not whether load() was called.
    EXPECT_FALSE(progress.isLoaded());

    EXPECT_TRUE(config.isPrivacyActive());
    EXPECT_TRUE(config.isSoundEnabled());
    EXPECT_TRUE(config.isMusicEnabled());
    EXPECT_EQ(config.getLastGameMusicId(), -1);
    EXPECT_FALSE(config.isBlindModeEnabled());
    EXPECT_FALSE(config.isZoomingEnabled());
    EXPECT_TRUE(config.isVeryFirstTime());
    EXPECT_EQ(config.gotPowerup(2), 0);
    EXPECT_EQ(progress.getIntegerForKey(storeKey("plCW", 1), 1), 1);
    // Asking with a default does not add an entry.
    EXPECT_FALSE(progress.isChanged());
}

TEST_F(StorageTest, KeysJoinTheirNumbersWithUnderscores) {
    EXPECT_EQ(storeKey("lLS", 3, 12), "lLS_3_12");
    EXPECT_EQ(storeKey("wWML", 1, 3), "wWML_1_3");
    EXPECT_EQ(storeKey("plCW", 1), "plCW_1");
    EXPECT_EQ(storeKey("nWU"), "nWU");
}

TEST_F(StorageTest, ChangesOnlyWhenAValueDiffers) {
    config.load();
    config.setSoundEnabled(true);
    EXPECT_TRUE(config.isChanged()) << "an absent key set to its default is a new entry";
    ASSERT_TRUE(config.save());
    EXPECT_FALSE(config.isChanged());

    config.setSoundEnabled(true);
    config.setLastGameMusicId(-1);
    EXPECT_TRUE(config.isChanged()) << "music id was absent";
    ASSERT_TRUE(config.save());
    // Both keys now exist with these very values, so setting them again is no change.
    config.setSoundEnabled(true);
    config.setLastGameMusicId(-1);
    EXPECT_FALSE(config.isChanged());
}

TEST_F(StorageTest, WritesTheWholeStoreOnlyWhenChanged) {
    progress.load();
    progress.setIntegerForKey("a", 1);
    progress.setBoolForKey("b", true);
    ASSERT_TRUE(progress.save());
    const std::string path = Files::getWritableFolder() + "UserData.dat";
    ASSERT_EQ(progress.getPath(), path);

    progress.setIntegerForKey("a", 2);
    ASSERT_TRUE(progress.save());
    // Forgets what is in memory, so the values below can only come from the file.
    resetStores();
    progress.load();
    EXPECT_TRUE(progress.isLoaded());
    EXPECT_EQ(progress.getIntegerForKey("a", 0), 2);
    EXPECT_TRUE(progress.getBoolForKey("b", false));

    // With the file gone, a write would show by bringing it back. save() still answers true, since
    // having nothing to write is no failure.
    std::remove(path.c_str());
    ASSERT_TRUE(progress.save());
    EXPECT_FALSE(Files::exists(path)) << "nothing changed, so nothing is written";
}

TEST_F(StorageTest, LoadsOnceAndNeverDropsWhatChangedSince) {
    sandbox.putSave("UserData2.dat", "<plist><dict><key>lLP_1_1</key><integer>40</integer></dict></plist>");
    StoragePoints& points = *StoragePoints::getInstance();
    points.load();
    points.setIntegerForKey("lLP_1_1", 90);
    // A second load that read the file again would bring back its 40 and lose the 90.
    points.load();
    EXPECT_EQ(points.getIntegerForKey("lLP_1_1", 0), 90);
}

TEST_F(StorageTest, NeverWritesBeforeItHasLookedForItsFile) {
    const std::string path =
        sandbox.putSave("UserData.dat", "<plist><dict><key>plCW_1</key><integer>4</integer></dict></plist>");
    // Set before load(), so it gives way to the 4 in the file.
    progress.setIntegerForKey("plCW_1", 2);
    // Writing now would replace the player's file with a store that knows only this one entry.
    EXPECT_FALSE(progress.save());
    progress.load();
    EXPECT_EQ(progress.getIntegerForKey("plCW_1", 1), 4);
    EXPECT_EQ(Files::read(path)->find("<integer>2<"), std::string::npos);
}

TEST_F(StorageTest, ReadsEntriesOfAnotherKindSafely) {
    // The first three entries have a kind or size their readers do not expect: a text as a flag, a
    // real far beyond int, and an integer 7 for cGP_0. The integer 0 for cM is still accepted as
    // false.
    sandbox.putSave("UserConfig.dat", "<plist><dict><key>cS</key><string>yes</string>"
                                      "<key>cMG</key><real>1e300</real><key>cGP_0</key><integer>7</integer>"
                                      "<key>cM</key><integer>0</integer></dict></plist>");
    config.load();
    // A text is not read as a flag, so the default answers.
    EXPECT_TRUE(config.isSoundEnabled());
    // Converting 1e300 straight to int is undefined in C++, so the value is held at the limit.
    EXPECT_EQ(config.getLastGameMusicId(), INT_MAX);
    EXPECT_EQ(config.gotPowerup(0), 0);
    EXPECT_FALSE(config.isMusicEnabled());

    config.setSoundEnabled(true);
    EXPECT_TRUE(config.isChanged()) << "a text is not the flag it replaces";
}

} // namespace
} // namespace trove
