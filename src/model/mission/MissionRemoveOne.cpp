#include "model/mission/MissionRemoveOne.h"

#include "model/board/Board.h"
#include "model/game/Game.h"

#include <algorithm>

namespace trove {

void MissionRemoveOne::init() {
    reset();
    remaining = targetCount;
    history.clear();
    skipNextCount = false;
}

void MissionRemoveOne::update() {
    if (skipNextCount) {
        skipNextCount = false;
    } else {
        // Kept also once the goal is met, so that every move can be taken back.
        history.push_back(remaining);
        // Below 0 it ends at 0 all the same; clamped first, a target of the least int cannot overflow.
        if (isOpen())
            remaining = std::max(remaining, 0) - game->getBoard()->getChainFieldTypeCount(fieldType);
    }
    remaining = std::max(remaining, 0);
    if (isOpen() && remaining == 0)
        completed = true;
}

void MissionRemoveOne::undo() {
    reset();
    if (!history.empty()) {
        remaining = history.back();
        history.pop_back();
    }
    skipNextCount = true;
}

} // namespace trove
