/*
 * Takes the stars still on the board from the total; with -1 and none there, -1 - 0 matches at
 * once.
 */
#include "model/mission/MissionRescue.h"

#include "model/board/Board.h"
#include "model/game/Game.h"

namespace trove {

void MissionRescue::init() {
    reset();
    starsRescued = 0;
}

void MissionRescue::update() {
    if (!isOpen())
        return;
    starsRescued = starsTotal - game->getBoard()->getAnyFieldTypeCount(FieldTypeStar);
    if (starsRescued == starsTotal)
        completed = true;
}

} // namespace trove
