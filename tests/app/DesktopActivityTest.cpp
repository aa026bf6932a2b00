/*
 * Checks what the desktop activity does with requests for ads, analytics and web pages: ads report
 * failure, analytics become debug lines, pages resolve to file addresses, and unknown method names
 * end up as errors. The fixture installs the activity around each test, and the sandbox collects
 * the log lines that the tests compare.
 */
#include "platform/activity/DesktopActivity.h"

#include "app/ads/AdsManager.h"
#include "platform/Files.h"
#include "platform/activity/AdHelper.h"
#include "platform/activity/ServiceHelpers.h"
#include "platform/activity/WebPages.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

struct HeardFailure : AdsListener {
    void onInitialized() override { heard.emplace_back("initialized"); }
    void onInitializationFailed() override { heard.emplace_back("initializationFailed"); }
    std::vector<std::string> heard;
};

/// The desktop's activity, installed for one test.
class DesktopActivityTest : public testing::Test {
protected:
    // The sandbox member is built before this body runs and destroyed after the destructor's body,
    // so it is there for as long as the activity is installed.
    DesktopActivityTest() { Activity::install(std::make_unique<DesktopActivity>()); }
    ~DesktopActivityTest() override { Activity::install(nullptr); }

    Sandbox sandbox;
};

TEST_F(DesktopActivityTest, AdsReportThatTheyFailedAndNeverClaimToBeReady) {
    std::vector<std::function<void()>> queue;
    AdsManager ads(3, 105);
    // Tasks are only stored here. They run in the loop below, so the checks on the listener have
    // to come after it.
    ads.setTaskQueue([&](std::function<void()> task) { queue.push_back(std::move(task)); });
    HeardFailure listener;
    ads.addListener(&listener);
    ads.init();
    for (auto& task : queue)
        task();
    // Comparing the whole list shows that failure was heard exactly once and success not at all.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"initializationFailed"});
    EXPECT_FALSE(ads.initialized);
    EXPECT_FALSE(AdHelper::isInterstitialReady());
    EXPECT_FALSE(AdHelper::isRewardedVideoReady());
    EXPECT_EQ(AdHelper::getBannerHeight(), 0);
    AdHelper::showInterstitialAd();
    EXPECT_TRUE(sandbox.errors.empty());
}

TEST_F(DesktopActivityTest, AnalyticsGoToTheDebugLogAndNowhereElse) {
    AnalyticsHelper::logLevelEnd(7, 1);
    AnalyticsHelper::logShare();
    EXPECT_EQ(sandbox.debugLines, (std::vector<std::string>{"analytics: logLevelEnd 7 1", "analytics: logShare"}));
    EXPECT_TRUE(sandbox.errors.empty());
}

TEST_F(DesktopActivityTest, TheShippedPagesOpenAsFilesUnlessAnAddressIsSet) {
    const std::string privacy = getWebPageAddress(WebPage::Privacy);
    EXPECT_TRUE(privacy.starts_with("file://")) << privacy;
    EXPECT_TRUE(privacy.ends_with("pages/privacy.html")) << privacy;
    EXPECT_TRUE(Files::exists(privacy.substr(7))) << "shipped with the assets";
    setWebPageAddress(WebPage::Rating, "file:///elsewhere/rate.html");
    EXPECT_EQ(getWebPageAddress(WebPage::Rating), "file:///elsewhere/rate.html");
    setWebPageAddress(WebPage::Rating, "");
    EXPECT_TRUE(getWebPageAddress(WebPage::Rating).ends_with("pages/rating.html"));
}

TEST_F(DesktopActivityTest, AMethodItDoesNotKnowIsLogged) {
    Activity::get()->call("launchRockets");
    EXPECT_FALSE(Activity::get()->ask("isRocketReady"));
    // One unknown call and one unknown question make two errors.
    EXPECT_EQ(sandbox.errors.size(), 2u);
}

} // namespace
} // namespace trove
