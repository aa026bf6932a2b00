#pragma once

#include "app/ads/AdsListener.h"
#include "platform/activity/AdHelperListener.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace trove {

/// The game's front end to advertising. It paces the full-screen interstitials by a timer and a count of ad
/// moments, shows and hides the banner, loads and shows the rewarded video, and turns the activity's callbacks into
/// `AdsListener` calls on the engine thread.
///
/// Pacing: an interstitial is due after `updateCounterMaxes[counterMaxIndex]` moments or when the timer has run
/// `timerTimes[timerIndex]` seconds; each shown one moves both indices on, and past the lists the defaults (5 moments,
/// 90 seconds) hold. Nothing acts before the activity has reported its ads ready.
///
/// A callback copies its arguments and queues the work; work still queued when the manager is gone is dropped.
class AdsManager : public AdHelperListener {
public:
    /// Hands work to the engine thread.
    using TaskQueue = std::function<void(std::function<void()>)>;

    AdsManager(int updateCounterMax, float timerTime);
    virtual ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    /// By default work goes to the running engine's queue. Tests run it when they choose.
    void setTaskQueue(TaskQueue queue) { taskQueue = std::move(queue); }

    /// Becomes the activity's listener and asks it to start its ads.
    void init();
    void start() { startTimer(); }
    void stop();
    void startTimer();
    void stopTimer();

    [[nodiscard]] float getCurrentTimerTime() const;
    [[nodiscard]] int getCurrentUpdateCounterMax() const;
    [[nodiscard]] bool shouldShowNextInterstitial() const { return updateCounter >= getCurrentUpdateCounterMax(); }

    /// Counts one ad moment: a level repeated, tried anew or left for the next.
    void update();
    /// Advances the timer by a frame's time.
    void refresh(float seconds);
    /// Shows an interstitial when one is ready and due, or at once with `force`.
    void showInterstitial(bool force);
    void reset(bool advance);
    void loadInterstitial();
    [[nodiscard]] bool isInterstitialReady() const;

    [[nodiscard]] bool isRewardedVideoReady() const;
    void loadRewardedVideo();
    void showRewardedVideo();

    void loadBanner();
    void showBanner();
    void hideBanner();
    [[nodiscard]] bool isBannerShown() const;
    void setBannerActive(bool active);
    [[nodiscard]] int getBannerHeight() const;

    void suspendAds();
    void resumeAds();

    void setDefaultAdTimerTime(float seconds);
    void setDefaultAdUpdateCounterMax(int count);
    void setAdTimerTime(int index, float seconds);
    void setAdUpdateCounterMax(int index, int count);
    void addTimerTime(float seconds) { timerTimes.push_back(seconds); }
    void addUpdateCounterMax(int count) { updateCounterMaxes.push_back(count); }
    void clearTimes() { timerTimes.clear(); }
    void clearUpdatesMax() { updateCounterMaxes.clear(); }

    /// A listener already in the list is not added again.
    void addListener(AdsListener* listener);
    void removeListener(AdsListener* listener);
    void removeAllListeners() { listeners.clear(); }

    // From the activity, on its thread.
    void onInitialized() override;
    void onInitializationFailed() override;
    void onReward() override;
    void onRewardLoading() override;
    void onRewardLoaded() override;
    void onRewardFailedToLoad() override;
    void onRewardShown() override;
    void onRewardFailedToShow() override;
    void onRewardDismissed() override;
    void onInterstitialShown() override;
    void onInterstitialFailedToShow() override;
    void onInterstitialDismissed() override;
    void onAdPaidBanner(int value, std::string text) override;
    void onAdPaidInterstitial(int value, std::string text) override;
    void onAdPaidRewarded(int value, std::string text) override;

    bool adsInUse = true;
    bool suspended = false;
    bool initialized = false;
    bool bannerActive = true;
    int updateCounter = 0;
    int timerIndex = 0;
    int counterMaxIndex = 0;
    float secondAccumulator = 0;
    bool timerRunning = false;
    float timerElapsed = 0;
    float defaultTimerTime = 90;
    int defaultUpdateCounterMax = 5;

private:
    /// Interstitials and the banner act only through this gate.
    [[nodiscard]] bool isOpen() const { return initialized && adsInUse && !suspended; }
    /// Queues the work for the engine thread, unless the manager is gone by the time it runs.
    void later(std::function<void(AdsManager&)> work);
    void tellListeners(void (AdsListener::*operation)());

    std::list<AdsListener*> listeners;
    std::vector<float> timerTimes;
    std::vector<int> updateCounterMaxes;
    TaskQueue taskQueue;
    /// What queued work holds on to: it is let go when the manager goes, so that the work knows.
    std::shared_ptr<AdsManager*> self;
};

} // namespace trove
