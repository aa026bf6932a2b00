#pragma once

#include "model/game/CustomEventsManager.h"
#include "model/game/GameListener.h"
#include "model/game/ListenerList.h"
#include "model/mission/Mission.h"
#include "model/progress/GameStars.h"
#include "model/progress/PowerupType.h"
#include "model/progress/WorldId.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace trove {

class ActionBoard;
class Board;
class NotificationManager;
class Player;
class Powerup;
class PowerupsManager;
class World;
class WorldsManager;
enum BoardType : int;
enum FieldType : int;

/// The controller of the game model: the one object through which the application, the screens and the board view
/// act on the model, and which tells them through `GameListener` what happened. It loads and saves the progress,
/// runs a level from its start to its result (touches, moves, goals, stars, undo, powerups), and moves on from
/// level to level and world to world. It changes only on calls; it has no clock of its own.
///
/// Set-up runs in this order: `preload`, the application adds its listeners, `load`; then levels are played.
class Game {
public:
    Game();
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The settings, the player and the catalogue's twelve worlds.
    void preload();
    /// The same with other worlds in place of the catalogue's, for tools and tests.
    void preload(std::unique_ptr<WorldsManager> worlds);
    /// The worlds' progress with the unlock pass, the powerups, the current world and the notifications.
    void load();
    void start() {}
    /// Writes each store that changed.
    void save();
    /// Lets go of the listeners and deletes everything owned. May run twice.
    void term();

    void addListener(GameListener* listener) { listeners.add(listener); }
    void removeListener(GameListener* listener) { listeners.remove(listener); }
    void removeAllListeners() { listeners.clear(); }

    void setCurrentWorld(WorldId worldId);
    void playWorld(WorldId worldId);
    void setCurrentLevel(int levelId);

    /// Loads and starts level n of the current world. False, with the board, the player and the stores as they
    /// were, when the world has no such level or its file is refused.
    [[nodiscard]] bool playLevel(int levelId);
    void restartLevel();
    void restartLevelNew();
    /// On to the next level, or the world's end after its last. False, and logged, when the next level's file is
    /// refused: it is opened in the progress, but nothing is told to the listeners.
    bool nextLevel();
    bool skipLevel() { return nextLevel(); }
    void levelResumed();
    void clearPlayData();

    void touchDown(int x, int y);
    void touchMove(int x, int y);
    void touchUp(int x, int y);
    /// Decides whether the level is won or lost; `failReason` tells which goal lost it.
    void checkStatus();
    void nextHintStep();
    void undo();
    void undoDone();
    [[nodiscard]] bool isUndo() const;
    [[nodiscard]] bool isUndoAvailable() const;
    void activatePowerup(PowerupType type);
    void deactivatePowerups();

    [[nodiscard]] World* getCurrentWorld() const;
    [[nodiscard]] BoardType getBoardType() const;
    /// The goals of the current level in its order; empty when no level is loaded.
    [[nodiscard]] const std::vector<std::unique_ptr<Mission>>& getMissions() const;
    [[nodiscard]] bool isInMission(FieldType type) const;
    [[nodiscard]] bool isTutorial() const;
    [[nodiscard]] bool isBlindModeEnabled() const { return blindModeEnabled; }
    /// Marks the settings store changed; the caller saves it.
    void setBlindModeEnabled(bool enabled);
    [[nodiscard]] bool isZoomingEnabled() const { return zoomingEnabled; }

    [[nodiscard]] Board* getBoard() const { return board.get(); }
    [[nodiscard]] Player* getPlayer() const { return player.get(); }
    [[nodiscard]] WorldsManager* getWorldsManager() const { return worldsManager.get(); }
    [[nodiscard]] PowerupsManager* getPowerupsManager() const { return powerupsManager.get(); }
    [[nodiscard]] NotificationManager* getNotificationManager() const { return notificationManager.get(); }
    [[nodiscard]] CustomEventsManager* getCustomEventsManager() const { return customEventsManager.get(); }

    /// The level is over (won, lost, or its world finished): touches are refused.
    bool levelEnded = false;
    /// The `MissionType` of the goal that lost the level, -1 for none.
    int failReason = -1;
    /// The current level's goals differ from those of the level played before.
    bool missionsChanged = true;
    /// The tutorial hint on show, -1 for none.
    int hintStepIndex = -1;

private:
    void loadSettings();
    void loadPlayer();
    /// Builds the catalogue's worlds; it lives with the catalogue.
    void preloadWorlds();
    void loadWorlds();
    void loadPowerups();

    void startLevel(void (GameListener::*told)());
    void updateWorldAndStars(GameStars stars);
    void openNextLevel();
    void finishWorld();

    void findChain(int x, int y);
    void proceedTouchDone(int x, int y);
    void chargePowerups();
    void findChainHint(int x, int y);
    [[nodiscard]] bool isPreviewMode() const;
    void winLevel();
    void loseLevel();

    void initMissions();
    void updateMissions();
    void undoMissions();
    template <typename Step>
    void forEachMission(Step step);
    /// Deletes the action of the last undo.
    void clear();

    template <typename Call>
    void tell(Call&& call) {
        listeners.notify(call);
    }

    ListenerList<GameListener> listeners;
    std::unique_ptr<Board> board;
    bool chainSelected = false;
    std::unique_ptr<Player> player;
    std::unique_ptr<WorldsManager> worldsManager;
    std::unique_ptr<PowerupsManager> powerupsManager;
    std::unique_ptr<NotificationManager> notificationManager;
    std::unique_ptr<ActionBoard> undoAction;
    std::unique_ptr<CustomEventsManager> customEventsManager;
    bool blindModeEnabled = false;
    bool zoomingEnabled = false;
    std::int64_t touchDownTime = 0;
    bool dragStarted = false;
    /// The goal types of the level played before; none after `clearPlayData`.
    std::optional<std::vector<MissionType>> lastMissionTypes;
};

} // namespace trove
