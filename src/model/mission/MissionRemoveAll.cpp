/*
 * Refreshes the field count on each update, even once the goal is settled, but judges the goal
 * only when no move is possible.
 */
#include "model/mission/MissionRemoveAll.h"

#include "model/board/Board.h"
#include "model/game/Game.h"

namespace trove {

void MissionRemoveAll::init() {
    reset();
}

void MissionRemoveAll::update() {
    const Board& board = *game->getBoard();
    fieldsLeft = board.fieldsLeft;
    if (!isOpen() || board.isMovePossible())
        return;
    if (board.fieldsLeft <= 2)
        completed = true;
}

void MissionRemoveAll::undo() {
    init();
}

} // namespace trove
