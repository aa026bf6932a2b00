/*
 * Turns the chosen chain into an action and takes actions back again. A removal records the
 * chain's paths in the current action before the grid lets go of the fields, and calls moveFields
 * only once their cells are empty. The action is owned by the history, or by unfiledActions on a
 * refilling board, while currentAction merely points at it.
 */
#include "model/board/Board.h"

#include <algorithm>

namespace trove {

void Board::startAction() {
    startRemoval(std::make_unique<ActionMove>(ActionMove::ActionMoveChain));
}

void Board::startPowerupAction(PowerupType type) {
    startRemoval(std::make_unique<ActionMove>(ActionMove::ActionMovePowerup, type));
}

void Board::startRemoval(std::unique_ptr<ActionMove> move) {
    ++actionsInFlight;
    auto action = std::make_unique<ActionBoard>();
    currentAction = action.get();
    if (refill) {
        unfiledActions.push_back(std::move(action));
    } else {
        history->push(std::move(action));
    }
    // Must come before obsoleteChain: the paths keep the removed fields alive and note the cells
    // they stood on.
    moveChainToAction(std::move(move));
    calculateFieldsInChain();
    // Neither a tap nor a powerup ever takes a star.
    fieldsLeft -= static_cast<int>(chain.size());
    obsoleteChain();
    moveFields();
    clearChain();
}

void Board::endAction(ActionBoard* action) {
    --actionsInFlight;
    if (!refill || !action) {
        return;
    }
    const auto owned = std::find_if(unfiledActions.begin(), unfiledActions.end(),
                                    [&](const std::unique_ptr<ActionBoard>& held) { return held.get() == action; });
    if (owned != unfiledActions.end()) {
        unfiledActions.erase(owned);
    }
    // Only the pointer's value is compared, as the erase may have freed the action; left set, it
    // would dangle.
    if (currentAction == action) {
        currentAction = nullptr;
    }
}

void Board::undoMove(ActionMove& move) {
    // Backwards, since a later path may have entered a cell that an earlier one left. After rows 3
    // to 4 and then 2 to 3 in a column, row 3 has to be emptied first.
    for (auto path = move.paths.rbegin(); path != move.paths.rend(); ++path) {
        const std::vector<PathPoint>& points = (*path)->points;
        if (points.size() == 1) {
            BoardField* field = placeNewField((*path)->type, points[0].x, points[0].y);
            field->rotation = (*path)->rotation;
            (*path)->field = field;
            fieldsLeft += (*path)->type != FieldTypeStar ? 1 : 0;
            continue;
        }
        // Found through the grid: the path may still name a star that undo has since made anew.
        // The cells between were free when it moved, so it goes straight back to where it started.
        if (BoardField* field = getField(points.back().x, points.back().y)) {
            moveField(field, points.front().x, points.front().y);
        }
    }
}

std::unique_ptr<ActionBoard> Board::undoStart() {
    std::unique_ptr<ActionBoard> newest = history->pop();
    if (newest.get() == currentAction) {
        currentAction = nullptr;
    }
    return newest;
}

void Board::clearHistory() {
    if (!history) {
        return;
    }
    // An action held in unfiledActions stays current; only one that the history is about to free
    // is dropped.
    for (const auto& action : history->actions) {
        if (action.get() == currentAction) {
            currentAction = nullptr;
        }
    }
    history->clear();
}

} // namespace trove
