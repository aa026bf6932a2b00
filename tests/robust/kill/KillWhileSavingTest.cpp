#include "Playthrough.h"
#include "app/controller/GameController.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewTutorial.h"
#include "engine/Engine.h"
#include "engine/scene/NineSlice.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/store/Storage.h"
#include "model/store/StoragePoints.h"
#include "model/store/StoreKeys.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "screens/loader/ViewStateLoader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace trove {
namespace {

/// What the game tells the test through memory that both processes see.
struct Shared {
    /// A save is between the opening of its draft and the renaming of it over the file.
    std::atomic<int> saving;
    /// Saves begun since the game was started.
    std::atomic<long> saves;
    /// The game has finished the round's levels and saves no more.
    std::atomic<int> done;
};

Shared* shared = nullptr;

bool isDraft(const char* path) {
    return std::string_view(path).ends_with(".new");
}

} // namespace
} // namespace trove

// The linker sends the game's calls here, and names the system's own functions __real_.
// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names for the wrapped calls
extern "C" {

int __real_open(const char* path, int flags, ...);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    if (trove::shared && trove::isDraft(path)) {
        trove::shared->saving = 1;
        ++trove::shared->saves;
    }
    return __real_open(path, flags, mode);
}

int __wrap_rename(const char* from, const char* to) {
    const int result = __real_rename(from, to);
    if (trove::shared && trove::isDraft(from))
        trove::shared->saving = 0;
    return result;
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace trove {
namespace {

namespace fs = std::filesystem;

/// The levels of the first world that a round plays, all of them on the level grid's first page.
constexpr int kLastLevel = 8;
constexpr int kKills = 200;

/// The game's side: plays the first world from where its data folder left off, and writes each level that it has
/// seen finished to the pipe, as "level stars points". It runs until it is killed; it ends by itself only on a
/// fault, with a code that tells which.
[[noreturn]] void play(const std::string& folder, int report) {
    Playthrough player;
    Files::setWritableFolder(folder);
    const auto say = [report](const std::string& line) {
        const std::string text = line + '\n';
        (void)!::write(report, text.data(), text.size());
    };
    say("sandbox " + player.sandbox.folder);
    if (!player.launch())
        _exit(10);
    player.application->getEngine()->setDrawing(false);

    // Through the notice on the first launch of a round; later launches go straight to the main menu.
    const bool started = player.playUntil(
        [&] {
            const auto* loader = player.shownState() == StateLoader ? player.find<ViewStateLoader>() : nullptr;
            if (loader && loader->getPopup() && loader->getPopup()->isVisible())
                player.tap(loader->getItemOk());
            return player.shownState() == StateMainMenu;
        },
        20);
    if (!started)
        _exit(11);

    // Dialogs that come unasked over the board or before the next level: a notice, the rate-me prompt.
    const auto dismiss = [&] {
        for (int presses = 0; presses < 5 && player.shownState() != StatePlay; ++presses) {
            player.pressBack();
            player.play(1);
        }
    };
    // The tutorial keeps no record of its points.
    const auto finished = [&](int level) {
        say(concat(level, " ", static_cast<int>(player.game().getPlayer()->lastStars), " ",
                   level == 1 ? 0 : player.game().getPlayer()->levelPoints));
    };

    int level = player.game().getCurrentWorld()->getMaxLevel();
    if (Level::getStarsCount(1, 1) == 0) {
        if (!player.openLevel(1) || !player.waitFor(StateDialogTutorialLevelInfo))
            _exit(12);
        player.tap(player.find<DialogViewTutorialLevelInfo>()->okItem);
        if (!player.waitFor(StatePlay))
            _exit(13);
        (void)player.followHints();
        if (!player.waitFor(StateDialogTutorialLevelFinished))
            _exit(14);
        finished(1);
        player.tap(player.find<DialogViewTutorialLevelFinished>()->okItem);
        level = 2;
    } else if (level <= kLastLevel && !player.openLevel(level)) {
        _exit(15);
    }
    for (; level <= kLastLevel; ++level) {
        if (!player.playUntil([&] {
                dismiss();
                return player.game().getPlayer()->getCurrentLevelId() == level && player.board() != nullptr;
            }))
            _exit(16);
        player.play(1);
        for (const auto& [x, y] : player.solution()) {
            dismiss();
            player.tapCell(x, y);
            player.play(2);
        }
        if (!player.waitFor(StateDialogLevelFinished))
            _exit(17);
        finished(level);
        if (level < kLastLevel)
            player.tap(player.find<DialogViewLevelFinished>()->nextItem);
    }
    say("done");
    shared->done = 1;
    for (;;)
        pause();
}

struct Finished {
    int stars = 0;
    int points = 0;
};

/// One launch of the game, killed.
struct Kill {
    bool insideSave = false;
    bool roundDone = false;
    /// How the game ended, when it wasn't by the kill.
    std::string fault;
};

class Lane {
public:
    explicit Lane(std::uint32_t seed) : random(seed) {}

    /// Starts the game over the folder and kills it; reads what it finished.
    Kill killOnce(const std::string& folder, std::map<int, Finished>& finished) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return {.fault = "no pipe"};
        shared->saving = 0;
        shared->saves = 0;
        shared->done = 0;
        const pid_t game = fork();
        if (game == 0) {
            ::close(pipeEnds[0]);
            play(folder, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        Kill kill;
        const bool inSave = std::uniform_int_distribution(0, 2)(random) != 0;
        const auto start = std::chrono::steady_clock::now();
        const auto late = [&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(60); };
        int status = 0;
        if (inSave) {
            // The save of that number, some way into it.
            const long target = std::uniform_int_distribution(1, 8)(random);
            const int spins = std::uniform_int_distribution(0, 4000)(random);
            while (!(shared->saves >= target && shared->saving) && !shared->done && !late() &&
                   waitpid(game, &status, WNOHANG) == 0)
                std::this_thread::yield();
            for (std::atomic<int> spin = 0; spin < spins; ++spin)
                ;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 2500)(random)));
        }
        const bool running = waitpid(game, &status, WNOHANG) == 0;
        kill.insideSave = running && shared->saving;
        if (running) {
            ::kill(game, SIGKILL);
            waitpid(game, &status, 0);
        } else {
            kill.fault = WIFEXITED(status) ? concat("the game ended by itself with ", WEXITSTATUS(status))
                                           : concat("the game died of signal ", WTERMSIG(status));
        }

        std::string said;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            said.append(buffer, static_cast<std::size_t>(count));
        ::close(pipeEnds[0]);
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("sandbox ")) {
                std::error_code ignored;
                fs::remove_all(line.substr(8), ignored);
            } else if (line == "done") {
                kill.roundDone = true;
            } else {
                int level = 0;
                Finished result;
                std::istringstream(line) >> level >> result.stars >> result.points;
                Finished& best = finished[level];
                best.stars = std::max(best.stars, result.stars);
                best.points = std::max(best.points, result.points);
            }
        }
        return kill;
    }

private:
    std::mt19937 random;
};

/// What a new launch would find in the folder; empty when all is there.
std::string check(const std::string& folder, const std::map<int, Finished>& finished) {
    // A game killed before its first save has made no folder.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing))
        if (entry.path().string().find(".damaged") != std::string::npos)
            return "a store was found damaged: " + entry.path().string();
    Files::setWritableFolder(folder);
    resetStores();
    Storage& progress = *Storage::getInstance();
    StoragePoints& points = *StoragePoints::getInstance();
    progress.load();
    points.load();
    for (const StorageBase* store : {static_cast<StorageBase*>(&progress), static_cast<StorageBase*>(&points)})
        if (Files::exists(store->getPath()) && !store->isLoaded())
            return store->getFileName() + " can't be read";
    for (const auto& [level, result] : finished) {
        if (const int stars = Level::getStarsCount(1, level); stars < result.stars)
            return concat("level ", level, " was finished with ", result.stars, " stars, the store has ", stars);
        if (const int stored = points.getIntegerForKey(storeKey("lLP", 1, level), 0); stored < result.points)
            return concat("level ", level, " was finished with ", result.points, " points, the store has ", stored);
        if (const int open = progress.getIntegerForKey(storeKey("wWML", 1, 1), 1); level < kLastLevel && open <= level)
            return concat("level ", level, " was finished, but the highest level open is ", open);
    }
    return {};
}

TEST(KillWhileSaving, NoFinishedLevelIsLostAndTheStoresAlwaysLoad) {
    const Sandbox sandbox;
    shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);
    new (shared) Shared{};

    Lane lane(20270104);
    int round = 1;
    std::map<int, Finished> finished;
    int insideSaves = 0;
    int levels = 0;
    int rounds = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        const std::string folder = concat(sandbox.folder, "round-", round, '/');
        const std::size_t before = finished.size();
        const Kill result = lane.killOnce(folder, finished);
        ASSERT_EQ(result.fault, "") << "kill " << kill;
        levels += static_cast<int>(finished.size() - before);
        insideSaves += result.insideSave;
        const std::string lost = check(folder, finished);
        ASSERT_EQ(lost, "") << "after kill " << kill << (result.insideSave ? ", inside a save" : "");
        if (result.roundDone) {
            // The first world is done: the next round starts from nothing.
            ++rounds;
            ++round;
            finished.clear();
        }
    }
    std::printf("%d kills, %d inside a save; %d levels finished in %d whole rounds\n", kKills, insideSaves, levels,
                rounds);
    EXPECT_GE(insideSaves, kKills / 3) << "most kills aim at a save";
    EXPECT_GE(levels, kKills / 2) << "the game made progress between kills";
    munmap(shared, sizeof(Shared));
    shared = nullptr;
}

} // namespace
} // namespace trove
