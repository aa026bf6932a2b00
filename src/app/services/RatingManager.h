#pragma once

#include <string>
#include <vector>

namespace trove {

/// The counts one step of the rate-me schedule needs before the prompt is due.
struct RatingStep {
    int launches = 0;
    int games = 0;
    int time = 0;
};

/// When the rate-me prompt is due: a schedule of steps counted in launches and games, kept in the settings store.
/// Rating stops it for good; declining moves to the next step with fresh counts, and declining at the last step
/// stops it too. The counts are written into the store on every change; writing the file is the caller's part.
class RatingManager {
public:
    virtual ~RatingManager() = default;

    /// Reads the schedule from the store; a stopped one keeps its counts unread.
    void init();
    void addStep(RatingStep step) { steps.push_back(step); }
    void clearSteps() { steps.clear(); }

    [[nodiscard]] bool isRatingReady() const;
    void updateLaunches();
    void updateGames();
    void updateTime();
    void stop();
    void rate() { stop(); }
    void postpone();
    void save() const;
    /// Opens the rating page.
    void showRateMe() const;

    [[nodiscard]] int getStepCount() const { return static_cast<int>(steps.size()); }

    bool stopped = false;
    int currentStep = -1;
    int gamesCount = -1;
    int launchesCount = -1;
    int timeCount = -1;

private:
    std::vector<RatingStep> steps;
};

/// The game's analytics events, handed to the activity.
class AnalyticsManager {
public:
    virtual ~AnalyticsManager() = default;

    void logLevelStart(int levelId) const;
    /// `result` 1 for a level finished, 0 for one failed.
    void logLevelEnd(int levelId, int result) const;
    /// The step of the schedule when rated from the prompt, 0 from the settings.
    void logRate(int step) const;
    void logShare() const;
    void logPlaySelected() const;
    void logFirstOpen() const;
    void logTutorialStart() const { logLevelStart(1); }
    void logTutorialEnd() const { logLevelEnd(1, 0); }
    void logLevelStart2() const { logLevelStart(2); }
    void logLevelStart3() const { logLevelStart(3); }
    void logLevelStart8() const { logLevelStart(8); }
    void logLevelStart9() const { logLevelStart(9); }
    void logLevelStart15() const { logLevelStart(15); }
};

/// Hands a text to the activity's sharing.
class SharingManager {
public:
    virtual ~SharingManager() = default;
    void share(const std::string& text) const;
};

} // namespace trove
