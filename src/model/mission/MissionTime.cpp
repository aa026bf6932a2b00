/*
 * Adds up the seconds passed and, on reaching the limit, fails the goal before asking the game for
 * its status check.
 */
#include "model/mission/MissionTime.h"

#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <algorithm>

namespace trove {

void MissionTime::init() {
    reset();
    timeElapsed = 0;
}

void MissionTime::update() {
    if (!isOpen())
        return;
    if (timeElapsed >= timeLimit) {
        failed = true;
        game->checkStatus();
    }
}

float MissionTime::getTimeLeft() const {
    const float total = timeLimit + game->getPlayer()->extraTime;
    // A negative total would otherwise put the clamp's bounds in the wrong order.
    return total - std::clamp(timeElapsed, std::min(0.0f, total), total);
}

void MissionTime::updateCurrentTime(float seconds) {
    timeElapsed += seconds;
    update();
}

} // namespace trove
