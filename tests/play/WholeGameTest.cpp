#include "Playthrough.h"
#include "board/BoardView.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "model/Misc.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/store/StoreKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>

namespace trove {
namespace {

/// The levels of each world, in play order.
constexpr std::array kLevelCounts{50, 47, 58, 62, 66, 66, 54, 55, 47, 58, 63, 58};
/// A level that refills or shuffles may be lost; a player tries it again, as often as this. Where the solver finds
/// no taps for a shuffle, the tries are random play, and the hardest levels are won by it once in some 70 tries.
constexpr int kTries = 400;

/// Someone who plays every level of every world in turn, by touches alone, and notes the stars each one gave.
class WholeGame : public testing::Test {
protected:
    // Half the frames of the usual screen: the game is as playable on a 30 Hz one, and the run takes half as long.
    // The game's random numbers start from one seed, so that a run goes the same way each time.
    WholeGame() {
        player.frameSeconds = 1.0 / 30;
        Misc::seedTwister(1);
    }

    [[nodiscard]] int world() const { return player.game().getCurrentWorld()->worldId; }
    [[nodiscard]] int level() const { return player.game().getPlayer()->getCurrentLevelId(); }

    /// Plays frames until the level's result is on top and has come in, answering the notices that come first;
    /// the state of the result, or none.
    State waitForResult() {
        for (double played = 0; played < 30; played += player.frameSeconds) {
            if (player.answerNotice())
                continue;
            const State shown = player.shownState();
            if (shown == StateDialogLevelFinished || shown == StateDialogLevelFailed)
                return player.waitFor(shown) ? shown : StateNone;
            player.play(player.frameSeconds);
        }
        return StateNone;
    }

    /// Waits for the board to stand still and for any notice to be answered; false when the screen has left the
    /// game or the board never settles.
    bool readyForATap() {
        for (int notices = 0; notices < 5; ++notices) {
            if (!player.settle())
                return false;
            if (!player.answerNotice())
                return player.shownState() == StatePlay;
        }
        return false;
    }

    /// Taps a cell once the board is ready, and again should the tap make no move (which the run counts as a
    /// fault); false when no move was made.
    bool move(int x, int y) {
        for (int tries = 0; tries < 3; ++tries) {
            if (!readyForATap())
                return false;
            const std::size_t before = player.game().getPlayer()->pointsHistory.size();
            player.tapCell(x, y);
            if (player.game().getPlayer()->pointsHistory.size() > before)
                return true;
            ++lostTaps;
        }
        return false;
    }

    /// One try at the level on show: its written solution, the solver's taps for a shuffled board, or any
    /// group again and again where the board refills.
    void playOnce() {
        if (!readyForATap())
            return;
        const Level& shown = *player.game().getCurrentWorld()->currentLevel;
        std::vector<std::pair<int, int>> taps;
        if (!shown.refill)
            taps = shown.randomize ? player.solveShownBoard() : player.solution();
        if (taps.empty()) {
            ++greedyTries;
            while (readyForATap()) {
                const auto cell = player.anyGroup();
                if (!cell || !move(cell->first, cell->second))
                    break;
            }
            return;
        }
        for (const auto& [x, y] : taps)
            if (!move(x, y))
                return;
    }

    /// Plays the level on show until it is won, trying again after a loss; answers the stars its dialog shows, or
    /// 0 when it was not won.
    int win() {
        for (int attempt = 1; attempt <= kTries; ++attempt) {
            playOnce();
            const State result = waitForResult();
            if (result == StateDialogLevelFinished) {
                const auto& shown = player.find<DialogViewLevelFinished>()->stars;
                return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](Node* star) { return star; }));
            }
            if (result != StateDialogLevelFailed)
                return 0;
            ++losses;
            player.tap(player.find<DialogViewLevelFailed>()->repeatItem);
            if (!player.waitFor(StatePlay))
                return 0;
        }
        return 0;
    }

    Playthrough player;
    /// The best stars earned, by world and level.
    std::map<std::pair<int, int>, int> earned;
    int losses = 0;
    int lostTaps = 0;
    int greedyTries = 0;
};

TEST_F(WholeGame, EveryLevelOfEveryWorldIsWonByTouchesAndItsStarsAreKept) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    ASSERT_TRUE(player.playTutorial());
    earned[{1, 1}] = 3;

    for (int w = 1; w <= static_cast<int>(kLevelCounts.size()); ++w) {
        const int count = kLevelCounts[static_cast<std::size_t>(w - 1)];
        for (int n = w == 1 ? 2 : 1; n <= count; ++n) {
            ASSERT_EQ(world(), w);
            ASSERT_EQ(level(), n);
            const int stars = win();
            ASSERT_GT(stars, 0) << "world " << w << " level " << n << " is not won; " << player.shownState()
                                << " is shown";
            EXPECT_EQ(stars, player.game().getPlayer()->lastStars);
            earned[{w, n}] = stars;
            if (n < count) {
                ASSERT_TRUE(player.goOnTo(n + 1))
                    << "world " << w << " level " << n << " leads to " << player.shownState();
            }
        }
        player.tap(player.find<DialogViewLevelFinished>()->nextItem);
        ASSERT_TRUE(player.playUntil(
            [&] { return !player.answerNotice() && player.shownState() == StateDialogWorldFinished; }, 20))
            << "world " << w << " ends with " << player.shownState();
        ASSERT_TRUE(player.waitFor(StateDialogWorldFinished));
        player.tap(player.find<DialogViewWorldFinished>()->okItem);
        ASSERT_TRUE(player.playUntil([&] { return !player.answerNotice() && player.waitFor(StateChooseWorld, 0); }, 20))
            << "the world's end leads to " << player.shownState();
        if (w < static_cast<int>(kLevelCounts.size())) {
            ASSERT_TRUE(player.chooseWorld(w + 1) && player.chooseLevel(1) && player.waitForLevel(1, 20))
                << "world " << w + 1 << " opens; " << player.shownState();
            ASSERT_EQ(world(), w + 1);
        }
        std::printf("world %d done after %.0f s\n", w,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        std::fflush(stdout);
    }
    player.quit();

    const auto store = player.saved("UserData.dat");
    ASSERT_TRUE(store);
    for (const auto& [key, stars] : earned)
        EXPECT_EQ(lookUp(*store, storeKey("lLS", key.first, key.second)).asInt(), stars)
            << "world " << key.first << " level " << key.second;
    EXPECT_EQ(earned.size(), 684u);
    EXPECT_EQ(lostTaps, 0) << "taps on a still board that made no move";
    std::printf("%zu levels in %ld frames, %.0f s; %d tries lost, %d without a solution\n", earned.size(),
                player.frames, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                losses, greedyTries);
}

} // namespace
} // namespace trove
