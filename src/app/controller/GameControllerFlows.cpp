// The flows that the game, the view stack and the ads start: a level's end and what follows its dialog, the
// notices, and the answers to the ad callbacks.
#include "app/ads/AdsManager.h"
#include "app/controller/GameController.h"
#include "app/services/RatingManager.h"
#include "app/state/CustomEventType.h"
#include "model/game/Game.h"
#include "model/mission/MissionMoves.h"
#include "model/mission/MissionTime.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/store/StorageConfig.h"

namespace trove {

namespace {

/// A new try after running out of moves gets a ninth of the limit, at least 3.
constexpr float kExtraMovesShare = 0.11f;
constexpr int kLeastExtraMoves = 3;
/// After running out of time: a quarter of the limit and a second, at least 10 s.
constexpr float kExtraTimeShare = 0.25f;
constexpr int kLeastExtraSeconds = 10;

/// The first goal of the running level of that kind, or null.
template <typename Goal>
const Goal* findGoal(const Game& game, MissionType type) {
    // The first mission of the type ends the search, even if it isn't a `Goal`; the cast then
    // gives null, so callers check the result.
    for (const auto& mission : game.getMissions())
        if (mission->type == type)
            return dynamic_cast<const Goal*>(mission.get());
    return nullptr;
}

} // namespace

void GameController::keepPending(State state) {
    // There is a single waiting slot: a later call replaces the dialog that was kept before. A
    // dialog already on top isn't queued a second time.
    if (getCurrentState() != state)
        pendingState = state;
}

void GameController::loadRewardedVideoIfMissing() {
    if (!adsManager->isRewardedVideoReady())
        adsManager->loadRewardedVideo();
}

void GameController::grantRetry() {
    Player& player = *game->getPlayer();
    // Any other reason for failing leaves both extras untouched.
    if (game->failReason == MissionMovesType) {
        const auto* moves = findGoal<MissionMoves>(*game, MissionMovesType);
        // The share is cut to whole moves: a limit of 40 gives 4.4, so 4; a limit of 20 gives 2,
        // which the next line raises to 3. With no such goal the 0 also ends at 3.
        const int granted = moves ? static_cast<int>(static_cast<float>(moves->movesLimit) * kExtraMovesShare) : 0;
        player.extraMoves = granted > kLeastExtraMoves - 1 ? granted : kLeastExtraMoves;
    } else if (game->failReason == MissionTimeType) {
        const auto* time = findGoal<MissionTime>(*game, MissionTimeType);
        // 60 s give 15 + 1 = 16; 30 s give 8.5, cut to 8 and then raised to 10.
        const int granted = time ? static_cast<int>(time->timeLimit * kExtraTimeShare + 1) : 0;
        player.extraTime = static_cast<float>(granted > kLeastExtraSeconds - 1 ? granted : kLeastExtraSeconds);
    }
}

void GameController::onLevelLoaded() {
    // A dialog still waiting from the level before must not come up over the new one.
    pendingState = StateNone;
}

void GameController::onLevelStarted() {
    if (analyticsManager)
        analyticsManager->logLevelStart(game->getPlayer()->getCurrentLevelId());
}

void GameController::onLevelFinished() {
    if (analyticsManager)
        analyticsManager->logLevelEnd(game->getPlayer()->getCurrentLevelId(), 1);
    keepPending(StateDialogLevelFinished);
}

void GameController::onLevelFailed() {
    if (analyticsManager)
        analyticsManager->logLevelEnd(game->getPlayer()->getCurrentLevelId(), 0);
    keepPending(StateDialogLevelFailed);
    // The extra is worked out at the failure, from `failReason` and the goals of the level just
    // lost, so it is already on the player when the dialog offers a new try.
    grantRetry();
    loadRewardedVideoIfMissing();
}

void GameController::onBonusLevelFinished() {
    keepPending(StateDialogBonusLevelFinished);
}

void GameController::onBonusLevelFailed() {
    keepPending(StateDialogBonusLevelFailed);
    grantRetry();
    loadRewardedVideoIfMissing();
}

void GameController::onTutorialLevelFinished() {
    if (game->isTutorial())
        keepPending(StateDialogTutorialLevelFinished);
}

void GameController::onWorldFinished(WorldId) {
    // Pushed at once, while the level-end dialogs wait in `pendingState`.
    pushState(StateDialogWorldFinished);
}

// The board is back at a start, or a move is being taken back: the level's end is no longer earned.
void GameController::onLevelRestarted() {
    pendingState = StateNone;
}
void GameController::onLevelRestartedNew() {
    pendingState = StateNone;
}
void GameController::onActionUndoStart() {
    pendingState = StateNone;
}

void GameController::pushWorldUnlockedIfPending() {
    // The flag is only read here, not reset.
    if (game && game->getNotificationManager()->newWorldUnlocked)
        pushState(StateDialogWorldUnlocked);
}

void GameController::onEvent(CustomEventType type, int) {
    // The notice waits until the fields are in, and is held back while a dialog lies over the play
    // screen.
    if (type == EventBoardFieldsIn && getCurrentState() == StatePlay)
        pushWorldUnlockedIfPending();
}

void GameController::onAnimationInEnd(ViewState*) {
    if (getCurrentState() == StateChooseWorld)
        pushWorldUnlockedIfPending();
}

void GameController::onAnimationOutEnd(ViewState*) {
    // This goes before the dialog's own action, which stays set. After a rating,
    // `AfterDialogNextLevelAfterRating` thus survives until the thank-you dialog has animated out
    // as well, and the next level starts then.
    if (afterOutAction == AfterOutRatingThankYou) {
        afterOutAction = AfterOutNone;
        pushState(StateDialogRatingThankYou);
        return;
    }
    if (afterOutAction == AfterOutNone)
        runAfterDialogAction();
}

void GameController::runAfterDialogAction() {
    if (!game)
        return;
    switch (afterDialogAction) {
    case AfterDialogRepeat:
        // Cleared before the game is called, so that a later end of an animation can't run the
        // same action again.
        afterDialogAction = AfterDialogNone;
        game->restartLevel();
        adsManager->update();
        adsManager->showInterstitial(false);
        break;
    case AfterDialogNewTry:
        adsManager->update();
        // New tries and next levels are counted for the rating; a plain repeat isn't.
        ratingManager->updateGames();
        afterDialogAction = AfterDialogNone;
        game->restartLevelNew();
        adsManager->showInterstitial(false);
        break;
    case AfterDialogNextLevel:
        adsManager->update();
        ratingManager->updateGames();
        // The rating dialog takes the place of an ad, so it comes only when no interstitial is
        // ready. The game stays on the finished level until that dialog is out, when the case
        // below moves it on without showing an ad.
        if (!adsManager->isInterstitialReady() && ratingManager->isRatingReady()) {
            afterDialogAction = AfterDialogNextLevelAfterRating;
            pushState(StateDialogRating);
            break;
        }
        afterDialogAction = AfterDialogNone;
        // No ad when the player is sent to the choice of world instead.
        if (goOnToNextLevel())
            adsManager->showInterstitial(false);
        break;
    case AfterDialogNextLevelAfterRating:
        afterDialogAction = AfterDialogNone;
        (void)goOnToNextLevel();
        break;
    case AfterDialogUndo:
        afterDialogAction = AfterDialogNone;
        game->undo();
        break;
    default:
        break;
    }
}

bool GameController::goOnToNextLevel() {
    if (game->nextLevel())
        return true;
    doLoadingChooseWorld();
    return false;
}

void GameController::onInitialized() {
    adsManager->start();
    adsManager->loadInterstitial();
    adsManager->loadRewardedVideo();
}

void GameController::onRewardGranted() {
    resumeEngine();
    const State top = getCurrentState();
    // The reward counts only while a failure dialog is on top; otherwise just the engine resumes.
    if (top != StateDialogLevelFailed && top != StateDialogBonusLevelFailed)
        return;
    // What is granted is the way past the failed level: the dialog goes and the next level is
    // opened, with no retry.
    popState(top);
    (void)goOnToNextLevel();
}

void GameController::onRewardFailedToShow() {
    resumeEngine();
    // Each video is used up or failed by now, so the next one is requested; a dismissed video
    // takes this same path.
    adsManager->loadRewardedVideo();
}

void GameController::onRewardDismissed() {
    onRewardFailedToShow();
}

void GameController::onInterstitialFailedToShow() {
    resumeEngine();
    resetAnimation();
    adsManager->loadInterstitial();
    // While the loader is on top, the end of the ad is what leads to the start screen. Dismissal
    // and failure to show both come through here, so the boot goes on either way.
    if (getCurrentState() == StateLoader)
        doStart();
}

void GameController::onInterstitialDismissed() {
    onInterstitialFailedToShow();
}

} // namespace trove
