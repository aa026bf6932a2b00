/*
 * Drives an `AdsManager` against a scripted activity and checks when it asks for ads and what its
 * listeners hear. Reports from the platform enter through `AdHelper` and become tasks in the
 * fixture's queue; `runQueue` plays the part of the engine thread. A test sets what the activity
 * answers, calls the manager, and then reads the requests the activity received. Most tests begin
 * with `initialise`, because the manager asks for no ad before the activity has reported itself
 * ready.
 */
#include "app/ads/AdsManager.h"

#include "ScriptedActivity.h"
#include "platform/Log.h"
#include "platform/activity/AdHelper.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace trove {
namespace {

using Calls = std::vector<std::string>;

// Writes each callback down as text, so one comparison checks both what was heard and in which
// order; 12 and EUR become "paid 12 EUR".
struct HeardAds : AdsListener {
    void onInitialized() override { heard.emplace_back("initialized"); }
    void onRewardGranted() override { heard.emplace_back("reward"); }
    void onInterstitialDismissed() override { heard.emplace_back("dismissed"); }
    void onAdPaid(int value, const std::string& text) override { heard.push_back(concat("paid ", value, " ", text)); }
    std::vector<std::string> heard;
};

/// A manager whose engine-thread work waits in `queue` until `runQueue`.
class AdsManagerTest : public testing::Test {
protected:
    AdsManagerTest() {
        ads->setTaskQueue([this](std::function<void()> task) { queue.push_back(std::move(task)); });
        ads->addListener(&listener);
    }

    void runQueue() {
        // The queue is swapped out first: a task that queues another does not grow the vector
        // being walked, and the new one waits for the next `runQueue`.
        for (auto& task : std::exchange(queue, {}))
            task();
    }

    /// The activity has reported its ads ready; the controller then starts the timer.
    void initialise() {
        ads->init();
        AdHelper::initialized();
        runQueue();
        ads->start();
        // Drops the requests made while starting up, so a test sees only its own.
        activity.take();
    }

    // The sandbox and the activity are declared before the manager, so they exist when it is built
    // and outlive it.
    Sandbox sandbox;
    ScriptedActivity activity;
    // The first interstitial falls due after 3 updates or 105 seconds; the tests below count on
    // both numbers.
    std::unique_ptr<AdsManager> ads = std::make_unique<AdsManager>(3, 105.0f);
    HeardAds listener;
    std::vector<std::function<void()>> queue;
};

TEST_F(AdsManagerTest, NothingActsBeforeTheActivityReportsItsAdsReady) {
    ads->init();
    EXPECT_EQ(activity.take(), Calls{"initAds"});
    // The activity claims to have both ads, so only the missing report of readiness can hold them
    // back.
    activity.answers["isInterstitialReady"] = 1;
    activity.answers["isRewardedVideoReady"] = 1;
    // Five updates, and the 200 seconds below, are each beyond the limits of 3 and 105, so either
    // would make an interstitial due once the manager is ready.
    for (int i = 0; i < 5; ++i)
        ads->update();
    ads->start();
    ads->refresh(200);
    ads->showInterstitial(true);
    ads->showRewardedVideo();
    EXPECT_FALSE(ads->isRewardedVideoReady());
    EXPECT_EQ(ads->updateCounter, 0);
    EXPECT_FALSE(ads->timerRunning);
    EXPECT_FALSE(activity.called("showInterstitialAd"));
    EXPECT_FALSE(activity.called("showRewardedVideo"));
}

TEST_F(AdsManagerTest, ThreeMomentsMakeTheFirstInterstitialDueAndFiveEachOneAfter) {
    initialise();
    ads->update();
    ads->update();
    EXPECT_FALSE(activity.called("loadInterstitialAd"));
    ads->update();
    EXPECT_TRUE(activity.called("loadInterstitialAd"));
    EXPECT_FALSE(ads->timerRunning) << "the due interstitial waits to be shown";

    activity.answers["isInterstitialReady"] = 1;
    activity.take();
    ads->showInterstitial(false);
    EXPECT_EQ(activity.take(), (Calls{"showInterstitialAd", "resetInterstitial"}));
    EXPECT_EQ(ads->timerIndex, 1);
    // Showing a due interstitial moves both paces on a step: from 3 updates to 5, and from 105
    // seconds to 90.
    EXPECT_EQ(ads->getCurrentUpdateCounterMax(), 5);
    EXPECT_EQ(ads->getCurrentTimerTime(), 90.0f);
    EXPECT_TRUE(ads->timerRunning);

    // The activity still has an interstitial ready, so it is the count alone that refuses moments
    // 1 to 4.
    for (int moment = 1; moment <= 5; ++moment) {
        ads->update();
        activity.take();
        ads->showInterstitial(false);
        EXPECT_EQ(activity.called("showInterstitialAd"), moment == 5) << moment;
    }
}

TEST_F(AdsManagerTest, AForcedInterstitialLeavesThePacingWhereItWas) {
    // No update is made, so nothing is due and only the forcing argument can bring the
    // interstitial up.
    initialise();
    activity.answers["isInterstitialReady"] = 1;
    ads->showInterstitial(true);
    EXPECT_TRUE(activity.called("showInterstitialAd"));
    EXPECT_EQ(ads->timerIndex, 0);
    EXPECT_EQ(ads->counterMaxIndex, 0);
}

TEST_F(AdsManagerTest, AFailedInterstitialRestartsTheTimerAndTheCount) {
    initialise();
    // One update is counted first, so that the zero expected below shows a reset and not an
    // untouched counter.
    ads->update();
    activity.answers["isInterstitialFailed"] = 1;
    ads->showInterstitial(false);
    EXPECT_FALSE(activity.called("showInterstitialAd"));
    EXPECT_TRUE(activity.called("resetInterstitial"));
    EXPECT_EQ(ads->updateCounter, 0);
    EXPECT_EQ(ads->timerIndex, 0);
    EXPECT_TRUE(ads->timerRunning);
}

TEST_F(AdsManagerTest, TheTimerIsComparedOncePerWholeSecondOfFrames) {
    initialise();
    // Frames of 0.4 s: the accumulator reaches a second every third frame, dropping the 0.2 s over it.
    int frame = 0;
    // The cap of 1000 frames ends the loop if the load is never requested; the bounds below then
    // fail.
    while (!activity.called("loadInterstitialAd") && frame < 1000) {
        ads->refresh(0.4f);
        ++frame;
    }
    // Together the three checks allow only frame 264, the 88th comparison, at 264 * 0.4 = 105.6
    // seconds. The comparison before it, at frame 261, stands at 104.4 and falls short of 105.
    EXPECT_EQ(frame % 3, 0);
    EXPECT_GT(frame, 262) << "105 s of 0.4 s frames";
    EXPECT_LE(frame, 264);
    EXPECT_TRUE(ads->shouldShowNextInterstitial());
}

TEST_F(AdsManagerTest, CallbacksReachListenersOnlyWhenTheEngineThreadRunsThem) {
    initialise();
    std::thread platform([] {
        AdHelper::rewardVideoGranted();
        AdHelper::adPaidRewarded(12, "EUR");
        AdHelper::interstitialDismissed();
    });
    // The thread is joined before the queue is touched here, since its callbacks push to that
    // queue without a lock.
    platform.join();
    EXPECT_TRUE(listener.heard.size() == 1) << "only the initialisation so far";
    runQueue();
    EXPECT_EQ(listener.heard, (Calls{"initialized", "reward", "paid 12 EUR", "dismissed"}));
}

TEST_F(AdsManagerTest, ACallbackAfterTheManagerIsGoneIsDropped) {
    initialise();
    // This task is already in the queue when the manager goes, so it has to find that out for
    // itself when it runs.
    AdHelper::rewardVideoGranted(); // queued while the manager lives
    ads.reset();
    AdHelper::interstitialDismissed(); // no listener any more
    runQueue();
    EXPECT_EQ(listener.heard, Calls{"initialized"});
}

TEST_F(AdsManagerTest, ACallbackBeforeTheListenerIsSetIsDropped) {
    // `AdHelper` is started directly, without the manager's `init`, so the report that follows
    // finds nobody to pass it to and queues no task.
    AdHelper::init();
    AdHelper::initialized();
    EXPECT_TRUE(queue.empty());
}

TEST_F(AdsManagerTest, AListenerAddedTwiceHearsOnce) {
    // The fixture's constructor has added the listener once already.
    ads->addListener(&listener);
    initialise();
    EXPECT_EQ(listener.heard, Calls{"initialized"});
}

} // namespace
} // namespace trove
