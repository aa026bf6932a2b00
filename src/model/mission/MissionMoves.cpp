#include "model/mission/MissionMoves.h"

#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace trove {

void MissionMoves::init() {
    reset();
    movesUsed = 0;
}

void MissionMoves::update() {
    if (!isOpen())
        return;
    movesUsed = game->getPlayer()->currentMoves;
    if (movesUsed > movesLimit)
        failed = true;
}

int MissionMoves::getMovesLeft() const {
    // A limit from the file may be any int; the difference is kept within int.
    const std::int64_t left = std::int64_t{movesLimit} - movesUsed;
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void MissionMoves::undo() {
    movesUsed -= 1;
    reset();
}

} // namespace trove
