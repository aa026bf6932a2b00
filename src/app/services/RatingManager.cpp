#include "app/services/RatingManager.h"

#include "model/store/StorageConfig.h"
#include "platform/activity/ServiceHelpers.h"

namespace trove {

namespace {
constexpr const char* kStopped = "rS";
constexpr const char* kCurrentStep = "rCS";
constexpr const char* kGames = "rGC";
constexpr const char* kLaunches = "rLC";
constexpr const char* kTime = "rT";
} // namespace

void RatingManager::init() {
    const StorageConfig& store = *StorageConfig::getInstance();
    stopped = store.getBoolForKey(kStopped, false);
    if (stopped)
        return;
    currentStep = store.getIntegerForKey(kCurrentStep, 0);
    gamesCount = store.getIntegerForKey(kGames, 0);
    launchesCount = store.getIntegerForKey(kLaunches, 0);
    timeCount = store.getIntegerForKey(kTime, 0);
}

bool RatingManager::isRatingReady() const {
    if (stopped || currentStep < 0 || currentStep >= getStepCount())
        return false;
    const RatingStep& step = steps[currentStep];
    return launchesCount >= step.launches && gamesCount >= step.games && timeCount >= step.time;
}

void RatingManager::updateLaunches() {
    if (stopped)
        return;
    ++launchesCount;
    save();
}

void RatingManager::updateGames() {
    if (stopped)
        return;
    ++gamesCount;
    save();
}

void RatingManager::updateTime() {
    if (!stopped)
        save();
}

void RatingManager::stop() {
    if (stopped)
        return;
    stopped = true;
    save();
}

void RatingManager::postpone() {
    if (stopped)
        return;
    if (currentStep + 1 >= getStepCount())
        return stop();
    ++currentStep;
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
