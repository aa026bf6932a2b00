/*
 * Feeds damaged progress files to the game's stores and checks that what comes out is in range.
 * playedProgress builds a good file, which tests cut short, scatter with random bytes or fill with
 * odd numbers; loadAndCheck then loads the result through the stores, the player, the powerups,
 * the worlds and the notices. Both helpers work in the writable folder, so a test creates its
 * Sandbox before calling them.
 */
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "model/store/StoreKeys.h"
#include "platform/Files.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <string>

namespace trove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Levels in every PlainWorld, and so the upper bound for the level numbers checked after loading.
constexpr int kLevels = 20;

// A world with nothing but an id and a count of levels, enough for the sums over stars and levels
// to run without the real catalogue.
class PlainWorld final : public World {
public:
    explicit PlainWorld(WorldId id) : World(1, 50, SkinPirates, ArtefactNone, false) {
        worldId = id;
        for (int level = 1; level <= kLevels; ++level)
            addLevelPath("level.txt");
    }
};

/// A progress file as a player's game leaves it after some play.
std::string playedProgress() {
    resetStores();
    Storage& store = *Storage::getInstance();
    store.load();
    for (WorldId id = 1; id <= 3; ++id) {
        store.setBoolForKey(storeKey("wWU", 1, id), true);
        store.setIntegerForKey(storeKey("wWML", 1, id), 9);
        store.setIntegerForKey(storeKey("wWMLF", 1, id), 8);
        store.setIntegerForKey(storeKey("wWLL", 1, id), 9);
        // Stars stay between 1 and 3: levels 1 to 8 get 2, 3, 1, 2, 3, 1, 2, 3.
        for (int level = 1; level <= 8; ++level)
            store.setIntegerForKey(storeKey("lLS", id, level), 1 + level % 3);
    }
    store.setIntegerForKey(storeKey("plCW", 1), 3);
    store.setIntegerForKey(storeKey("plCL", 1, 3), 9);
    store.setIntegerForKey(storeKey("plMT", 1), 4000);
    store.setIntegerForKey(storeKey("pPC", 1, 0), 4);
    store.setIntegerForKey(storeKey("pPS", 1, 0), 120);
    store.setBoolForKey("nWU", true);
    store.setIntegerForKey("nWUI", 3);
    static_cast<void>(store.save());
    return *Files::read(store.getPath());
}

/// Everything the game reads of the progress store, which must come out in range.
void loadAndCheck() {
    // Without the reset, values from the round before could hide what this file holds.
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();
    StoragePoints::getInstance()->load();

    Player player(1);
    player.load();
    ASSERT_GE(player.currentWorldId, 1);
    ASSERT_LE(player.currentWorldId, kWorldCount);
    ASSERT_GE(player.getCurrentLevelId(), 1);
    ASSERT_GE(player.lastStars, GameStarsNone);
    ASSERT_LE(player.lastStars, GameStarsThree);
    ASSERT_GE(player.movesTotal, 0);

    PowerupsManager powerups;
    powerups.addDefaultPowerups(1);
    powerups.load();
    for (const auto& powerup : powerups.powerups) {
        ASSERT_GE(powerup->available, 0);
        ASSERT_GE(powerup->chargeLevel, 0);
        ASSERT_LT(powerup->chargeLevel, powerup->chargeThreshold);
        // Charges once from the loaded level, so that the addition also runs on a number that came
        // from the file.
        powerup->chargeValue(powerup->chargeStep);
    }

    WorldsManager worlds;
    for (WorldId id = 1; id <= kWorldCount; ++id)
        worlds.addWorld(std::make_unique<PlainWorld>(id));
    worlds.load();
    // Runs the sums over levels and stars on the loaded numbers before their results are checked.
    worlds.calculateUnlockProgress();
    for (const auto& world : worlds.worlds) {
        ASSERT_GE(world->getMaxLevel(), 1);
        ASSERT_LE(world->getMaxLevel(), kLevels);
        ASSERT_GE(world->getLastLevel(), 1);
        ASSERT_LE(world->getLastLevel(), kLevels);
        ASSERT_GE(world->getStatus(), 0);
        ASSERT_LE(world->getStatus(), 100);
        ASSERT_GE(world->getStars(), 0);
        ASSERT_LE(world->getStars(), world->getTotalStars());
        ASSERT_GE(world->getPoints(), 0);
    }

    NotificationManager notices;
    notices.load();
    // The id matters only while the flag is set; it must then name one of the worlds added above.
    if (notices.newWorldUnlocked) {
        ASSERT_NE(worlds.getWorld(notices.newWorldUnlockedId), nullptr);
    }
}

TEST(MangledStoreFile, NeverCrashesHangsOrLeavesANumberOutOfRange) {
    Sandbox sandbox;
    const std::string whole = playedProgress();
    // A fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        if (round % 3 == 0) {
            // The new length is at most one less than the old, so something is always cut; 0
            // leaves an empty file.
            bytes.resize(random() % bytes.size());
        } else if (round % 3 == 1) {
            // One to five bytes are hit: round 7 has 7 % 5 = 2, so hits 0, 1 and 2 change three
            // bytes, or fewer if two fall on the same place.
            for (int hit = 0; hit <= round % 5; ++hit)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        } else {
            // Numbers the game never writes, in place of some it wrote.
            constexpr const char* kNumbers[] = {"-2147483648", "-1",         "0",           "1",   "3",  "4",  "13",
                                                "99",          "2147483647", "99999999999", "1e9", "-0", " 7 "};
            for (int hit = 0; hit <= round % 7; ++hit) {
                // The search starts at a random offset. Past the last number it finds nothing, and
                // that hit is skipped.
                const auto start = bytes.find("<integer>", random() % bytes.size());
                if (start == std::string::npos)
                    continue;
                // The tag <integer> is 9 characters long. In <integer>4000</integer> with start 0,
                // end is 13, so 13 - 0 - 9 = 4 characters are replaced and the markup around them
                // stays whole.
                const auto end = bytes.find('<', start + 9);
                bytes.replace(start + 9, end - start - 9, kNumbers[random() % std::size(kNumbers)]);
            }
        }
        // Each damaged file is kept aside; a fresh folder keeps the search for a free name short.
        std::filesystem::remove_all(Files::getWritableFolder());
        sandbox.putSave("UserData.dat", bytes);
        loadAndCheck();
        // A failed ASSERT only leaves loadAndCheck, so the loop has to ask. It prints the bytes
        // that failed and stops at the first such round.
        if (HasFatalFailure()) {
            ADD_FAILURE() << "round " << round << ":\n" << bytes;
            return;
        }
        // Adds 1 when no damaged copy was made, that is, when the file could be parsed.
        readable += !Files::exists(Files::getWritableFolder() + "UserData.dat.damaged");
    }
    EXPECT_GT(readable, 500) << "too few damaged files were readable to reach the numbers in them";
}

TEST(MangledStoreFile, IsKeptAsideAndPlayStartsAfresh) {
    Sandbox sandbox;
    const std::string whole = playedProgress();
    // Half the file lacks its closing tags, so it can't be parsed.
    const std::string path = sandbox.putSave("UserData.dat", whole.substr(0, whole.size() / 2));
    sandbox.errors.clear();

    loadAndCheck();
    // Exactly one error is expected, and it names the copy.
    EXPECT_THAT(sandbox.errors, ElementsAre(HasSubstr("UserData.dat.damaged")));
    EXPECT_EQ(Files::read(path + ".damaged"), whole.substr(0, whole.size() / 2));
    Player player(1);
    player.load();
    // The whole file had world 3 as the current one; nothing of that may survive.
    EXPECT_EQ(player.currentWorldId, 1);

    Storage::getInstance()->setIntegerForKey(storeKey("plCW", 1), 2);
    ASSERT_TRUE(Storage::getInstance()->save());
    EXPECT_EQ(Files::read(path + ".damaged"), whole.substr(0, whole.size() / 2)) << "never overwritten";
}

// A number large enough to make the sums of a world loop for ages, or its stars overflow.
TEST(MangledStoreFile, HugeNumbersNeitherHangNorOverflow) {
    Sandbox sandbox;
    // 2147483647 is the largest 32-bit int, so adding even 1 to it overflows, and 99999999999
    // doesn't fit at all. The level 2000000000 stands against worlds of 20 levels.
    sandbox.putSave("UserData.dat", "<plist><dict><key>wWML_1_1</key><integer>2000000000</integer>"
                                    "<key>lLS_1_1</key><integer>2147483647</integer>"
                                    "<key>pPS_1_1</key><integer>2147483647</integer>"
                                    "<key>pPC_1_2</key><integer>99999999999</integer>"
                                    "<key>plCW_1</key><integer>99</integer>"
                                    "<key>nWU</key><true/><key>nWUI</key><integer>77</integer></dict></plist>");
    loadAndCheck();
}

} // namespace
} // namespace trove
