#pragma once

namespace trove {

/// The screens and dialogs of the game, as `GameController` keeps them on its state stack: one full screen (1 to 14)
/// at the bottom, dialogs (16 to 38) above it. The numbers are fixed; the missing ones name nothing.
enum State : int {
    StateNone = 0,
    StateLoader = 1,
    StateMainMenu = 2,
    StatePlay = 3,
    StateChooseWorld = 6,
    StateChooseLevel = 7,
    StateChooseLevelOld = 8,
    StateExit = 10,
    StateLoadingMainMenu = 11,
    StateLoadingChooseLevel = 12,
    StateLoadingChooseWorld = 13,
    StateLoadingPlay = 14,
    /// What a dialog layer carries before its own constructor names its state; never on the stack.
    StateDialog = 15,
    StateDialogLevelFinished = 16,
    StateDialogLevelFailed = 17,
    StateDialogBonusLevelFinished = 18,
    StateDialogBonusLevelFailed = 19,
    StateDialogTutorialLevelFinished = 20,
    StateDialogWorldFinished = 21,
    StateDialogWorldUnlocked = 22,
    StateDialogHelp = 23,
    StateDialogConfirmationStopGame = 24,
    StateDialogConfirmationExitGame = 25,
    StateDialogRating = 26,
    StateDialogRatingPostpone = 27,
    StateDialogRatingThankYou = 28,
    StateDialogLevelInfo = 29,
    StateDialogBonusLevelInfo = 30,
    StateDialogTutorialLevelInfo = 31,
    StateDialogFirstWelcome = 32,
    StateDialogWelcomeLocation = 33,
    StateDialogGotPowerup = 35,
    StateDialogSettings = 37,
    StateDialogSettingsGameplay = 38,
};

/// A full screen: it enters only by replacing the whole stack.
[[nodiscard]] constexpr bool isScreenState(State state) {
    return state >= StateLoader && state <= StateLoadingPlay;
}

/// A dialog: it enters only by being pushed over a screen.
[[nodiscard]] constexpr bool isDialogState(State state) {
    return state >= StateDialogLevelFinished && state <= StateDialogSettingsGameplay;
}

} // namespace trove
