#pragma once

#include "model/game/CustomEventListener.h"

namespace trove {

/// The numbered events of the game's event bus. Screens, dialogs, bursts and the board view post them through
/// `GameController::dispatchEvent`; the controller, the audio and the game screen hear them, in that order. The
/// numbers are fixed; 27 and 30 name nothing.
enum CustomEventType : int {
    EventLevelFinished0 = 0,
    EventLevelFinished1 = 1,
    EventLevelFinished2 = 2,
    EventLevelFinished3 = 3,
    EventLevelFailed = 4,
    EventLevelInfo = 5,
    EventWorldFinished = 6,
    EventWorldUnlocked = 7,
    EventBonusLevelFinished = 8,
    EventBonusLevelFailed = 9,
    EventClick = 10,
    EventBreakBlocks1 = 11,
    EventBreakBlocks2 = 12,
    EventBreakBlocksPoof = 13,
    EventPowerupActivated = 14,
    EventPowerupDeactivated = 15,
    EventPowerupCountUp = 16,
    EventPowerupWandUsed = 17,
    EventPowerupHammerUsed = 18,
    EventPowerupBombUsed = 19,
    EventBlockCollected = 20,
    EventStarCollected = 21,
    EventMusicMenu = 22,
    EventMusicMenuAlt = 23,
    EventMusicGame = 24,
    EventRatingPopup = 25,
    EventHelp = 26,
    EventCurtainClosed = 28,
    EventCurtainOpened = 29,
    EventBoardFieldsIn = 31,
    EventBoardFieldsOut = 32,
    EventInfoPopup = 33,
    EventFirstWelcome = 34,
    EventStarsTimer = 35,
    EventHurryUp = 36,
    EventPowerupAnimationStart = 37,
    EventPowerupAnimationEnd = 38,
    EventUndo = 39,
};

} // namespace trove
