#pragma once

#include "model/action/Path.h"
#include "model/progress/PowerupType.h"

#include <memory>
#include <vector>

namespace trove {

/// One step of an action: the paths of the fields that changed together, which the board view animates at once.
class ActionMove {
public:
    /// What a step does. The numbers are shared with the board view.
    enum ActionMoveType : int {
        /// The tapped group taken out: one-point paths in the order of the board's chain.
        ActionMoveChain = 0,
        /// Fields moving toward gravity; may carry the same pass's shifts after its falls.
        ActionMoveFall = 1,
        /// Fields moving sideways into empty columns.
        ActionMoveShift = 2,
        /// The fields a powerup took out, one-point paths.
        ActionMovePowerup = 3,
        /// Stars rescued at target cells, one-point paths.
        ActionMoveStars = 4,
        /// New fields, one-point paths at the cells they appear in.
        ActionMoveRefill = 5,
    };

    explicit ActionMove(ActionMoveType type) : type(type) {}
    ActionMove(ActionMoveType type, PowerupType powerupType) : type(type), powerupType(powerupType) {}
    virtual ~ActionMove() = default;

    void addPath(std::unique_ptr<Path> path) { paths.push_back(std::move(path)); }
    /// Takes over every path of another step, after its own; the other is left without paths.
    void mergePaths(ActionMove& source);
    void clear() { paths.clear(); }

    ActionMoveType type;
    /// Only for `ActionMovePowerup`: the powerup that took the fields.
    PowerupType powerupType = PowerupHammer;
    /// In the order the board changed.
    std::vector<std::unique_ptr<Path>> paths;
};

} // namespace trove
