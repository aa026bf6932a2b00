/*
 * Decides when interstitials are loaded and shown, and passes ad events on to the game's
 * listeners. Calls of update() and the frame time given to refresh() both lead to a load;
 * showInterstitial() then shows the ad, clears the count and starts the timer again. Rewarded
 * videos and banners go straight to AdHelper behind a few checks. Events from AdHelper take the
 * other way: later() queues them, and the queued task changes the state and tells the listeners.
 */
#include "app/ads/AdsManager.h"

#include "engine/Engine.h"
#include "platform/activity/AdHelper.h"

#include <algorithm>

namespace trove {

// The shared pointer serves as a sign of life: queued tasks hold it weakly and do nothing once the
// manager is gone. The two values become the first steps of their tables.
AdsManager::AdsManager(int updateCounterMax, float timerTime) : self(std::make_shared<AdsManager*>(this)) {
    timerTimes.push_back(timerTime);
    updateCounterMaxes.push_back(updateCounterMax);
}

AdsManager::~AdsManager() {
    // Waits for a callback running on the activity's thread; later ones find no listener.
    AdHelper::removeListener(this);
}

void AdsManager::init() {
    AdHelper::init();
    // The listener is set before the ads start, so that the outcome of their initialization is
    // heard.
    AdHelper::setListener(this);
    AdHelper::initAds();
}

// Goes back to the first step of both tables. The count of updates is kept.
void AdsManager::stop() {
    timerIndex = 0;
    counterMaxIndex = 0;
    stopTimer();
}

// A running timer is left alone, so a second call does not set its elapsed time back.
void AdsManager::startTimer() {
    if (!isOpen() || timerRunning)
        return;
    timerRunning = true;
    secondAccumulator = 0;
    timerElapsed = 0;
}

void AdsManager::stopTimer() {
    if (!initialized)
        return;
    timerRunning = false;
    secondAccumulator = 0;
    timerElapsed = 0;
}

// The index may run past the table, and the default then applies. With just the constructor's
// entry, that is so after the first advance.
float AdsManager::getCurrentTimerTime() const {
    return timerIndex >= 0 && timerIndex < static_cast<int>(timerTimes.size()) ? timerTimes[timerIndex]
                                                                               : defaultTimerTime;
}

int AdsManager::getCurrentUpdateCounterMax() const {
    return counterMaxIndex >= 0 && counterMaxIndex < static_cast<int>(updateCounterMaxes.size())
               ? updateCounterMaxes[counterMaxIndex]
               : defaultUpdateCounterMax;
}

void AdsManager::update() {
    if (!isOpen())
        return;
    // Counted even while an interstitial is ready, so the count goes on until reset() clears it.
    ++updateCounter;
    if (AdHelper::isInterstitialReady())
        return;
    if (shouldShowNextInterstitial()) {
        AdHelper::loadInterstitialAd();
        // The wait is over once a load is asked for; showInterstitial() starts the next one.
        stopTimer();
    }
}

void AdsManager::refresh(float seconds) {
    if (!timerRunning || !isOpen())
        return;
    secondAccumulator += seconds;
    timerElapsed += seconds;
    // The limit is looked at once per whole second of frame time.
    if (secondAccumulator < 1.0f)
        return;
    // Set to zero, not lowered by one. With frames of 0.4 s the checks fall at 1.2 s and 2.4 s, so
    // a limit of 2 s takes effect at 2.4 s.
    secondAccumulator = 0;
    if (timerElapsed >= getCurrentTimerTime()) {
        stopTimer();
        // Running out of time counts as reaching the limit of updates. With a limit of 5, update()
        // raises the counter to 6 before it asks whether an ad is due.
        updateCounter = getCurrentUpdateCounterMax();
        update();
    }
}

// A forced ad needs only to be ready and leaves the table step as it is; one that was due moves on
// to the next step. A failed ad also begins a new round, on the same step. In any other case
// nothing changes, and the timer runs on.
void AdsManager::showInterstitial(bool force) {
    if (!isOpen())
        return;
    bool advance = false;
    const bool ready = AdHelper::isInterstitialReady();
    if (force && ready) {
        stopTimer();
        AdHelper::showInterstitialAd();
    } else if (ready && shouldShowNextInterstitial()) {
        stopTimer();
        AdHelper::showInterstitialAd();
        advance = true;
    } else if (AdHelper::isInterstitialFailed()) {
        stopTimer();
    } else {
        return;
    }
    reset(advance);
    AdHelper::resetInterstitial();
    // Takes effect because each branch above has stopped the timer; startTimer() ignores a running
    // one.
    startTimer();
}

void AdsManager::reset(bool advance) {
    if (!isOpen())
        return;
    // Both tables move on together. The indices have no upper bound here, since the getters fall
    // back to the defaults.
    if (advance) {
        ++timerIndex;
        ++counterMaxIndex;
    }
    updateCounter = 0;
}

void AdsManager::loadInterstitial() {
    if (isOpen() && (!AdHelper::isInterstitialReady() || AdHelper::isInterstitialFailed()))
        AdHelper::loadInterstitialAd();
}

bool AdsManager::isInterstitialReady() const {
    return isOpen() && AdHelper::isInterstitialReady();
}

// Rewarded videos ask only for initialization, not for isOpen() as interstitials and banners do.
bool AdsManager::isRewardedVideoReady() const {
    return initialized && AdHelper::isRewardedVideoReady();
}

void AdsManager::loadRewardedVideo() {
    if (initialized && !AdHelper::isRewardedVideoReady())
        AdHelper::loadRewardedVideo();
}

void AdsManager::showRewardedVideo() {
    if (initialized)
        AdHelper::showRewardedVideo();
}

void AdsManager::loadBanner() {
    if (isOpen() && bannerActive)
        AdHelper::loadBannerAd();
}

void AdsManager::showBanner() {
    if (isOpen() && bannerActive)
        AdHelper::showBannerAd();
}

void AdsManager::hideBanner() {
    if (isOpen())
        AdHelper::hideBannerAd();
}

bool AdsManager::isBannerShown() const {
    return adsInUse && !suspended && bannerActive && AdHelper::isBannerAdShown();
}

void AdsManager::setBannerActive(bool active) {
    if (active == bannerActive)
        return;
    bannerActive = active;
    // Switching off hides the banner at once, while switching on shows nothing until showBanner()
    // is called.
    if (!active)
        hideBanner();
}

int AdsManager::getBannerHeight() const {
    return AdHelper::getBannerHeight();
}

void AdsManager::suspendAds() {
    if (!adsInUse)
        return;
    // Comes before the flag, because hideBanner() does nothing when isOpen() is false.
    hideBanner();
    suspended = true;
}

void AdsManager::resumeAds() {
    if (!adsInUse)
        return;
    suspended = false;
    // A timer still marked as running keeps its elapsed time, as startTimer() then returns early.
    startTimer();
}

void AdsManager::setDefaultAdTimerTime(float seconds) {
    if (seconds > 0)
        defaultTimerTime = seconds;
}

void AdsManager::setDefaultAdUpdateCounterMax(int count) {
    if (count > 0)
        defaultUpdateCounterMax = count;
}

// Replaces an existing step only; an index outside the table is ignored and never makes it grow.
void AdsManager::setAdTimerTime(int index, float seconds) {
    if (index >= 0 && index < static_cast<int>(timerTimes.size()))
        timerTimes[index] = seconds;
}

void AdsManager::setAdUpdateCounterMax(int index, int count) {
    if (index >= 0 && index < static_cast<int>(updateCounterMaxes.size()))
        updateCounterMaxes[index] = count;
}

// A listener added twice is kept once and so hears each event once.
void AdsManager::addListener(AdsListener* listener) {
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void AdsManager::removeListener(AdsListener* listener) {
    listeners.remove(listener);
}

// Hands work to the task queue if one is set, else to the engine's thread; with neither, the work
// is dropped. The lock keeps the shared pointer alive, not the manager itself, so the manager must
// be destroyed on the thread that runs these tasks.
void AdsManager::later(std::function<void(AdsManager&)> work) {
    std::function<void()> task = [alive = std::weak_ptr<AdsManager*>(self), work = std::move(work)] {
        if (const std::shared_ptr<AdsManager*> manager = alive.lock())
            work(**manager);
    };
    if (taskQueue) {
        taskQueue(std::move(task));
    } else if (Engine* engine = Engine::find()) {
        engine->runOnEngineThread(std::move(task));
    }
}

// A listener removed during the round is still called in it, so it must live until the round ends.
void AdsManager::tellListeners(void (AdsListener::*operation)()) {
    // A copy: a listener may leave while it hears.
    const std::list<AdsListener*> hearing = listeners;
    for (AdsListener* listener : hearing)
        (listener->*operation)();
}

void AdsManager::onInitialized() {
    later([](AdsManager& manager) {
        // Set inside the task and before the listeners hear, so that they can already ask for a
        // rewarded video.
        manager.initialized = true;
        manager.tellListeners(&AdsListener::onInitialized);
    });
}

void AdsManager::onInitializationFailed() {
    later([](AdsManager& manager) {
        manager.initialized = false;
        manager.tellListeners(&AdsListener::onInitializationFailed);
    });
}

void AdsManager::onReward() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardGranted); });
}
void AdsManager::onRewardLoading() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardLoading); });
}
void AdsManager::onRewardLoaded() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardLoaded); });
}
void AdsManager::onRewardFailedToLoad() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardFailedToLoad); });
}
void AdsManager::onRewardShown() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardShown); });
}
void AdsManager::onRewardFailedToShow() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardFailedToShow); });
}
void AdsManager::onRewardDismissed() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onRewardDismissed); });
}
// The interstitial events leave timer and counter alone; showInterstitial() has dealt with both
// when it asked for the ad.
void AdsManager::onInterstitialShown() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onInterstitialShown); });
}
void AdsManager::onInterstitialFailedToShow() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onInterstitialFailedToShow); });
}
void AdsManager::onInterstitialDismissed() {
    later([](AdsManager& m) { m.tellListeners(&AdsListener::onInterstitialDismissed); });
}

void AdsManager::onAdPaidBanner(int value, std::string text) {
    onAdPaidRewarded(value, std::move(text));
}
void AdsManager::onAdPaidInterstitial(int value, std::string text) {
    onAdPaidRewarded(value, std::move(text));
}

// The text is moved into the task, which may run after this call has returned. The loop stands
// here because tellListeners() takes only operations without arguments.
void AdsManager::onAdPaidRewarded(int value, std::string text) {
    // The three kinds of ad are not told apart.
    later([value, text = std::move(text)](AdsManager& manager) {
        const std::list<AdsListener*> hearing = manager.listeners;
        for (AdsListener* listener : hearing)
            listener->onAdPaid(value, text);
    });
}

} // namespace trove
