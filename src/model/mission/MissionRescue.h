#pragma once

#include "model/mission/Mission.h"

namespace trove {

/// Bring every star to a target cell. A level without stars is made with -1 stars and is met at once.
class MissionRescue : public Mission {
public:
    MissionRescue(Game* game, int starsTotal) : Mission(MissionRescueType, game), starsTotal(starsTotal) {}

    void init() override;
    void update() override;
    void undo() override { init(); }

    const int starsTotal;
    int starsRescued = 0;
};

} // namespace trove
