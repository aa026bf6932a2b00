// Taking moves back.

#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"

#include <algorithm>

namespace trove {

void Game::undo() {
    levelEnded = false;
    // A move cannot be taken back while actions are still in flight.
    if (!board || board->actionsInFlight > 0 || !board->isUndo())
        return;
    if (isTutorial()) {
        // The next `nextHintStep` adds one again, so stepping back by two shows the previous step:
        // from index 2 to 0, then 1.
        hintStepIndex = std::max(hintStepIndex - 2, -1);
        tell([](GameListener& l) { l.onBoardChainHintObsolete(); });
    }
    clear();
    undoAction = board->undoStart();
    // Only ordinary moves were counted and charged the powerups, so only they are reversed here.
    if (!undoAction->isPowerupAction()) {
        powerupsManager->undoCharge();
        player->updateCurrentMoves(-1);
    }
    player->undo();
    tell([](GameListener& l) { l.onActionUndoStart(); });
    std::vector<ActionMove*> steps;
    for (const auto& step : undoAction->moves)
        steps.push_back(step.get());
    // The last change is undone first, since each step builds on the ones before it.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        board->undoMove(**step);
    undoMissions();
    updateMissions();
    tell([](GameListener& l) { l.onPlayerChanged(); });
    ActionBoard* action = undoAction.get();
    tell([action](GameListener& l) { l.onActionUndoMove(action); });
}

void Game::undoDone() {
    if (board)
        board->undoEnd();
    tell([](GameListener& l) { l.onActionUndoEnd(); });
    // The action is freed only now, because the view has been playing it backwards until this
    // point.
    clear();
}

void Game::clear() {
    undoAction.reset();
}

bool Game::isUndo() const {
    return board && board->isUndo() && !board->refill;
}

bool Game::isUndoAvailable() const {
    return board && !board->refill;
}

} // namespace trove
