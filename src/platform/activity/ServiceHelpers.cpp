/*
 * Turns each typed call into a named method of the installed activity, where the kind of argument
 * picks the overload: an array of numbers, a text or nothing.
 */
#include "platform/activity/ServiceHelpers.h"

#include "platform/activity/Activity.h"

#include <array>

namespace trove {

void AnalyticsHelper::logLevelStart(int levelId) {
    Activity::get()->call("logLevelStart", std::array{levelId});
}

void AnalyticsHelper::logLevelEnd(int levelId, int result) {
    // The activity sees bare numbers, so their order matters: level first, then result. The array
    // lives only until the call returns.
    Activity::get()->call("logLevelEnd", std::array{levelId, result});
}

void AnalyticsHelper::logRate(int step) {
    Activity::get()->call("logRate", std::array{step});
}
void AnalyticsHelper::logShare() {
    Activity::get()->call("logShare");
}
void AnalyticsHelper::logPlaySelected() {
    Activity::get()->call("logPlaySelected");
}
void AnalyticsHelper::logFirstOpen() {
    Activity::get()->call("logFirstOpen");
}

void RatingHelper::showRateMe() {
    Activity::get()->call("showRateMe");
}

void SharingHelper::share(const std::string& text) {
    Activity::get()->call("share", text);
}

} // namespace trove
