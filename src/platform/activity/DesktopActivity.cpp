/*
 * Answers the activity's methods on a computer by comparing names. Each overload knows its own set
 * of names and logs others as missing, so a known name passed with the wrong kind of argument
 * counts as missing too. Known ad requests are accepted silently, while initAds reports failure
 * straight away through AdHelper. A new method has to be added to the list or branch of the
 * overload it is called through.
 */
#include "platform/activity/DesktopActivity.h"

#include "platform/Log.h"
#include "platform/activity/AdHelper.h"
#include "platform/activity/WebPages.h"
#include "platform/desktop/System.h"

#include <SDL.h>

#include <algorithm>

namespace trove {

namespace {

// The methods that the desktop answers by doing nothing: there is no ad to load, show or hide.
constexpr std::string_view kAdCalls[] = {"loadBannerAd",       "showBannerAd",       "hideBannerAd",
                                         "loadInterstitialAd", "showInterstitialAd", "resetInterstitial",
                                         "loadRewardedVideo",  "showRewardedVideo"};
constexpr std::string_view kAdQuestions[] = {"isBannerAdShown",      "isInterstitialReady",    "isInterstitialFailed",
                                             "isRewardedVideoReady", "isRewardedVideoLoading", "isRewardedVideoFailed"};
constexpr std::string_view kAnalytics[] = {"logShare", "logPlaySelected", "logFirstOpen"};
constexpr std::string_view kNumberedAnalytics[] = {"logLevelStart", "logLevelEnd", "logRate"};

bool among(std::string_view method, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), method) != names.end();
}

void missing(std::string_view method) {
    logError("the activity has no method ", std::string(method));
}

} // namespace

void DesktopActivity::call(std::string_view method) {
    if (method == "initAds") {
        logDebug("ads: none on this computer");
        AdHelper::initializationFailed();
    } else if (method == "showRateMe") {
        if (!openWebPage(getWebPageAddress(WebPage::Rating)))
            logError("the rating page did not open");
    } else if (among(method, kAnalytics)) {
        logDebug("analytics: ", std::string(method));
    } else if (!among(method, kAdCalls)) {
        missing(method);
    }
}

void DesktopActivity::call(std::string_view method, std::span<const int> numbers) {
    if (!among(method, kNumberedAnalytics))
        return missing(method);
    // For logLevelEnd with 12 and 1 the line becomes "analytics: logLevelEnd 12 1".
    std::string line = concat("analytics: ", std::string(method));
    for (const int number : numbers)
        line += concat(" ", number);
    logDebug(line);
}

void DesktopActivity::call(std::string_view method, const std::string& text) {
    if (method != "share")
        return missing(method);
    // The clipboard needs SDL's video subsystem, which Window::open starts; before that the call
    // fails and the text is not shared.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        logError("sharing: the clipboard refused the text: ", SDL_GetError());
    else
        logDebug("sharing: the text is on the clipboard");
}

bool DesktopActivity::ask(std::string_view method) {
    if (!among(method, kAdQuestions))
        missing(method);
    // The questions about failure answer false as well, so a caller learns that there are no ads
    // from the callback of initAds, not from here.
    return false;
}

int DesktopActivity::askNumber(std::string_view method) {
    if (method != "getBannerHeight")
        missing(method);
    return 0;
}

} // namespace trove
