/*
 * Describes each dialog state as one row of a constant table: the function that builds its box,
 * the one that answers the back key and the one that gives the box's height on screen.
 * `findDialogLayerKind` finds the row by state, and the row's functions are then called with the
 * controller. The small templates take a box type or a controller command as template argument, so
 * every instance is an ordinary function whose address fits a row. The table itself never changes;
 * what varies at run time is asked of the controller or the layer.
 */
#include "dialogs/DialogLayerKind.h"

#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "app/services/RatingManager.h"
#include "dialogs/DialogViewConfirmation.h"
#include "dialogs/DialogViewGotPowerup.h"
#include "dialogs/DialogViewHelp.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewRating.h"
#include "dialogs/DialogViewSettings.h"
#include "dialogs/DialogViewSettingsGameplay.h"
#include "dialogs/DialogViewState.h"
#include "dialogs/DialogViewTutorial.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "dialogs/extras/DialogViewBonusLevel.h"
#include "dialogs/extras/DialogViewLevelInfo.h"
#include "dialogs/extras/DialogViewWelcome.h"

#include <algorithm>
#include <iterator>

namespace trove {

namespace {

using Command = void (GameController::*)();

/// A box made from the controller alone.
template <typename Kind>
DialogView* plain(DialogViewState&, GameController* controller) {
    return createDialog<Kind>(controller);
}

/// A box made with the controller's dialog argument.
template <typename Kind>
DialogView* withArgument(DialogViewState&, GameController* controller) {
    // The argument is read at the moment the box is made, so it has to be set on the controller
    // before the layer builds its box.
    return createDialog<Kind>(controller, controller->dialogArgument);
}

/// The confirmation asks the question of its state; ok runs the state's command, close cancels.
template <Command kOk>
DialogView* confirmation(DialogViewState& layer, GameController* controller) {
    // Both confirmation rows come through here. Only the exit-game state gets the first key; any
    // other state falls to the second, so a further confirmation with its own question needs a
    // case here.
    const char* key = layer.getStateId() == StateDialogConfirmationExitGame ? "IDS_EXIT_APP" : "IDS_EXIT_GAME";
    // Works in two steps: the outer call fixes the command, the inner lambda is the menu callback.
    // Controller and command are captured by value because the callback runs long after this
    // function has returned.
    auto clickThen = [controller](Command command) {
        return [controller, command](MenuItem&) {
            controller->dispatchEvent(EventClick);
            (controller->*command)();
        };
    };
    // The key is turned into text here, since the box shows its question as given. `kOk` is the
    // only difference between the instances: `doLoadingMainMenu` for stopping a game, `doExit` for
    // leaving the app.
    return createDialog<DialogViewConfirmation>(controller, controller->languageManager->getString(key), clickThen(kOk),
                                                clickThen(&GameController::doDialogCancel));
}

/// The rate-me prompt's two answers: each settles the schedule and writes it down before it leaves.
void rate(GameController& controller) {
    controller.ratingManager->stop();
    controller.saveConfig();
    controller.dispatchEvent(EventClick);
    controller.doRate();
}

// Serves both as the second answer of the rating box and as that row's back key, so leaving with
// back counts as postponing. It posts its own click, which is why the row names it directly and
// not through `clickThen`.
void postponeRating(GameController& controller) {
    controller.ratingManager->postpone();
    controller.saveConfig();
    controller.dispatchEvent(EventClick);
    controller.doDialogRatingCancel();
}

// The rating box needs a builder of its own because it takes two callbacks. The lambdas drop the
// menu item and pass the controller on by reference.
DialogView* rating(DialogViewState&, GameController* controller) {
    return createDialog<DialogViewRating>(
        controller, [controller](MenuItem&) { rate(*controller); },
        [controller](MenuItem&) { postponeRating(*controller); });
}

/// The back key: with the click or without, then one command.
template <Command kCommand>
void clickThen(GameController& controller) {
    // The click is posted before the command runs, the same order as in the boxes' own button
    // callbacks.
    controller.dispatchEvent(EventClick);
    (controller.*kCommand)();
}

// The variant without the click, used by the world-finished and world-unlocked rows.
template <Command kCommand>
void only(GameController& controller) {
    (controller.*kCommand)();
}

// The controller is ignored here; the parameter is needed only to match the type of the row's
// `height`.
float centre(const GameController&) {
    return 0.5f;
}

/// With a video on offer the box stands higher, to leave room for the panel under it.
float aboveVideoPanel(const GameController& controller) {
    // Worked out on each call, so the answer follows the offer. On a visible height of 1000 the
    // box's centre stands at 600 with a video and at 500 without.
    return controller.isLevelFailedRewardAvailable() ? 0.6f : 0.5f;
}

/// The bonus reward sheet stands below the centre of the screen.
float belowCentre(const GameController&) {
    return 0.4f;
}

using C = GameController;
// Each state has one row, and the order of rows doesn't matter to the lookup. Back is not always a
// cancel: after a finished level it goes on to the next, after a failed one it repeats the level,
// and after a finished world it loads the main menu. A new box made from the controller alone can
// use `plain`, and one that also takes the dialog argument `withArgument`.
const DialogLayerKind kLayers[] = {
    {StateDialogLevelFinished, "StateDialogLevelFinished", plain<DialogViewLevelFinished>, clickThen<&C::doNextLevel>,
     centre},
    {StateDialogLevelFailed, "StateDialogLevelFailed", plain<DialogViewLevelFailed>, clickThen<&C::doRepeatLevel>,
     aboveVideoPanel},
    {StateDialogTutorialLevelFinished, "StateDialogTutorialLevelFinished", plain<DialogViewTutorialLevelFinished>,
     clickThen<&C::doNextLevel>, centre},
    {StateDialogWorldFinished, "StateDialogWorldFinished", plain<DialogViewWorldFinished>, only<&C::doLoadingMainMenu>,
     centre},
    {StateDialogWorldUnlocked, "StateDialogWorldUnlocked", plain<DialogViewWorldUnlocked>, only<&C::doDialogCancel>,
     centre},
    {StateDialogHelp, "StateDialogHelp", plain<DialogViewHelp>, clickThen<&C::doDialogCancel>, centre},
    {StateDialogConfirmationStopGame, "StateDialogConfirmationStopGame", confirmation<&C::doLoadingMainMenu>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogConfirmationExitGame, "StateDialogConfirmationStopGame", confirmation<&C::doExit>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogRating, "DialogViewStateRating", rating, postponeRating, centre},
    {StateDialogRatingPostpone, "DialogViewStateRatingPostpone", plain<DialogViewRatingPostpone>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogRatingThankYou, "DialogViewStateRatingThankYou", plain<DialogViewRatingThankYou>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogTutorialLevelInfo, "DialogViewStateTutorialLevelInfo", withArgument<DialogViewTutorialLevelInfo>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogGotPowerup, "DialogViewStateGotPowerup", withArgument<DialogViewGotPowerup>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogSettings, "StateDialogSettings", plain<DialogViewSettings>, clickThen<&C::doDialogCancel>, centre},
    {StateDialogSettingsGameplay, "StateDialogSettings", plain<DialogViewSettingsGameplay>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogLevelInfo, "StateDialogLevelFailed", plain<DialogViewLevelInfo>, clickThen<&C::doDialogCancel>, centre},
    {StateDialogBonusLevelInfo, "StateDialogLevelFailed", plain<DialogViewBonusLevelInfo>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogBonusLevelFailed, "StateDialogBonusLevelFailed", plain<DialogViewBonusLevelFailed>,
     clickThen<&C::doRepeatLevel>, centre},
    {StateDialogBonusLevelFinished, "StateDialogLevelFinished", plain<DialogViewBonusLevelFinished>,
     clickThen<&C::doNextLevel>, belowCentre},
    {StateDialogFirstWelcome, "DialogViewStateFirstWelcome", plain<DialogViewFirstWelcome>,
     clickThen<&C::doDialogCancel>, centre},
    {StateDialogWelcomeLocation, "DialogViewStateWelcomeLocation", withArgument<DialogViewWelcomeLocation>,
     clickThen<&C::doDialogCancel>, centre},
};

} // namespace

// The answer points into the static table, so it stays valid for the whole run and is not the
// caller's to delete.
const DialogLayerKind* findDialogLayerKind(State state) {
    const auto* found = std::find_if(std::begin(kLayers), std::end(kLayers),
                                     [state](const DialogLayerKind& kind) { return kind.state == state; });
    // The end of the table is no row and must not be read, so a state without one becomes null,
    // which the caller has to check before using the row's functions.
    return found == std::end(kLayers) ? nullptr : found;
}

} // namespace trove
