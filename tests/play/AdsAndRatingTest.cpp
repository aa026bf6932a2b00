/*
 * Plays through the moments when the game turns to the ad network or the store page: an
 * interstitial between levels, and the request for a rating. The fixture brings a new player past
 * the notice and the tutorial; the tests then win the second level again and again to move the
 * game's counts on. Calls to the platform are recorded by the player's activity, and the network's
 * answers are given by calling AdHelper directly.
 */
#include "Playthrough.h"
#include "board/BoardView.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewRating.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "platform/activity/AdHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trove {
namespace {

/// A new player on the second level, with the ad network up.
class WithAds : public testing::Test {
protected:
    // A failed assertion here keeps the test's body from running, so the tests can take the second
    // level for granted.
    void SetUp() override {
        ASSERT_TRUE(player.launch());
        ASSERT_TRUE(player.acceptPrivacy());
        AdHelper::initialized();
        ASSERT_TRUE(player.playTutorial());
    }

    /// Wins the level on show and answers its result dialog.
    [[nodiscard]] DialogViewLevelFinished* win() {
        // Null when the result dialog did not come, so callers check it before they reach for its
        // buttons.
        player.playMoves(player.solution());
        const bool won = player.waitFor(StateDialogLevelFinished);
        return won ? player.find<DialogViewLevelFinished>() : nullptr;
    }

    /// Wins the level on show and plays it again from its result dialog, until its board takes taps; false when
    /// the level was not won.
    [[nodiscard]] bool winAndRepeat() {
        DialogViewLevelFinished* finished = win();
        if (!finished)
            return false;
        player.tap(finished->repeatItem);
        if (!player.waitFor(StatePlay))
            return false;
        player.play(3);
        return true;
    }

    [[nodiscard]] long interstitialsShown() {
        // Taking the calls also clears them, so each count covers only the time since the last
        // one.
        const auto calls = player.activity.take();
        return std::count(calls.begin(), calls.end(), "showInterstitialAd");
    }

    Playthrough player;
};

TEST_F(WithAds, AnInterstitialComesBetweenLevelsAndThePlayGoesOnAfterIt) {
    player.activity.answers["isInterstitialReady"] = 1;
    (void)player.activity.take();
    std::vector<long> shown;
    for (int moment = 1; moment <= 3; ++moment) {
        ASSERT_TRUE(winAndRepeat());
        shown.push_back(interstitialsShown());
    }
    // The tutorial's was the first way on, so the three replays are the second, third and fourth;
    // only the third brings an ad.
    EXPECT_EQ(shown, (std::vector<long>{0, 1, 0})) << "the third way on from a level, the tutorial's being the first";
    AdHelper::interstitialShown();
    AdHelper::interstitialDismissed();
    player.play(1);
    ASSERT_NE(win(), nullptr) << "the level plays on after the ad";
}

TEST_F(WithAds, TheRateMePromptComesAtTheTenthGameAndOpensTheStorePage) {
    // Nine wins here and one below make ten. A prompt that came early would keep winAndRepeat()
    // from getting back to the board, and fail the test there.
    for (int game = 1; game <= 9; ++game)
        ASSERT_TRUE(winAndRepeat());
    DialogViewLevelFinished* finished = win();
    ASSERT_NE(finished, nullptr);
    player.tap(finished->nextItem);
    ASSERT_TRUE(player.waitFor(StateDialogRating)) << "the tenth game asks for a rating";
    (void)player.activity.take();
    player.tap(player.find<DialogViewRating>()->rateItem);
    player.play(1);
    EXPECT_TRUE(player.activity.called("showRateMe")) << "the store page is asked for";
    ASSERT_TRUE(player.waitFor(StateDialogRatingThankYou));
    player.tap(player.find<DialogViewRatingThankYou>()->okItem);
    // The fixture stands on the second level and each round repeated it, so the next one is the
    // third.
    ASSERT_TRUE(player.waitForLevel(3)) << "and the next level follows, not " << player.shownState();
}

} // namespace
} // namespace trove
