/*
 * Checks when the rating prompt falls due over several runs of the app, and that declining, rating
 * and damaged settings are handled. A run is a launch, some games and a quit; the schedule passes
 * from one run to the next through the saved settings alone. The launch helper rebuilds the
 * manager each time, so a test must quit before launching again if its counts are to survive.
 */
#include "app/services/RatingManager.h"

#include "ScriptedActivity.h"
#include "model/store/StorageConfig.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <limits>

namespace trove {
namespace {

/// Runs of the app, each reading the schedule from the saved settings as a start does.
class RatingSchedule : public testing::Test {
protected:
    RatingSchedule() { resetStores(); }

    /// A start: the settings are read from their file and the launch is counted.
    std::unique_ptr<RatingManager> launch() {
        // The stores are reset before loading, so this run sees what was saved and nothing left in
        // memory.
        resetStores();
        StorageConfig::getInstance()->load();
        auto rating = std::make_unique<RatingManager>();
        rating->init();
        // The first number is the launches a step needs and the second the games: the last step is
        // due after three launches and 25 games.
        for (const RatingStep step : {RatingStep{1, 10, 0}, RatingStep{2, 15, 0}, RatingStep{3, 25, 0}})
            rating->addStep(step);
        rating->updateLaunches();
        return rating;
    }

    static void quit() { ASSERT_TRUE(StorageConfig::getInstance()->save()); }

    /// The games played until the prompt is due, at most `limit`.
    static int gamesUntilDue(RatingManager& rating, int limit = 100) {
        int games = 0;
        // A result equal to the limit can also mean that the prompt never fell due, which some
        // tests use on purpose.
        while (!rating.isRatingReady() && games < limit) {
            rating.updateGames();
            ++games;
        }
        return games;
    }

    Sandbox sandbox;
    ScriptedActivity activity;
};

TEST_F(RatingSchedule, OnAFirstRunThePromptIsDueAtTheTenthGame) {
    auto rating = launch();
    EXPECT_EQ(gamesUntilDue(*rating), 10);
}

TEST_F(RatingSchedule, DecliningNeedsTheNextStepsLaunchesAndGamesAfreshThenStops) {
    auto rating = launch();
    EXPECT_EQ(gamesUntilDue(*rating), 10);
    rating->postpone();
    // The second step needs two launches. Declining set the count to zero, so 30 games are not
    // enough, although 15 would do once the launches are there.
    EXPECT_EQ(gamesUntilDue(*rating, 30), 30) << "the counts start again at no launch";
    quit();

    rating = launch();
    EXPECT_EQ(rating->currentStep, 1);
    EXPECT_EQ(rating->launchesCount, 1) << "the launch after the decline";
    quit();
    rating = launch();
    EXPECT_TRUE(rating->isRatingReady()) << "two launches, and the thirty games before them count";
    rating->postpone();
    quit();

    // Each launch is saved by the quit at the head of the next round or by the one above. After
    // three rounds the launches suffice and only the 25 games are missing.
    for (int run = 0; run < 3; ++run) {
        quit();
        rating = launch();
    }
    EXPECT_EQ(gamesUntilDue(*rating), 25);
    rating->postpone();
    EXPECT_TRUE(rating->stopped) << "declined at the last step";
    quit();

    rating = launch();
    EXPECT_EQ(rating->launchesCount, -1) << "a stopped schedule reads no counts";
    EXPECT_EQ(gamesUntilDue(*rating, 50), 50);
}

TEST_F(RatingSchedule, RatingStopsItForGoodAndOpensTheRatingPage) {
    auto rating = launch();
    gamesUntilDue(*rating);
    rating->rate();
    rating->showRateMe();
    EXPECT_TRUE(activity.called("showRateMe"));
    quit();
    rating = launch();
    EXPECT_TRUE(rating->stopped);
    EXPECT_FALSE(rating->isRatingReady());
}

TEST_F(RatingSchedule, AStepOrCountsOutOfRangeInADamagedFileComeBackWithinIt) {
    StorageConfig& settings = *StorageConfig::getInstance();
    settings.load();
    settings.setIntegerForKey("rCS", -4);
    settings.setIntegerForKey("rGC", std::numeric_limits<int>::max());
    settings.setIntegerForKey("rLC", std::numeric_limits<int>::max());
    quit();

    // The launch adds one to its count and updateGames one to the other. Both already hold the
    // largest int and must stay there instead of wrapping, while the step of -4 comes back as 0.
    auto rating = launch();
    rating->updateGames();
    EXPECT_EQ(rating->currentStep, 0);
    EXPECT_EQ(rating->launchesCount, std::numeric_limits<int>::max());
    EXPECT_EQ(rating->gamesCount, std::numeric_limits<int>::max());
    EXPECT_TRUE(rating->isRatingReady());
}

} // namespace
} // namespace trove
