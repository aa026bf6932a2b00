#pragma once

#include <string>

namespace trove {

/// The ad events as the game hears them, always on the engine thread. Every operation does nothing by default.
class AdsListener {
public:
    virtual void onInitialized() {}
    virtual void onInitializationFailed() {}
    virtual void onRewardLoading() {}
    virtual void onRewardGranted() {}
    virtual void onRewardLoaded() {}
    virtual void onRewardFailedToLoad() {}
    virtual void onRewardShown() {}
    virtual void onRewardFailedToShow() {}
    virtual void onRewardDismissed() {}
    virtual void onInterstitialShown() {}
    virtual void onInterstitialFailedToShow() {}
    virtual void onInterstitialDismissed() {}
    /// What an ad earned; passed on as the activity tells it.
    virtual void onAdPaid(int /*value*/, const std::string& /*text*/) {}

protected:
    ~AdsListener() = default;
};

} // namespace trove
