/*
 * Checks that the property lists the game writes can be read by Python's plistlib, and that the
 * game can read what plistlib writes. Values go from the game's objects into the stores, from
 * there to disk, through the script, and back into the stores and objects.
 */
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trove {
namespace {

// Python checks what the game wrote, then writes the stores anew with its own plistlib.
constexpr const char* kScript = R"(
import plistlib, sys
folder = sys.argv[1]
def load(name):
    with open(folder + name, "rb") as file:
        return plistlib.load(file)
progress, config = load("UserData.dat"), load("UserConfig.dat")
assert progress["plCW_1"] == 4 and type(progress["plCW_1"]) is int, progress
assert progress["pPC_1_0"] == 3 and progress["pPS_1_0"] == 120, progress
assert progress["nWU"] is True and progress["nWUI"] == 4, progress
assert config["cS"] is False and config["cGP_1"] == 2, config
progress.update({"plCW_1": 7, "plCL_1_7": 12, "pPC_1_2": 9, "nWU": False})
config.update({"cM": False, "pppp": False})
for name, values in (("UserData.dat", progress), ("UserConfig.dat", config)):
    with open(folder + name, "wb") as file:
        plistlib.dump(values, file)
)";

TEST(StoreFiles, TravelThroughPythonsPlistlibAndBack) {
    const Sandbox sandbox;
    resetStores();
    Storage& progress = *Storage::getInstance();
    StorageConfig& config = *StorageConfig::getInstance();
    progress.load();
    config.load();

    Player player(1);
    // The values set from here on are those the script asserts, so the two must change together.
    player.setCurrentWorldId(4);
    player.saveCurrentWorld();
    PowerupsManager powerups;
    powerups.addDefaultPowerups(1);
    powerups.load();
    powerups.getPowerup(PowerupHammer)->chargeLevel = 120;
    powerups.save();
    NotificationManager notices;
    notices.enableNewWorldUnlocked(4);
    notices.save();
    config.setSoundEnabled(false);
    config.setGotPowerup(PowerupWand, 2);
    // The objects' own saves come first: this call writes to disk what they have put into the
    // store.
    ASSERT_TRUE(progress.save());
    ASSERT_TRUE(config.save());

    const std::string script = sandbox.putAsset("stores.py", kScript);
    // A failed assert in the script ends Python with a nonzero status, as does a file it can't
    // parse. The folder goes in with its closing slash, since the script adds file names directly
    // to it.
    ASSERT_EQ(std::system(concat("python3 ", script, ' ', Files::getWritableFolder()).c_str()), 0);

    // Drops what the game had in memory, so the loads below bring in Python's files.
    resetStores();
    progress.load();
    config.load();
    // A new Player starts without the world 4 set above; 7 and 12 can only come from the script's
    // update.
    Player again(1);
    again.load();
    EXPECT_EQ(again.currentWorldId, 7);
    EXPECT_EQ(again.getCurrentLevelId(), 12);
    powerups.load();
    EXPECT_EQ(powerups.getPowerup(PowerupBomb)->available, 9);
    EXPECT_EQ(powerups.getPowerup(PowerupHammer)->chargeLevel, 120);
    notices.load();
    EXPECT_FALSE(notices.newWorldUnlocked);
    // The sound setting was written by the game and passed through Python unchanged, while the
    // next two were set by the script.
    EXPECT_FALSE(config.isSoundEnabled());
    EXPECT_FALSE(config.isMusicEnabled());
    EXPECT_FALSE(config.isPrivacyActive());
    EXPECT_EQ(config.gotPowerup(PowerupWand), 2);
}

} // namespace
} // namespace trove
