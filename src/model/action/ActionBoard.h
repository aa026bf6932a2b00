#pragma once

#include "model/action/ActionMove.h"

#include <memory>
#include <vector>

namespace trove {

/// One player action, a tap or a powerup use, as the steps through which the board changed. The board view plays
/// the steps in order, and backwards after an undo; undo replays them backwards on the grid.
class ActionBoard {
public:
    ActionBoard() = default;
    virtual ~ActionBoard() = default;

    /// Appends a step; a powerup step marks the action as a powerup action for good.
    void addMove(std::unique_ptr<ActionMove> move);
    [[nodiscard]] bool isPowerupAction() const { return powerupAction; }
    /// Drops every step; the powerup mark stays.
    void clear() { moves.clear(); }

    std::vector<std::unique_ptr<ActionMove>> moves;
    bool powerupAction = false;
};

} // namespace trove
