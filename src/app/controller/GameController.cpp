/*
 * Steers the game from screen to screen and owns the services around it. The load methods build
 * those services and register the controller and the audio manager with the game; term() takes
 * them down again. A stack of states holds the screen at the bottom and the dialogs above it, and
 * each change is announced to the state listeners. The do methods check the top state first where
 * an action fits only some screens, then change the stack, call the game or leave a note of what
 * should follow a dialog. Powerup notices and privacy are kept in the stored settings.
 */
#include "app/controller/GameController.h"

#include "app/ads/AdsManager.h"
#include "app/audio/AudioInterfaceEx.h"
#include "app/audio/AudioManager.h"
#include "app/render/CustomShaders.h"
#include "app/services/LanguageManager.h"
#include "app/services/RatingManager.h"
#include "app/services/SkinManager.h"
#include "app/state/CustomEventType.h"
#include "engine/Engine.h"
#include "model/game/Game.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/Powerup.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"

#include <algorithm>

namespace trove {

namespace {

/// The first interstitial is due after this many ad moments or seconds of running timer.
constexpr int kFirstInterstitialMoments = 3;
constexpr float kFirstInterstitialSeconds = 105.0f;

/// The rate-me schedule: launches and games for each step.
constexpr RatingStep kRatingSteps[] = {{1, 10, 0}, {2, 15, 0}, {3, 25, 0}};

bool isOneOf(State state, std::initializer_list<State> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

/// The dialogs that the cancel button and the back key close.
bool isCancellable(State state) {
    // The first test is a range over the enum, so the order of the State values matters: a dialog
    // inserted between these two becomes cancellable without any change here.
    return (state >= StateDialogWorldUnlocked && state <= StateDialogWelcomeLocation) ||
           isOneOf(state, {StateDialogGotPowerup, StateDialogSettings, StateDialogSettingsGameplay});
}

} // namespace

// The requested type is ignored; the back end is AudioInterfaceEx whatever is passed.
GameController::GameController(AudioInterfaceType)
    : audioManager(std::make_unique<AudioManager>(std::make_unique<AudioInterfaceEx>())),
      adsManager(std::make_unique<AdsManager>(kFirstInterstitialMoments, kFirstInterstitialSeconds)) {
    adsManager->addListener(this);
    audioManager->init();
}

GameController::~GameController() {
    term();
}

// Can run twice, as when the destructor follows an explicit call, because each member is tested or
// reset harmlessly. Afterwards the managers are null, so methods that use one without a test must
// not be called any more.
void GameController::term() {
    if (rendererListener) {
        // The renderer listener captures this controller, so it is taken off the engine before
        // anything it could reach is destroyed.
        if (Engine* engine = Engine::find())
            engine->getEvents().remove(rendererListener);
        rendererListener->release();
        rendererListener = nullptr;
    }
    stateListeners.clear();
    states.clear();
    // The skin manager was given a plain pointer to the game, so it goes before the game does.
    skinManager.reset();
    languageManager.reset();
    if (game) {
        // The game and its event bus hold plain pointers to this controller, and the bus also to
        // the audio manager. Emptying both lists first means that nobody is called while the game
        // is being destroyed.
        game->removeAllListeners();
        if (CustomEventsManager* events = game->getCustomEventsManager())
            events->removeAllListeners();
        game.reset();
    }
    if (adsManager) {
        adsManager->removeAllListeners();
        adsManager.reset();
    }
    ratingManager.reset();
    analyticsManager.reset();
    sharingManager.reset();
    if (audioManager) {
        audioManager->term();
        audioManager.reset();
    }
}

void GameController::doPreloadStep() {
    loadCustomShaders();
    loadLanguageManager();
    loadStorageConfig();
}

void GameController::loadCustomShaders() {
    if (Engine* engine = Engine::find())
        (void)CustomShaders::load(engine->getPrograms());
}

void GameController::reloadCustomShaders() {
    if (Engine* engine = Engine::find())
        (void)CustomShaders::reload(engine->getPrograms());
}

void GameController::loadLanguageManager() {
    languageManager = std::make_unique<LanguageManager>();
    languageManager->init();
}

void GameController::loadStorageConfig() {
    StorageConfig::getInstance()->load();
}
void GameController::loadStorage() {
    Storage::getInstance()->load();
}
void GameController::loadStoragePoints() {
    StoragePoints::getInstance()->load();
}

// The controller registers only after the preload, so it hears nothing that the game announces
// during it.
void GameController::loadGame() {
    game = std::make_unique<Game>();
    game->preload();
    registerGame();
}

void GameController::loadGame(std::unique_ptr<WorldsManager> worlds) {
    game = std::make_unique<Game>();
    game->preload(std::move(worlds));
    registerGame();
}

// Two registrations are needed: one for the game's own callbacks and one for the events on its
// bus.
void GameController::registerGame() {
    game->addListener(this);
    game->getCustomEventsManager()->addListener(this);
}

// The stored settings must be loaded before this, or the switches are copied from unloaded values.
// The game must exist too: without it the audio manager is not put on the event bus, and game
// events make no sound until this is called again.
void GameController::loadAudioManager() {
    const StorageConfig& config = *StorageConfig::getInstance();
    audioManager->setSoundEnabled(config.isSoundEnabled());
    audioManager->setMusicEnabled(config.isMusicEnabled());
    if (game)
        game->getCustomEventsManager()->addListener(audioManager.get());
}

void GameController::loadSkinManager() {
    skinManager = std::make_unique<SkinManager>(game.get());
}

void GameController::loadOthers() {
    ratingManager = std::make_unique<RatingManager>();
    ratingManager->init();
    for (const RatingStep& step : kRatingSteps)
        ratingManager->addStep(step);
    ratingManager->updateLaunches();
    analyticsManager = std::make_unique<AnalyticsManager>();
    sharingManager = std::make_unique<SharingManager>();
    // The test for an existing listener keeps a second call from registering another one. When the
    // renderer is recreated, this listener has the custom shaders loaded again.
    if (Engine* engine = Engine::find(); engine && !rendererListener) {
        rendererListener =
            new CustomListener(Engine::kRendererRecreated, [this](CustomEvent&) { reloadCustomShaders(); });
        engine->getEvents().add(rendererListener, -1);
    }
}

void GameController::loadGameData() {
    if (game)
        game->load();
}

template <typename Operation>
void GameController::tellStateListeners(Operation operation) {
    // A copy: a listener may register or leave while it hears.
    const std::list<StateListener*> hearing = stateListeners;
    // A listener that leaves during the round is still called from the copy, so it must stay alive
    // until the round ends. If a listener changes the state itself, the listeners after it already
    // see the newer state.
    for (StateListener* listener : hearing)
        (listener->*operation)();
}

void GameController::changeState(State state) {
    // Takes the bottom of the stack, which is the screen, and not a dialog above it. With
    // StatePlay under StateDialogSettingsGameplay, a change to StateLoadingMainMenu records
    // StatePlay as the previous state and leaves only the new one.
    if (!states.empty())
        previousState = states.front();
    states.clear();
    states.push_back(state);
    // A level-end dialog belongs to the screen it was earned on.
    pendingState = StateNone;
    tellStateListeners(&StateListener::onStateChanged);
}

void GameController::pushState(State state) {
    states.push_back(state);
    tellStateListeners(&StateListener::onStatePushed);
}

// The argument is not looked at: whatever is on top goes, so callers check the top state first.
// Listeners are told even when the stack was already empty.
void GameController::popState(State) {
    if (!states.empty())
        states.pop_back();
    tellStateListeners(&StateListener::onStatePopped);
}

void GameController::checkForPushedStates() {
    if (pendingState == StateNone)
        return;
    // The pending state is cleared before the push, so a listener that comes back here during the
    // push cannot open the dialog twice. It is also cleared when the test below fails, and then
    // the dialog is dropped rather than kept for later.
    const State state = std::exchange(pendingState, StateNone);
    // Only over the level it was earned on: not over a curtain or another screen.
    if (!states.empty() && states.front() == StatePlay)
        pushState(state);
}

void GameController::doLoading() {
    changeState(StateLoader);
}

void GameController::doStart() {
    // Only once, and only once the boot screen has the main menu ready to show.
    if (getCurrentState() != StateLoader || !mainMenuPrepared || !game)
        return;
    // The game is started before the listeners hear of the main menu, so they meet a started game.
    game->start();
    changeState(StateMainMenu);
}

void GameController::doMainMenu() {
    // Must be asked before changeState replaces the current state. Coming back from the level
    // choice shows no interstitial.
    if (getCurrentState() != StateChooseLevel)
        adsManager->showInterstitial(false);
    changeState(StateMainMenu);
}

void GameController::doChooseWorld() {
    changeState(StateChooseWorld);
}
void GameController::doChooseLevel() {
    changeState(StateChooseLevel);
}
void GameController::doPlayLevel() {
    changeState(StatePlay);
}

void GameController::doLoadingMainMenu() {
    if (game)
        game->clearPlayData();
    changeState(StateLoadingMainMenu);
}

void GameController::doLoadingChooseWorld() {
    if (game)
        game->clearPlayData();
    changeState(StateLoadingChooseWorld);
}

void GameController::doLoadingChooseLevel() {
    if (game)
        game->clearPlayData();
    if (analyticsManager)
        analyticsManager->logPlaySelected();
    changeState(StateLoadingChooseLevel);
}

void GameController::doLoadingPlayLevel() {
    changeState(StateLoadingPlay);
    // Asked for while the level loads, to give the video time to be ready before
    // isLevelFailedRewardAvailable is consulted.
    loadRewardedVideoIfMissing();
}

void GameController::doExit() {
    changeState(StateExit);
}
void GameController::doMenuChooseWorld() {
    changeState(StateChooseWorld);
}
void GameController::doMenuChooseLevelOld() {
    changeState(StateChooseLevelOld);
}

void GameController::doMenuSettings() {
    pushState(StateDialogSettings);
}
void GameController::doMenuHelp() {
    pushState(StateDialogHelp);
}
void GameController::doMenuSettingsGameplay() {
    pushState(StateDialogSettingsGameplay);
}

void GameController::doConfirmStopGame() {
    adsManager->showInterstitial(false);
    pushState(StateDialogConfirmationStopGame);
}

void GameController::doConfirmExitGame() {
    pushState(StateDialogConfirmationExitGame);
}

void GameController::doLevelNewIn() {
    if (!game || !game->isTutorial())
        return;
    game->nextHintStep();
    doTutorialLevelInfo();
}

void GameController::doTutorialLevelInfo() {
    pushState(StateDialogTutorialLevelInfo);
}

// Opens at most one dialog per call. An unlocked world goes first, and a powerup notice then keeps
// its mark for a later call.
void GameController::doGameplayDialog() {
    if (getCurrentState() != StatePlay || !game)
        return;
    if (game->getNotificationManager()->newWorldUnlocked)
        pushState(StateDialogWorldUnlocked);
    else
        doGotPowerupDialog();
}

void GameController::doGotPowerupDialog() {
    if (getCurrentState() != StatePlay)
        return;
    StorageConfig& config = *StorageConfig::getInstance();
    // A mark of 1 means earned but not yet announced, and 2 means announced. The lowest type wins:
    // if types 0 and 1 are both marked 1, this call announces 0 and marks it 2, and the next call
    // announces 1.
    for (int type = 0; type < kPowerupTypeCount; ++type) {
        if (config.gotPowerup(type) != 1)
            continue;
        // Set before the push, so that the listeners told of the dialog already find which powerup
        // it is about. The mark is also saved first, so the notice is not due again if the game
        // ends while the dialog is open.
        dialogArgument = type;
        config.setGotPowerup(type, 2);
        saveConfig();
        pushState(StateDialogGotPowerup);
        return;
    }
}

void GameController::doLocationDialog() {
    if (getCurrentState() != StateChooseLevel || !game)
        return;
    for (const auto& world : game->getWorldsManager()->worlds) {
        if (!world->isUnlockedNew())
            continue;
        dialogArgument = world->worldId;
        // Clearing the flag before the push makes each new world welcome the player once. If
        // several are new, the first in the list comes now and the others on later calls.
        world->setUnlockedNew(false);
        pushState(StateDialogWelcomeLocation);
        return;
    }
}

void GameController::doLevelInfo() {
    if (game && game->missionsChanged)
        pushState(StateDialogLevelInfo);
}

void GameController::doBonusLevelInfo() {
    if (game && game->missionsChanged)
        pushState(StateDialogBonusLevelInfo);
}

void GameController::doFirstWelcome() {
    StorageConfig& config = *StorageConfig::getInstance();
    if (getCurrentState() != StateMainMenu || !config.isVeryFirstTime())
        return;
    if (analyticsManager)
        analyticsManager->logFirstOpen();
    // The flag is cleared and saved before the dialog opens, so a return to the main menu does not
    // bring the welcome back.
    config.setVeryFirstTime(false);
    saveConfig();
    pushState(StateDialogFirstWelcome);
}

void GameController::fakeLevelFinished() {
    pushState(StateDialogLevelFinished);
}
void GameController::testRatePopup() {
    pushState(StateDialogRating);
}
void GameController::testRatePostponePopup() {
    pushState(StateDialogRatingPostpone);
}
void GameController::testRateThankYouPopup() {
    pushState(StateDialogRatingThankYou);
}

void GameController::doDialogCancel() {
    if (isCancellable(getCurrentState()))
        popState(getCurrentState());
}

void GameController::doDialogRatingCancel() {
    if (getCurrentState() == StateDialogRating)
        popState(StateDialogRating);
}

// Has two paths. Over a level-end dialog it only notes the wish and closes the dialog, leaving the
// restart to whatever acts on afterDialogAction. During play it restarts the level at once.
void GameController::doRepeatLevel() {
    const State top = getCurrentState();
    if (isOneOf(top, {StateDialogLevelFinished, StateDialogLevelFailed, StateDialogBonusLevelFinished,
                      StateDialogBonusLevelFailed})) {
        // Noted before the pop, because popState calls the listeners, who may want to read it.
        afterDialogAction = AfterDialogRepeat;
        popState(top);
    } else if (top == StatePlay && game) {
        afterDialogAction = AfterDialogNone;
        game->restartLevel();
        // The moment is counted before the interstitial is asked for, so that it counts towards
        // this one. With a limit of 3 and two moments counted, the third makes 3 >= 3 and the
        // advert is due now, not one restart later.
        adsManager->update();
        adsManager->showInterstitial(false);
    }
}

// Works like doRepeatLevel but asks for a new try through restartLevelNew, and can also be chosen
// from the gameplay settings dialog.
void GameController::doNewLevel() {
    const State top = getCurrentState();
    if (isOneOf(top, {StateDialogLevelFinished, StateDialogLevelFailed, StateDialogBonusLevelFinished,
                      StateDialogBonusLevelFailed, StateDialogSettingsGameplay})) {
        afterDialogAction = AfterDialogNewTry;
        popState(top);
    } else if (top == StatePlay && game) {
        afterDialogAction = AfterDialogNone;
        game->restartLevelNew();
        adsManager->update();
        adsManager->showInterstitial(false);
    }
}

// A failed bonus level may be left for the next one, but a failed ordinary level may not, so
// StateDialogLevelFailed is absent from the list. There is no path for StatePlay.
void GameController::doNextLevel() {
    const State top = getCurrentState();
    if (isOneOf(top, {StateDialogLevelFinished, StateDialogBonusLevelFinished, StateDialogBonusLevelFailed,
                      StateDialogTutorialLevelFinished})) {
        afterDialogAction = AfterDialogNextLevel;
        popState(top);
    }
}

// After an ordinary level has ended, the dialog closes first and then the game is told that the
// level goes on; the undo itself is left to afterDialogAction. Bonus level dialogs offer no undo,
// and no ad moment is counted.
void GameController::doUndo() {
    const State top = getCurrentState();
    if (isOneOf(top, {StateDialogLevelFinished, StateDialogLevelFailed})) {
        afterDialogAction = AfterDialogUndo;
        popState(top);
        if (game)
            game->levelResumed();
    } else if (top == StatePlay && game) {
        afterDialogAction = AfterDialogNone;
        game->undo();
    }
}

void GameController::doLevelRestartWithExtraMoves() {
    if (getCurrentState() != StateDialogLevelFailed || !game)
        return;
    // Set before doNewLevel, so the extra moves are in place when the new try begins. The state
    // test above ensures that doNewLevel takes its dialog path.
    game->getPlayer()->extraMoves = 5;
    doNewLevel();
}

void GameController::doRewardedVideo() {
    if (adsManager->isRewardedVideoReady())
        adsManager->showRewardedVideo();
}

// Needs loadOthers to have run, since the rating manager is used without a test. The step is
// logged before the schedule is stopped, and a rating from the settings is logged as step 0.
void GameController::doRate() {
    const State top = getCurrentState();
    if (top != StateDialogRating && top != StateDialogSettings)
        return;
    if (analyticsManager)
        analyticsManager->logRate(top == StateDialogRating ? ratingManager->currentStep : 0);
    ratingManager->stop();
    ratingManager->showRateMe();
    if (top == StateDialogRating) {
        // From the rating dialog the thanks are noted to follow once it is out. From the settings
        // the thank-you dialog is simply stacked on top, so that closing it leads back to the
        // settings.
        afterOutAction = AfterOutRatingThankYou;
        popState(top);
    } else {
        pushState(StateDialogRatingThankYou);
    }
}

void GameController::doShare() {
    if (getCurrentState() != StateDialogSettings || !sharingManager)
        return;
    if (analyticsManager)
        analyticsManager->logShare();
    // Without a language manager the text key itself is shared.
    sharingManager->share(languageManager ? languageManager->getString("IDS_SHARE_1") : "IDS_SHARE_1");
}

void GameController::dispatchEvent(CustomEventType type) {
    if (game)
        game->getCustomEventsManager()->dispatch(type, 0);
}

void GameController::doTutorial() {
    if (game && game->isTutorial())
        game->nextHintStep();
}

// The second half of an undo: doUndo starts it in the game, and undoDone follows only when the
// board reports that the move back has finished.
void GameController::boardMoveUndoFinished(ActionBoard*) {
    if (game)
        game->undoDone();
}

void GameController::refresh(float seconds) {
    // The ads manager is null after term(), so a late frame does nothing.
    if (adsManager)
        adsManager->refresh(seconds);
}

void GameController::saveConfig() {
    (void)StorageConfig::getInstance()->save();
}

void GameController::saveAll() {
    if (game) {
        game->save();
        return;
    }
    // Before the game exists only the stores can have changed.
    (void)Storage::getInstance()->save();
    (void)StorageConfig::getInstance()->save();
    (void)StoragePoints::getInstance()->save();
}

bool GameController::isPrivacyActive() const {
    return StorageConfig::getInstance()->isPrivacyActive();
}

void GameController::deactivatePrivacy() {
    StorageConfig::getInstance()->setPrivacyActive(false);
    saveConfig();
}

void GameController::onPowerupAchieved(Powerup* powerup) {
    StorageConfig& config = *StorageConfig::getInstance();
    // A mark of 2 is final, so earning the same powerup again does not bring its notice back.
    // Anything else becomes 1, which doGotPowerupDialog looks for.
    if (config.gotPowerup(powerup->type) == 2)
        return;
    config.setGotPowerup(powerup->type, 1);
    saveConfig();
}

bool GameController::isLevelFailedRewardAvailable() const {
    return adsManager->isRewardedVideoReady();
}

namespace {

/// The safe area and the visible rectangle, or the whole design plane without an engine.
struct Screen {
    Rect safe;
    Rect visible;
};

Screen screen(Size designSize) {
    if (Engine* engine = Engine::find())
        return {engine->getSafeArea(), engine->getView().getVisibleRect()};
    // Both rectangles are the same here, so the four insets come out as 0 and the safe size is the
    // whole design size.
    return {{{0, 0}, designSize}, {{0, 0}, designSize}};
}

} // namespace

// What remains of the visible height above the safe area, with y running upwards. For a visible
// rectangle from 0 with height 1280 and a safe area from 40 with height 1180, the top inset is
// 1280 - 1180 - 40 = 60 and the bottom inset is 40.
float GameController::getSafeAreaInsetTop() const {
    const Screen s = screen(designSize);
    return s.visible.size.height - s.safe.size.height - (s.safe.origin.y - s.visible.origin.y);
}

float GameController::getSafeAreaInsetBottom() const {
    const Screen s = screen(designSize);
    return s.safe.origin.y - s.visible.origin.y;
}

float GameController::getSafeAreaInsetLeft() const {
    const Screen s = screen(designSize);
    return s.safe.origin.x - s.visible.origin.x;
}

// Mirrors the top inset along x. A visible width of 720 with a safe area from 30 and width 650
// leaves 720 - 650 - 30 = 40.
float GameController::getSafeAreaInsetRight() const {
    const Screen s = screen(designSize);
    return s.visible.size.width - s.safe.size.width - (s.safe.origin.x - s.visible.origin.x);
}

float GameController::getSafeAreaWidth() const {
    return screen(designSize).safe.size.width;
}
float GameController::getSafeAreaHeight() const {
    return screen(designSize).safe.size.height;
}

} // namespace trove
