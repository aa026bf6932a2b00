/*
 * Appends a step to an action, reading its type before ownership moves away.
 */
#include "model/action/ActionBoard.h"

namespace trove {

void ActionBoard::addMove(std::unique_ptr<ActionMove> move) {
    if (move->type == ActionMove::ActionMovePowerup) {
        powerupAction = true;
    }
    moves.push_back(std::move(move));
}

} // namespace trove
