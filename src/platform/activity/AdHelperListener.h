#pragma once

#include <string>

namespace trove {

/// The ad events that the activity reports through `AdHelper`. They arrive on one of the activity's threads, not the
/// engine's: a listener copies what it needs and hands the work to the engine thread.
class AdHelperListener {
public:
    virtual void onInitialized() = 0;
    virtual void onInitializationFailed() = 0;
    virtual void onReward() = 0;
    virtual void onRewardLoading() = 0;
    virtual void onRewardLoaded() = 0;
    virtual void onRewardFailedToLoad() = 0;
    virtual void onRewardShown() = 0;
    virtual void onRewardFailedToShow() = 0;
    virtual void onRewardDismissed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialFailedToShow() = 0;
    virtual void onInterstitialDismissed() = 0;
    virtual void onAdPaidBanner(int value, std::string text) = 0;
    virtual void onAdPaidInterstitial(int value, std::string text) = 0;
    virtual void onAdPaidRewarded(int value, std::string text) = 0;

protected:
    ~AdHelperListener() = default;
};

} // namespace trove
