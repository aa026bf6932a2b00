/*
 * Passes ad requests to the installed activity by method name, and the activity's answers on to
 * one listener. Requests take no lock, and their names must match the activity's spelling exactly,
 * or they count as missing. Callbacks go through tell, which holds the listener's mutex for the
 * whole call; setting or removing the listener takes the same mutex and so waits for a running
 * callback. The listener is not owned, so it has to be removed before it is destroyed.
 */
#include "platform/activity/AdHelper.h"

#include "platform/activity/Activity.h"

#include <mutex>

namespace trove {

namespace {

std::mutex& listenerLock() {
    static std::mutex lock;
    return lock;
}

AdHelperListener*& listener() {
    static AdHelperListener* current = nullptr;
    return current;
}

/// Calls the listener, if one is set, while holding it in place.
template <typename Call>
void tell(Call&& call) {
    // The mutex is not recursive, so a listener must not call setListener or removeListener from
    // inside a callback: the thread would wait for itself. The same goes for initAds with the
    // desktop activity, which reports its failure from within that call.
    const std::lock_guard guard(listenerLock());
    if (AdHelperListener* current = listener())
        call(*current);
}

} // namespace

void AdHelper::init() {
    setListener(nullptr);
}

void AdHelper::setListener(AdHelperListener* newListener) {
    const std::lock_guard guard(listenerLock());
    listener() = newListener;
}

void AdHelper::removeListener(AdHelperListener* oldListener) {
    const std::lock_guard guard(listenerLock());
    // Leaves a successor alone: when B is set before A is removed, removing A keeps B in place.
    if (listener() == oldListener)
        listener() = nullptr;
}

void AdHelper::initAds() {
    // The answer may come before this returns: the desktop activity calls initializationFailed on
    // the caller's thread, so the listener should be set first.
    Activity::get()->call("initAds");
}
void AdHelper::loadBannerAd() {
    Activity::get()->call("loadBannerAd");
}
void AdHelper::showBannerAd() {
    Activity::get()->call("showBannerAd");
}
void AdHelper::hideBannerAd() {
    Activity::get()->call("hideBannerAd");
}
bool AdHelper::isBannerAdShown() {
    return Activity::get()->ask("isBannerAdShown");
}
void AdHelper::loadInterstitialAd() {
    Activity::get()->call("loadInterstitialAd");
}
void AdHelper::showInterstitialAd() {
    Activity::get()->call("showInterstitialAd");
}
void AdHelper::resetInterstitial() {
    Activity::get()->call("resetInterstitial");
}
bool AdHelper::isInterstitialReady() {
    return Activity::get()->ask("isInterstitialReady");
}
bool AdHelper::isInterstitialFailed() {
    return Activity::get()->ask("isInterstitialFailed");
}
bool AdHelper::isRewardedVideoReady() {
    return Activity::get()->ask("isRewardedVideoReady");
}
bool AdHelper::isRewardedVideoLoading() {
    return Activity::get()->ask("isRewardedVideoLoading");
}
bool AdHelper::isRewardedVideoFailed() {
    return Activity::get()->ask("isRewardedVideoFailed");
}
void AdHelper::loadRewardedVideo() {
    Activity::get()->call("loadRewardedVideo");
}
void AdHelper::showRewardedVideo() {
    Activity::get()->call("showRewardedVideo");
}
int AdHelper::getBannerHeight() {
    return Activity::get()->askNumber("getBannerHeight");
}

void AdHelper::initialized() {
    tell([](AdHelperListener& l) { l.onInitialized(); });
}
void AdHelper::initializationFailed() {
    tell([](AdHelperListener& l) { l.onInitializationFailed(); });
}
void AdHelper::rewardVideoGranted() {
    tell([](AdHelperListener& l) { l.onReward(); });
}
void AdHelper::rewardVideoLoading() {
    tell([](AdHelperListener& l) { l.onRewardLoading(); });
}
void AdHelper::rewardVideoLoaded() {
    tell([](AdHelperListener& l) { l.onRewardLoaded(); });
}
void AdHelper::rewardVideoFailedToLoad() {
    tell([](AdHelperListener& l) { l.onRewardFailedToLoad(); });
}
void AdHelper::rewardVideoShown() {
    tell([](AdHelperListener& l) { l.onRewardShown(); });
}
void AdHelper::rewardVideoFailedToShow() {
    tell([](AdHelperListener& l) { l.onRewardFailedToShow(); });
}
void AdHelper::rewardVideoDismissed() {
    tell([](AdHelperListener& l) { l.onRewardDismissed(); });
}
void AdHelper::interstitialShown() {
    tell([](AdHelperListener& l) { l.onInterstitialShown(); });
}
void AdHelper::interstitialFailedToShow() {
    tell([](AdHelperListener& l) { l.onInterstitialFailedToShow(); });
}
void AdHelper::interstitialDismissed() {
    tell([](AdHelperListener& l) { l.onInterstitialDismissed(); });
}
void AdHelper::adPaidBanner(int value, std::string text) {
    // Capturing by reference and moving the text out both work because tell runs the lambda at
    // most once, and before it returns.
    tell([&](AdHelperListener& l) { l.onAdPaidBanner(value, std::move(text)); });
}
void AdHelper::adPaidInterstitial(int value, std::string text) {
    tell([&](AdHelperListener& l) { l.onAdPaidInterstitial(value, std::move(text)); });
}
void AdHelper::adPaidRewarded(int value, std::string text) {
    tell([&](AdHelperListener& l) { l.onAdPaidRewarded(value, std::move(text)); });
}

} // namespace trove
