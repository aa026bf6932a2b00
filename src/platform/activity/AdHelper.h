#pragma once

#include "platform/activity/AdHelperListener.h"

#include <string>

namespace trove {

/// The ads of the activity: the calls that load and show them, and the callbacks by which the activity answers. A
/// callback reaches the one listener while it is set and is dropped otherwise. The listener is set and cleared on the
/// engine thread while callbacks may be running on another; clearing waits for a running callback to return, so
/// that none reaches a listener that is gone.
class AdHelper {
public:
    AdHelper() = delete;

    /// Forgets the listener.
    static void init();
    static void setListener(AdHelperListener* listener);
    /// Forgets the listener if it is this one.
    static void removeListener(AdHelperListener* listener);

    static void initAds();
    static void loadBannerAd();
    static void showBannerAd();
    static void hideBannerAd();
    [[nodiscard]] static bool isBannerAdShown();
    static void loadInterstitialAd();
    static void showInterstitialAd();
    static void resetInterstitial();
    [[nodiscard]] static bool isInterstitialReady();
    [[nodiscard]] static bool isInterstitialFailed();
    [[nodiscard]] static bool isRewardedVideoReady();
    [[nodiscard]] static bool isRewardedVideoLoading();
    [[nodiscard]] static bool isRewardedVideoFailed();
    static void loadRewardedVideo();
    static void showRewardedVideo();
    /// In pixels; 0 when the activity can't tell.
    [[nodiscard]] static int getBannerHeight();

    // The activity's callbacks, on any thread.
    static void initialized();
    static void initializationFailed();
    static void rewardVideoGranted();
    static void rewardVideoLoading();
    static void rewardVideoLoaded();
    static void rewardVideoFailedToLoad();
    static void rewardVideoShown();
    static void rewardVideoFailedToShow();
    static void rewardVideoDismissed();
    static void interstitialShown();
    static void interstitialFailedToShow();
    static void interstitialDismissed();
    static void adPaidBanner(int value, std::string text);
    static void adPaidInterstitial(int value, std::string text);
    static void adPaidRewarded(int value, std::string text);
};

} // namespace trove
