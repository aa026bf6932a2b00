/*
 * Checks when interstitials and the rating prompt appear as a player moves between levels, and
 * which gives way when both could come. The tests win one-tap levels through the controller, leave
 * the result dialog by one of its buttons, and then read the state stack and the recorded activity
 * calls. Readiness of an interstitial is scripted through the answers table, while ad callbacks go
 * through the fixture's queue and take effect when it is run.
 */
#include "ControllerFixture.h"
#include "app/ads/AdsManager.h"
#include "app/services/RatingManager.h"
#include "model/progress/Player.h"
#include "platform/activity/AdHelper.h"

#include <algorithm>

namespace trove {
namespace {

const LevelSketch kWonInOneTap{.rows = {"1 1"}, .goals = {"0"}};

/// Levels enough for a run of next-level choices.
std::vector<LevelSketch> levels(int count) {
    return std::vector<LevelSketch>(count, kWonInOneTap);
}

class AdsAndRating : public ControllerTest {
protected:
    /// Wins the current level and leaves its result dialog with one of its buttons.
    void winAnd(void (GameController::*button)()) {
        tap(0, 0);
        // State 3 is the game and 16 the result dialog above it. A failed assertion leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(stack(), "3 16");
        (controller.get()->*button)();
        dialogGone();
    }

    [[nodiscard]] long interstitialsShown() {
        // Taking empties the record, so each count covers just the time since the previous take.
        const auto calls = activity.take();
        return std::count(calls.begin(), calls.end(), "showInterstitialAd");
    }
};

TEST_F(AdsAndRating, TheFirstInterstitialComesAtTheThirdMomentAndLaterOnesAtEveryFifth) {
    launch(levels(2));
    adsReady();
    activity.answers["isInterstitialReady"] = 1;
    playLevel(1);
    std::vector<long> shown;
    for (int moment = 1; moment <= 8; ++moment) {
        // Odd moments repeat the level and even ones ask for a new one, which shows that both
        // choices feed the same counter.
        winAnd(moment % 2 ? &GameController::doRepeatLevel : &GameController::doNewLevel);
        shown.push_back(interstitialsShown());
    }
    // The first comes at moment 3 and the next five later, at 3 + 5 = 8.
    EXPECT_EQ(shown, (std::vector<long>{0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(AdsAndRating, TheTimerMakesTheNextOfferShowAnInterstitial) {
    launch(levels(2));
    adsReady();
    playLevel(1);
    (void)activity.take();
    // The timer is bracketed rather than hit exactly: 104 s of frames must not load an ad, and two
    // more seconds pass the 105 s mark. The margin absorbs the rounding in adding up sixtieths of
    // a second.
    for (int frame = 0; frame < 60 * 104; ++frame)
        controller->refresh(1.0f / 60);
    EXPECT_FALSE(activity.called("loadInterstitialAd"));
    for (int frame = 0; frame < 60 * 2; ++frame)
        controller->refresh(1.0f / 60);
    EXPECT_TRUE(activity.called("loadInterstitialAd")) << "105 s of frames";
    activity.answers["isInterstitialReady"] = 1;
    (void)activity.take();
    // This is the first moment of the run, which by the counter alone would show nothing, so the
    // interstitial here is owed to the timer.
    controller->doConfirmStopGame();
    EXPECT_EQ(interstitialsShown(), 1);
    EXPECT_EQ(stack(), "3 24");
}

TEST_F(AdsAndRating, AnInterstitialEndingDuringLoadingStartsTheMainMenuOnlyOnceItIsReady) {
    launch(levels(1), false);
    adsReady();
    AdHelper::interstitialDismissed();
    runQueue();
    EXPECT_EQ(stack(), "1") << "the main menu is not built yet";
    controller->setMainMenuPrepared();
    // A failure to show ends the interstitial just as a dismissal does, so the main menu starts
    // here too.
    AdHelper::interstitialFailedToShow();
    runQueue();
    EXPECT_EQ(stacks->take(), "2");
    AdHelper::interstitialDismissed();
    runQueue();
    controller->doStart();
    EXPECT_EQ(stacks->take(), "") << "the main menu starts once";
}

TEST_F(AdsAndRating, ThePromptComesAtTheTenthGameOnTheWayToANextLevelAndNeverOverAReadyInterstitial) {
    launch(levels(3));
    playLevel(1);
    // Nine games leave the prompt one short, so the next win is the one that makes it due.
    for (int game = 1; game <= 9; ++game)
        winAnd(&GameController::doNewLevel);
    activity.answers["isInterstitialReady"] = 1;
    adsReady();
    winAnd(&GameController::doNextLevel);
    EXPECT_EQ(stack(), "3") << "an interstitial is ready: no prompt, on to level 2";
    EXPECT_EQ(player().getCurrentLevelId(), 2);

    activity.answers["isInterstitialReady"] = 0;
    // The prompt passed over at the tenth game is still due at the eleventh.
    winAnd(&GameController::doNextLevel);
    EXPECT_EQ(stack(), "3 26") << "due, and no interstitial ready";
    EXPECT_EQ(player().getCurrentLevelId(), 2) << "the next level waits for the prompt";
    controller->doDialogRatingCancel();
    controller->ratingManager->postpone();
    (void)activity.take();
    dialogGone();
    EXPECT_EQ(player().getCurrentLevelId(), 3);
    EXPECT_FALSE(activity.called("showInterstitialAd"));
}

TEST_F(AdsAndRating, TheScheduleRunsOverLaunchesUntilThePlayerRates) {
    // Next-level choices until the prompt comes, at most `limit`.
    const auto gamesUntilPrompt = [this](int limit) {
        int games = 0;
        playLevel(1);
        // With the prompt open the loop stops at once. Otherwise level 1 is entered again, so that
        // there is a next level to choose however many games are played. Reaching the limit means
        // no prompt came.
        while (stack() != "3 26" && games < limit) {
            winAnd(&GameController::doNextLevel);
            ++games;
            if (stack() == "3")
                playLevel(1);
        }
        return games;
    };
    launch(levels(2));
    EXPECT_EQ(gamesUntilPrompt(40), 10) << "first launch";
    controller->doDialogRatingCancel();
    controller->ratingManager->postpone();
    dialogGone();
    quit();

    launch(levels(2));
    EXPECT_EQ(controller->ratingManager->launchesCount, 1) << "counted afresh after the decline";
    EXPECT_EQ(gamesUntilPrompt(20), 20) << "one launch of the two the next step needs";
    quit();
    launch(levels(2));
    // The prompt is looked for on the way to a next level, so even with launches and games already
    // sufficient it takes one more win: 1, not 0.
    EXPECT_EQ(gamesUntilPrompt(20), 1) << "two launches, and the games before them count";

    (void)activity.take();
    controller->doRate();
    EXPECT_EQ(activity.take(), (std::vector<std::string>{"logRate 1", "showRateMe"}));
    dialogGone();
    EXPECT_EQ(stack(), "3 28") << "the thank-you comes once the prompt has gone";
    controller->doDialogCancel();
    dialogGone();
    EXPECT_EQ(stack(), "3");
    quit();

    launch(levels(2));
    EXPECT_TRUE(controller->ratingManager->stopped);
    EXPECT_EQ(gamesUntilPrompt(40), 40) << "never again";
}

} // namespace
} // namespace trove
