/*
 * Tracks how far the player is through the rate-me schedule and forwards rating, analytics and
 * sharing calls to the activity's helpers. The thresholds come from `addStep` and are not saved;
 * the position, the counts and the stopped flag are. `init` has to run before the updates, as they
 * save the members as they stand and would overwrite the stored progress. Once `stopped` is set,
 * the updates, `stop` and `postpone` do nothing.
 */
#include "app/services/RatingManager.h"

#include "model/store/StorageConfig.h"
#include "platform/activity/ServiceHelpers.h"

#include <algorithm>
#include <limits>

namespace trove {

namespace {
// The names under which players' progress is already stored; under a changed name the old value is
// not found and the default is read.
constexpr const char* kStopped = "rS";
constexpr const char* kCurrentStep = "rCS";
constexpr const char* kGames = "rGC";
constexpr const char* kLaunches = "rLC";
constexpr const char* kTime = "rT";

/// A step or a count below 0 can only come from a damaged or edited file; it reads as 0.
int readCount(const StorageConfig& store, const char* key) {
    return std::max(store.getIntegerForKey(key, 0), 0);
}

/// One more, staying at the end of an int.
void count(int& counter) {
    if (counter < std::numeric_limits<int>::max())
        ++counter;
}

} // namespace

void RatingManager::init() {
    const StorageConfig& store = *StorageConfig::getInstance();
    stopped = store.getBoolForKey(kStopped, false);
    if (stopped)
        return;
    currentStep = readCount(store, kCurrentStep);
    gamesCount = readCount(store, kGames);
    launchesCount = readCount(store, kLaunches);
    timeCount = readCount(store, kTime);
}

// All three thresholds must be met. With a step of 3 launches, 5 games and time 0, 3 launches and
// 4 games are not enough; the fifth game makes it due. The range check also covers a stored step
// beyond a schedule that is now shorter.
bool RatingManager::isRatingReady() const {
    if (stopped || currentStep < 0 || currentStep >= getStepCount())
        return false;
    const RatingStep& step = steps[currentStep];
    return launchesCount >= step.launches && gamesCount >= step.games && timeCount >= step.time;
}

void RatingManager::updateLaunches() {
    if (stopped)
        return;
    count(launchesCount);
    save();
}

void RatingManager::updateGames() {
    if (stopped)
        return;
    count(gamesCount);
    save();
}

void RatingManager::updateTime() {
    if (!stopped)
        save();
}

void RatingManager::stop() {
    if (stopped)
        return;
    // Set before `save`, which writes the flag along with the counts.
    stopped = true;
    save();
}

void RatingManager::postpone() {
    if (stopped)
        return;
    // With three steps, declining at index 2 stops the schedule. With none added, 0 >= -1 holds
    // and the first decline stops it, so the steps must be added beforehand.
    if (currentStep >= getStepCount() - 1)
        return stop();
    ++currentStep;
    // Thresholds count from the last decline, not from the first launch: a step of 5 games means 5
    // more.
    gamesCount = 0;
    launchesCount = 0;
    timeCount = 0;
    save();
}

void RatingManager::save() const {
    StorageConfig& store = *StorageConfig::getInstance();
    store.setIntegerForKey(kGames, gamesCount);
    store.setIntegerForKey(kLaunches, launchesCount);
    store.setIntegerForKey(kTime, timeCount);
    store.setIntegerForKey(kCurrentStep, currentStep);
    store.setBoolForKey(kStopped, stopped);
}

void RatingManager::showRateMe() const {
    RatingHelper::showRateMe();
}

void AnalyticsManager::logLevelStart(int levelId) const {
    AnalyticsHelper::logLevelStart(levelId);
}
void AnalyticsManager::logLevelEnd(int levelId, int result) const {
    AnalyticsHelper::logLevelEnd(levelId, result);
}
void AnalyticsManager::logRate(int step) const {
    AnalyticsHelper::logRate(step);
}
void AnalyticsManager::logShare() const {
    AnalyticsHelper::logShare();
}
void AnalyticsManager::logPlaySelected() const {
    AnalyticsHelper::logPlaySelected();
}
void AnalyticsManager::logFirstOpen() const {
    AnalyticsHelper::logFirstOpen();
}

void SharingManager::share(const std::string& text) const {
    SharingHelper::share(text);
}

} // namespace trove
