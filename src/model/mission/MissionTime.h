#pragma once

#include "model/mission/Mission.h"

namespace trove {

/// A time limit in seconds. The model itself never lets time pass, so only `updateCurrentTime` moves it on; a limit
/// of 0 or less fails as soon as the level starts. A failed time goal stays failed through an undo.
class MissionTime : public Mission {
public:
    MissionTime(Game* game, float timeLimit) : Mission(MissionTimeType, game), timeLimit(timeLimit) {}

    void init() override;
    void update() override;
    void undo() override {}

    /// The limit and the player's granted extra time, less the time spent (at most all of it).
    [[nodiscard]] float getTimeLeft() const;

    /// Lets the given seconds pass, then updates the goal.
    void updateCurrentTime(float seconds);

    const float timeLimit;
    float timeElapsed = 0;
};

} // namespace trove
