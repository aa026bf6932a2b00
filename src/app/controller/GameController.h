#pragma once

#include "app/ads/AdsListener.h"
#include "app/audio/AudioInterface.h"
#include "app/state/State.h"
#include "app/state/StateListener.h"
#include "app/state/ViewStateListener.h"
#include "engine/base/Geometry.h"
#include "model/game/CustomEventListener.h"
#include "model/game/GameListener.h"

#include <list>
#include <memory>
#include <vector>

namespace trove {

class AdsManager;
class AnalyticsManager;
class AudioManager;
class CustomListener;
class Game;
class LanguageManager;
class RatingManager;
class SharingManager;
class SkinManager;
class WorldsManager;
enum CustomEventType : int;

/// What to do once a level-end dialog or the in-level menu has animated out.
enum AfterDialogAction : int {
    AfterDialogNone = 0,
    AfterDialogRepeat = 1,
    AfterDialogNewTry = 2,
    AfterDialogNextLevel = 3,
    AfterDialogNextLevelAfterRating = 5,
    AfterDialogUndo = 8,
};

/// What to do once the rate-me dialog has animated out.
enum AfterOutAction : int {
    AfterOutNone = 0,
    AfterOutRatingThankYou = 7,
};

/// The application controller: the one place where the screens, the dialogs, the board view, the game model and
/// the ads meet. It owns the game and the services, keeps the stack of states (one screen at the bottom, dialogs
/// above) that decides what is shown, and runs every flow between them. Screens and dialogs call its commands (do...)
/// and post events through it; the game, the ads and the view stack call it back.
///
/// It draws nothing: `StateListener`s turn the stack into screens, and tell it through `ViewStateListener` when an
/// animation has ended. Everything runs on the engine thread.
class GameController : public ViewStateListener, public GameListener, public CustomEventListener, public AdsListener {
public:
    explicit GameController(AudioInterfaceType audioType = AudioInterfaceTypeEx);
    /// Runs `term`.
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    [[nodiscard]] bool init() { return true; }
    /// Lets go of every listener and deletes the game and the services. May run twice.
    void term();

    // Loading, in the order the boot screen runs it.
    void doPreloadStep();
    void loadCustomShaders();
    void reloadCustomShaders();
    void loadLanguageManager();
    void loadStorageConfig();
    void loadStorage();
    void loadStoragePoints();
    /// Creates the game over the catalogue's worlds.
    void loadGame();
    /// The same over other worlds, for tools and tests.
    void loadGame(std::unique_ptr<WorldsManager> worlds);
    void loadAudioManager();
    void loadSkinManager();
    void loadOthers();
    void loadGameData();
    /// The boot screen has built the main menu that `doStart` shows.
    void setMainMenuPrepared() { mainMenuPrepared = true; }
    [[nodiscard]] bool isMainMenuPrepared() const { return mainMenuPrepared; }

    // The state stack.
    void addListener(StateListener* listener) { stateListeners.push_back(listener); }
    void removeListener(StateListener* listener) { stateListeners.remove(listener); }
    void removeAllListeners() { stateListeners.clear(); }
    void changeState(State state);
    void pushState(State state);
    void popState(State state);
    [[nodiscard]] State getCurrentState() const { return states.empty() ? StateNone : states.back(); }
    [[nodiscard]] State getPreviousState() const { return previousState; }
    [[nodiscard]] const std::vector<State>& getStates() const { return states; }
    [[nodiscard]] State getPendingState() const { return pendingState; }
    /// Pushes the level-end dialog that waited for the board's animation, if it still belongs to the level on show.
    void checkForPushedStates();

    void resetAnimation() { animationCount = 0; }
    void incAnimation() {}
    void decAnimation() {}
    [[nodiscard]] int getAnimationCount() const { return animationCount; }

    // Screens.
    void doLoading();
    void doStart();
    void doMainMenu();
    void doChooseWorld();
    void doChooseLevel();
    void doPlayLevel();
    void doLoadingMainMenu();
    void doLoadingChooseWorld();
    void doLoadingChooseLevel();
    void doLoadingPlayLevel();
    void doExit();
    void doMenuExit() { doExit(); }
    void doMenuChooseWorld();
    void doMenuChooseLevelOld();
    void doMenuHomepage() {}

    // Dialogs.
    void doMenuSettings();
    void doMenuHelp();
    void doMenuSettingsGameplay();
    void doConfirmStopGame();
    void doConfirmExitGame();
    void doLevelNewIn();
    void doTutorialLevelInfo();
    void doGameplayDialog();
    void doGotPowerupDialog();
    void doLocationDialog();
    void doLevelInfo();
    void doBonusLevelInfo();
    void doFirstWelcome();
    void fakeLevelFinished();
    void testRatePopup();
    void testRatePostponePopup();
    void testRateThankYouPopup();

    // The buttons of the dialogs.
    void doDialogCancel();
    void doDialogRatingCancel();
    void doRepeatLevel();
    void doNewLevel();
    void doNextLevel();
    void doUndo();
    void doLevelRestartWithExtraMoves();
    void doRewardedVideo();
    void doRate();
    void doShare();

    void dispatchEvent(CustomEventType type);
    void doTutorial();
    void boardMoveUndoFinished(ActionBoard* action);
    /// The frame's time, for the interstitial timer.
    void refresh(float seconds);
    void saveConfig();
    /// Writes every store that changed, as the game does after play.
    void saveAll();
    [[nodiscard]] bool isPrivacyActive() const;
    void deactivatePrivacy();
    [[nodiscard]] bool isLevelFailedRewardAvailable() const;
    void pauseEngine() {}
    void resumeEngine() {}

    [[nodiscard]] float getSafeAreaInsetTop() const;
    [[nodiscard]] float getSafeAreaInsetBottom() const;
    [[nodiscard]] float getSafeAreaInsetLeft() const;
    [[nodiscard]] float getSafeAreaInsetRight() const;
    [[nodiscard]] float getSafeAreaWidth() const;
    [[nodiscard]] float getSafeAreaHeight() const;

    // The game's events.
    void onLevelLoaded() override;
    void onLevelStarted() override;
    void onLevelFinished() override;
    void onLevelFailed() override;
    void onBonusLevelFinished() override;
    void onBonusLevelFailed() override;
    void onTutorialLevelFinished() override;
    void onWorldFinished(WorldId worldId) override;
    void onLevelRestarted() override;
    void onLevelRestartedNew() override;
    void onActionUndoStart() override;
    void onPowerupAchieved(Powerup* powerup) override;

    void onEvent(CustomEventType type, int value) override;

    // The view stack's animations.
    void onAnimationStart(ViewState*) override {}
    void onAnimationEnd(ViewState*) override {}
    void onAnimationInStart(ViewState*) override {}
    void onAnimationInEnd(ViewState* view) override;
    void onAnimationOutStart(ViewState*) override {}
    void onAnimationOutEnd(ViewState* view) override;

    // The ads.
    void onInitialized() override;
    void onInitializationFailed() override {}
    void onRewardGranted() override;
    void onRewardLoaded() override {}
    void onRewardFailedToLoad() override {}
    void onRewardShown() override { pauseEngine(); }
    void onRewardFailedToShow() override;
    void onRewardDismissed() override;
    void onInterstitialShown() override { pauseEngine(); }
    void onInterstitialFailedToShow() override;
    void onInterstitialDismissed() override;
    void onAdPaid(int, const std::string&) override {}

    [[nodiscard]] Game* getGame() const { return game.get(); }

    State pendingState = StateNone;
    std::unique_ptr<Game> game;
    std::unique_ptr<SkinManager> skinManager;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<LanguageManager> languageManager;
    int afterDialogAction = AfterDialogNone;
    int afterOutAction = AfterOutNone;
    std::unique_ptr<AdsManager> adsManager;
    std::unique_ptr<RatingManager> ratingManager;
    std::unique_ptr<AnalyticsManager> analyticsManager;
    std::unique_ptr<SharingManager> sharingManager;
    int dialogArgument = 0;
    Size designSize{480, 854};

private:
    void registerGame();
    template <typename Operation>
    void tellStateListeners(Operation operation);
    /// Sets the level-end dialog to push when the board has played the move, unless it is on top already.
    void keepPending(State state);
    /// The extra moves or time of a new try after a failure by a limit.
    void grantRetry();
    void loadRewardedVideoIfMissing();
    void pushWorldUnlockedIfPending();
    /// Runs what the dialog that has just animated out left to do.
    void runAfterDialogAction();
    /// The game moves on to the next level; when that level can't be played, the player is led to the choice of
    /// world, as from a level that can't be opened. False then.
    bool goOnToNextLevel();

    std::list<StateListener*> stateListeners;
    std::vector<State> states;
    State previousState = StateNone;
    int animationCount = 0;
    bool mainMenuPrepared = false;
    /// Heard only while an engine runs; let go of in `term`.
    CustomListener* rendererListener = nullptr;
};

} // namespace trove
