#include "Playthrough.h"
#include "board/BoardView.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "dialogs/extras/DialogViewBonusLevel.h"
#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "platform/activity/AdHelper.h"
#include "screens/choose/LevelView.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

// The game's memory through a long play: the real application, offscreen, played level after level as a player
// would, against a bare GL program run to its end in the same run. The counters are megabytes of resident memory:
// - the peak of the game, of the bare program, and the first over the second;
// - the game's after the 10th level and after the 200th, and the slope of a line through every 10th level between.

namespace trove {
namespace {

constexpr int kLevels = 200;
constexpr int kEarlyLevel = 10;
// Every frame is stepped, but only every few is drawn, so that the long play takes minutes, not an hour.
constexpr int kDrawEvery = 4;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double peakMegabytes(const rusage& usage) {
    return double(usage.ru_maxrss) / 1024;
}

/// The peak of the bare GL program beside this one, from the rusage of its end; negative if it failed.
double barePeakMegabytes() {
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bare_gl").string();
    char* arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return peakMegabytes(usage);
}

/// The slope of the least-squares line through the points, in y per x.
double slope(const std::vector<std::pair<double, double>>& points) {
    const auto n = double(points.size());
    double x = 0, y = 0, xx = 0, xy = 0;
    for (const auto& [px, py] : points) {
        x += px;
        y += py;
        xx += px * px;
        xy += px * py;
    }
    return (n * xy - x * y) / (n * xx - x * x);
}

/// A player who goes on and on: the level's written winning taps where it has them, else any group until the level
/// ends; a lost level is skipped with a rewarded video; at a world's end, on through the menu to the next world.
class LongPlay {
public:
    /// Through the notice and the tutorial to the second level; false if that fails.
    bool start() {
        if (!player.launch() || !player.acceptPrivacy())
            return false;
        AdHelper::initialized();
        player.activity.answers["isRewardedVideoReady"] = 1;
        if (!player.playTutorial())
            return false;
        played = 1;
        return true;
    }

    /// Plays on until one more level has ended; false if the game got stuck.
    bool playLevel() {
        const int before = played;
        for (int step = 0; step < 200 && played == before; ++step)
            if (!advance())
                return false;
        player.sandbox.debugLines.clear();
        player.sandbox.errors.clear();
        return played > before;
    }

    Playthrough player;
    int played = 0;
    int won = 0;

private:
    /// Frames of 1/60 s, of which every few is drawn.
    void play(double seconds) {
        Engine& engine = *player.application->getEngine();
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine.setDrawing(frame % kDrawEvery == 0);
            player.play(1.0 / 60);
        }
        engine.setDrawing(true);
    }

    /// One step from what is shown towards the end of the next level.
    bool advance() {
        if (player.ended)
            return false;
        const State shown = player.shownState();
        switch (shown) {
        case StatePlay:
            if (player.board() && !player.game().levelEnded)
                playBoard();
            else
                play(0.5);
            return true;
        case StateDialogLevelFinished:
        case StateDialogBonusLevelFinished:
            return endLevel(true, shown == StateDialogLevelFinished
                                      ? player.find<DialogViewLevelFinished>()->nextItem
                                      : player.find<DialogViewBonusLevelFinished>()->nextItem);
        case StateDialogLevelFailed:
        case StateDialogBonusLevelFailed:
            return skipLevel(shown == StateDialogLevelFailed ? player.find<DialogViewLevelFailed>()->videoItem
                                                             : player.find<DialogViewBonusLevelFailed>()->videoItem);
        case StateDialogWorldFinished:
            return tapWhenIn(shown, player.find<DialogViewWorldFinished>()->okItem);
        case StateMainMenu:
            return tapWhenIn(shown, player.find<ViewStateMainMenu>()->getItemPlay());
        case StateChooseWorld:
            return openCurrentWorld();
        default:
            if (isDialogState(shown) && player.waitFor(shown)) {
                player.pressBack();
                play(1);
            } else {
                play(0.5);
            }
            return true;
        }
    }

    bool tapWhenIn(State state, const Node* item) {
        if (!item || !player.waitFor(state))
            return false;
        player.tap(item);
        play(1);
        return true;
    }

    bool endLevel(bool wasWon, const Node* next) {
        if (!tapWhenIn(player.shownState(), next))
            return false;
        ++played;
        won += wasWon ? 1 : 0;
        return true;
    }

    bool skipLevel(const Node* video) {
        if (!video || !player.waitFor(player.shownState()))
            return false;
        player.tap(video);
        AdHelper::rewardVideoGranted();
        AdHelper::rewardVideoDismissed();
        ++played;
        play(1);
        return true;
    }

    /// The written taps, then any group until the level ends.
    void playBoard() {
        play(2);
        for (const auto& [x, y] : player.solution()) {
            player.tapCell(x, y);
            play(2);
        }
        for (int move = 0; move < 300 && levelGoesOn(); ++move) {
            if (!tapAnyGroup())
                break;
            play(2);
        }
        play(1);
    }

    bool levelGoesOn() const { return player.shownState() == StatePlay && !player.game().levelEnded; }

    bool tapAnyGroup() {
        Board& board = *player.game().getBoard();
        for (int y = 0; y < board.height; ++y)
            for (int x = 0; x < board.width; ++x)
                if (board.findChain(x, y)) {
                    board.chain.clear();
                    player.tapCell(x, y);
                    return true;
                }
        return false;
    }

    /// The chest of the current world, then the button of its current level.
    bool openCurrentWorld() {
        if (!player.waitFor(StateChooseWorld))
            return false;
        auto* worlds = player.find<ViewStateChooseWorld>();
        const int world = player.game().getCurrentWorld()->worldId;
        const int level = player.game().getPlayer()->getCurrentLevelId();
        play(0.5);
        player.tap(worlds->getPages()[std::size_t(world - 1)]->getChildByTag(ViewStateChooseWorld::TagChest));
        if (!player.playUntil([&] { return worlds->areLevelsShown(); }))
            return false;
        play(0.5);
        for (const Ptr<Node>& child : worlds->getLevelsView()->getInnerContainer()->getChildren())
            if (auto* button = dynamic_cast<LevelView*>(child.get()); button && button->getNumber() == level) {
                player.tap(button);
                return player.playUntil([this] { return player.board() != nullptr; });
            }
        return false;
    }
};

void MemoryThroughLongPlay(benchmark::State& state) {
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts, _ is never read
        LongPlay play;
        const double bare = barePeakMegabytes();
        if (bare < 0) {
            state.SkipWithError("the bare GL program failed");
            return;
        }
        if (!play.start()) {
            state.SkipWithError("the game did not reach its second level");
            return;
        }
        double early = 0;
        std::vector<std::pair<double, double>> resident;
        while (play.played < kLevels) {
            if (!play.playLevel()) {
                state.SkipWithError(("the play got stuck after level " + std::to_string(play.played)).c_str());
                return;
            }
            if (play.played == kEarlyLevel)
                early = residentMegabytes();
            if (play.played >= kEarlyLevel && play.played % 10 == 0) {
                resident.emplace_back(play.played, residentMegabytes());
                std::fprintf(stderr, "%d levels played, %.0f MB resident\n", play.played, resident.back().second);
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peak = peakMegabytes(usage);
        state.counters["bare peak MB"] = bare;
        state.counters["peak MB"] = peak;
        state.counters["peak over bare MB"] = peak - bare;
        state.counters["after 10 MB"] = early;
        state.counters["after 200 MB"] = resident.back().second;
        state.counters["MB per 100 levels"] = slope(resident) * 100;
        state.counters["levels won"] = play.won;
        state.counters["levels played"] = play.played;
    }
}
BENCHMARK(MemoryThroughLongPlay)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace trove
