#pragma once

#include <string>

namespace trove {

/// The activity's analytics: each call is one event.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;
    static void logLevelStart(int levelId);
    static void logLevelEnd(int levelId, int result);
    static void logRate(int step);
    static void logShare();
    static void logPlaySelected();
    static void logFirstOpen();
};

/// The activity's page where the player rates the game.
class RatingHelper {
public:
    RatingHelper() = delete;
    static void showRateMe();
};

/// The activity's sharing of a text.
class SharingHelper {
public:
    SharingHelper() = delete;
    static void share(const std::string& text);
};

} // namespace trove
