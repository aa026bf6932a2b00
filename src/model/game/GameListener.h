#pragma once

#include "model/progress/WorldId.h"

namespace trove {

class ActionBoard;
class Powerup;

/// What `Game` tells the rest of the program: level, world, highlight, powerup, player and undo events. Every
/// callback does nothing by default, so a listener overrides what it needs. The powerups and actions handed over stay
/// the model's; a listener must not keep them past the model's own lifetime. Listeners are called in the order they
/// were added.
class GameListener {
public:
    virtual ~GameListener() = default;

    /// The new level's board and goals are set up.
    virtual void onLevelLoaded() {}
    /// A level begins: at the end of `playLevel` and both restarts; `nextLevel` tells it twice.
    virtual void onLevelStarted() {}
    /// A level other than the tutorial has just been won.
    virtual void onLevelFinished() {}
    virtual void onLevelFailed() {}
    /// Play goes on after a failure is taken back.
    virtual void onLevelResumed() {}
    /// Never told.
    virtual void onBonusLevelFinished() {}
    /// Never told.
    virtual void onBonusLevelFailed() {}
    virtual void onTutorialLevelFinished() {}
    /// The player's current world was set.
    virtual void onWorldChanged() {}
    /// The player went on from the world's last level.
    virtual void onWorldFinished(WorldId) {}
    /// Going on from a world's last level opened this one.
    virtual void onWorldUnlocked(WorldId) {}
    /// The board is back at the level's start layout.
    virtual void onLevelRestarted() {}
    /// The board was built again from the level's data.
    virtual void onLevelRestartedNew() {}
    /// The following level is loaded and current.
    virtual void onLevelNext() {}
    /// A previewed group is highlighted.
    virtual void onBoardChainCreated() {}
    /// The previewed group is no longer highlighted.
    virtual void onBoardChainObsolete() {}
    virtual void onBoardChainHintCreated() {}
    /// The hint on show is to be dropped: before each new hint, and when a tutorial move is undone.
    virtual void onBoardChainHintObsolete() {}
    virtual void onPowerupActivated(Powerup*) {}
    virtual void onPowerupDeactivated(Powerup*) {}
    /// A powerup move spent one use.
    virtual void onPowerupUsed(Powerup*) {}
    /// An ordinary move charged all three powerups; told once for each.
    virtual void onPowerupCharged(Powerup*) {}
    /// A charge earned a use.
    virtual void onPowerupAchieved(Powerup*) {}
    /// The player's points or counters changed.
    virtual void onPlayerChanged() {}
    /// A move is about to change the board; its action does not exist yet, so the argument is null.
    virtual void onActionStart(ActionBoard*) {}
    /// The board has recorded the whole move. The board view starts its animation and ends the action before it
    /// returns.
    virtual void onActionEnd(ActionBoard*) {}
    /// An undo begins; the board is not changed yet.
    virtual void onActionUndoStart() {}
    /// The view has finished animating an undo.
    virtual void onActionUndoEnd() {}
    /// The board has been restored; the view plays this action backwards.
    virtual void onActionUndoMove(ActionBoard*) {}
};

} // namespace trove
