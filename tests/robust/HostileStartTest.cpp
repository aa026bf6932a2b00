/*
 * Plays the game in a sandbox against a data folder that refuses writes, a disk with no room,
 * stores with damaged contents and a level file that is gone. Each test drives a Playthrough from
 * launch by taps and moves, then looks at the logged errors, the files on disk and the star
 * counts. Two guard objects change what the kernel allows for the length of a block, so what runs
 * inside and after each block matters. Quitting and launching again shows what reached the data
 * folder.
 */
#include "Playthrough.h"
#include "app/controller/GameController.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewTutorial.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace trove {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// While one lives, this process is held to the files' permissions even when it runs as the superuser.
class WithoutOverride {
public:
    WithoutOverride() {
        // Version 3 of this interface takes two data records of 32 bits each, hence the arrays,
        // and pid 0 in the header means the calling thread. If the read fails, dropped stays false
        // and the destructor changes nothing.
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        saved[0] = data[0];
        saved[1] = data[1];
        // Both capabilities sit in the first record: their numbers, 1 and 2, give the mask 2 | 4 =
        // 6. Only the effective set is cleared; the permitted set keeps them, which is what lets
        // the destructor raise them again.
        data[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        dropped = syscall(SYS_capset, &header, data) == 0;
    }
    ~WithoutOverride() {
        if (dropped)
            (void)syscall(SYS_capset, &header, saved);
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    __user_cap_data_struct saved[2]{};
    bool dropped = false;
};

/// While one lives, no file of this process may grow beyond a few bytes: every save meets a full disk.
class FullDisk {
public:
    FullDisk() {
        (void)getrlimit(RLIMIT_FSIZE, &before);
        // By default SIGXFSZ ends the process when a write passes the limit. Once ignored, the
        // write fails with EFBIG instead and the game can log it, so this comes before the limit
        // is lowered.
        ignoring = signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = before;
        // Only the soft limit drops. The hard limit stays, so even an unprivileged process may put
        // the old value back.
        tiny.rlim_cur = 16;
        (void)setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes back first: with the signal's default action restored before it, a write in
    // between could still end the process.
    ~FullDisk() {
        (void)setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, ignoring);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t ignoring = SIG_DFL;
};

// The helpers that use ASSERT macros return void, because a failing one leaves its function with a
// plain return.
class HostileStart : public testing::Test {
protected:
    [[nodiscard]] std::string saves() const { return Files::getWritableFolder(); }

    /// The level after the tutorial, played with its written solution, up to its result.
    void winSecondLevel() {
        ASSERT_TRUE(player.waitForLevel(2));
        player.play(1);
        player.playMoves(player.solution());
        ASSERT_TRUE(player.waitFor(StateDialogLevelFinished));
    }

    /// What a later launch finds in the folder.
    void relaunch() {
        // Reaching the main menu with no tap on the notice shows that the agreement was read back
        // from the stored settings.
        player.quit();
        ASSERT_TRUE(player.launch());
        ASSERT_TRUE(player.waitFor(StateMainMenu, 20)) << "the notice was agreed to before";
    }

    [[nodiscard]] bool logged(const std::string& text) const {
        return std::any_of(player.sandbox.errors.begin(), player.sandbox.errors.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Playthrough player;
};

TEST_F(HostileStart, AReadOnlyDataFolderIsLoggedAndThePlayGoesOnFromWhatItHolds) {
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    ASSERT_TRUE(player.playTutorial());
    player.quit();

    // A save opens a draft beside the old file and renames it over, so the folder's write
    // permission is what counts. Read and execute still let the game find and read the files in
    // it.
    fs::permissions(saves(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        const WithoutOverride bound;
        ASSERT_TRUE(player.launch());
        ASSERT_TRUE(player.waitFor(StateMainMenu, 20)) << "the settings are read";
        ASSERT_TRUE(player.openLevel(2));
        winSecondLevel();
        EXPECT_TRUE(logged("Cannot write " + saves() + "UserData.dat"));
        player.tap(player.find<DialogViewLevelFinished>()->nextItem);
        ASSERT_TRUE(player.waitForLevel(3)) << "the game goes on though nothing is saved";
        player.quit();
    }
    fs::permissions(saves(), fs::perms::owner_all);

    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu, 20));
    EXPECT_EQ(Level::getStarsCount(1, 1), 3) << "the file is as it was";
    // The win of level 2 lived only in the memory of the launch that couldn't save.
    EXPECT_EQ(Level::getStarsCount(1, 2), 0);
    EXPECT_THAT(player.sandbox.errors, Not(Contains(HasSubstr("Cannot read"))));
}

TEST_F(HostileStart, AFullDiskIsLoggedAndWhatFailedIsSavedOnceThereIsRoom) {
    {
        // Set before the first launch, so the very first saves of settings and progress already
        // meet the limit.
        const FullDisk disk;
        ASSERT_TRUE(player.launch());
        ASSERT_TRUE(player.acceptPrivacy());
        ASSERT_TRUE(player.playTutorial()) << "the game is played through a full disk";
        EXPECT_TRUE(logged("Cannot write " + saves() + "UserConfig.dat"));
        EXPECT_TRUE(logged("Cannot write " + saves() + "UserData.dat"));
        EXPECT_FALSE(Files::exists(saves() + "UserData.dat"));
    }
    // This is still the same launch: the tutorial's stars are only in memory, and a save made now
    // has to write them along with those of level 2.
    winSecondLevel();
    relaunch();
    EXPECT_EQ(Level::getStarsCount(1, 1), 3) << "the tutorial, finished while the disk was full, is kept";
    EXPECT_EQ(Level::getStarsCount(1, 2), 3);
    for (const auto& entry : fs::directory_iterator(saves()))
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << "no draft is left behind";
}

TEST_F(HostileStart, DamagedStoresAreLoggedAndKeptAsideAndPlayStartsAfresh) {
    // Cut off inside a closing tag, so it isn't well-formed XML.
    const std::string progress = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                 "\t<key>plCW_1</key>\n\t<integer>3</int";
    // The length is given because the bytes include zeros; without it the string would end after
    // the first eight.
    const std::string config("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Well formed, but nothing in it is within range.
    const std::string points = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                               "\t<key>lLP_1_2</key>\n\t<integer>-99999999999</integer>\n"
                               "\t<key>lLP_1_1</key>\n\t<string>many</string>\n"
                               "\t<key>lLP_99_-4</key>\n\t<true/>\n</dict>\n</plist>\n";
    player.sandbox.putSave("UserData.dat", progress);
    player.sandbox.putSave("UserConfig.dat", config);
    player.sandbox.putSave("UserData2.dat", points);

    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy()) << "with the settings gone the notice is asked again";
    ASSERT_TRUE(player.playTutorial());
    EXPECT_TRUE(logged("Cannot read " + saves() + "UserData.dat"));
    EXPECT_TRUE(logged("Cannot read " + saves() + "UserConfig.dat"));
    EXPECT_EQ(*Files::read(saves() + "UserData.dat.damaged"), progress) << "kept as it was";
    EXPECT_EQ(*Files::read(saves() + "UserConfig.dat.damaged"), config);
    // This store could be parsed, so it stays in place; values out of range don't make a file
    // count as damaged.
    EXPECT_FALSE(Files::exists(saves() + "UserData2.dat.damaged"));
    winSecondLevel();
    relaunch();
    EXPECT_EQ(Level::getStarsCount(1, 2), 3);
}

TEST_F(HostileStart, AMissingLevelFileIsLoggedAndTheNextLevelButtonLeadsToTheChoiceOfWorld) {
    // The name of the second level's file, as the catalogue has it.
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    // The paths count from 0 and the levels from 1, so at(1) belongs to level 2.
    const std::string missing = player.game().getCurrentWorld()->levelPaths.at(1);
    player.quit();

    // The shipped assets, but for that one file.
    const fs::path shipped = Files::getShippedAssetFolder();
    const fs::path mirror = player.sandbox.folder + "assets";
    // A linked folder would show everything in it, so the two folders above the missing file are
    // real ones. The loops below link whatever lies beside them, one depth at a time.
    fs::create_directories(mirror / "levels/world_1");
    // Link targets are made absolute, as a relative one would be looked up from the link's own
    // folder.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(fs::canonical(entry.path()), mirror / entry.path().filename());
    for (const auto& world : fs::directory_iterator(shipped / "levels"))
        if (world.path().filename() != "world_1")
            fs::create_directory_symlink(fs::canonical(world.path()), mirror / "levels" / world.path().filename());
    for (const auto& level : fs::directory_iterator(shipped / "levels/world_1"))
        if (level.path().filename() != missing)
            fs::create_symlink(fs::canonical(level.path()), mirror / "levels/world_1" / level.path().filename());
    player.sandbox.hideShippedAssets();

    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu, 20));
    // The first launch stopped after the notice, so level 1 still opens with the tutorial's
    // dialog.
    ASSERT_TRUE(player.openLevel(1));
    ASSERT_TRUE(player.waitFor(StateDialogTutorialLevelInfo));
    player.tap(player.find<DialogViewTutorialLevelInfo>()->okItem);
    ASSERT_TRUE(player.waitFor(StatePlay));
    (void)player.followHints();
    ASSERT_TRUE(player.waitFor(StateDialogTutorialLevelFinished));
    // This button moves on to level 2, the one whose file was left out.
    player.tap(player.find<DialogViewTutorialLevelFinished>()->okItem);
    player.play(3);
    EXPECT_TRUE(logged("levels/world_1/" + missing + ": the file cannot be read"));
    EXPECT_TRUE(logged("level 2 of world 1 cannot be played"));
    EXPECT_TRUE(player.waitFor(StateChooseWorld)) << "the player chooses again, as from a level that can't be opened";

    player.pressBack();
    EXPECT_TRUE(player.waitFor(StateMainMenu));
    EXPECT_FALSE(player.ended);
}

} // namespace
} // namespace trove
