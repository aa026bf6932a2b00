#pragma once

#include "LevelSketch.h"
#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace trove {

/// Writes down every callback a game makes, by name; ends every action as the board view would.
class Journal : public GameListener {
public:
    explicit Journal(Game& game) : game(game) {}

    void onLevelLoaded() override { add("loaded"); }
    void onLevelStarted() override { add("started"); }
    void onLevelFinished() override { add("finished"); }
    void onLevelFailed() override { add("failed"); }
    void onLevelResumed() override { add("resumed"); }
    void onTutorialLevelFinished() override { add("tutorialFinished"); }
    void onWorldChanged() override { add("worldChanged"); }
    void onWorldFinished(WorldId id) override { add("worldFinished" + std::to_string(id)); }
    void onWorldUnlocked(WorldId id) override { add("worldUnlocked" + std::to_string(id)); }
    void onLevelRestarted() override { add("restarted"); }
    void onLevelRestartedNew() override { add("restartedNew"); }
    void onLevelNext() override { add("next"); }
    void onBoardChainCreated() override { add("chainCreated"); }
    void onBoardChainObsolete() override { add("chainObsolete"); }
    void onBoardChainHintCreated() override { add("hintCreated"); }
    void onBoardChainHintObsolete() override { add("hintObsolete"); }
    void onPowerupActivated(Powerup* p) override { add("activated" + std::to_string(p->type)); }
    void onPowerupDeactivated(Powerup* p) override { add("deactivated" + std::to_string(p->type)); }
    void onPowerupUsed(Powerup* p) override { add("used" + std::to_string(p->type)); }
    void onPowerupCharged(Powerup* p) override { add("charged" + std::to_string(p->type)); }
    void onPowerupAchieved(Powerup* p) override { add("achieved" + std::to_string(p->type)); }
    void onPlayerChanged() override { add("player"); }
    void onActionStart(ActionBoard* action) override { add(action ? "actionStart?" : "actionStart"); }
    void onActionEnd(ActionBoard* action) override;
    void onActionUndoStart() override { add("undoStart"); }
    void onActionUndoEnd() override { add("undoEnd"); }
    void onActionUndoMove(ActionBoard*) override { add("undoMove"); }

    /// The names since the last call, separated by spaces.
    [[nodiscard]] std::string take();

    /// While false, actions stay in flight as during a long animation.
    bool endActions = true;

private:
    void add(const std::string& name) { names += (names.empty() ? "" : " ") + name; }

    Game& game;
    std::string names;
};

/// A game of one or two worlds whose levels are sketches, on a private sandbox.
class GameTest : public ::testing::Test {
protected:
    GameTest();

    /// Starts the game with these levels in world 1 (and, if given, world 2); plays none of them.
    void start(const std::vector<LevelSketch>& world1, const std::vector<LevelSketch>& world2 = {},
               bool tutorial = false);
    /// Starts the game with one level and plays it.
    void play(const LevelSketch& level);

    /// The board's fields as rows of kinds, 0 where a cell holds none.
    [[nodiscard]] std::vector<std::string> fields() const;

    Board& board() const { return *game.getBoard(); }
    Player& player() const { return *game.getPlayer(); }
    Powerup& powerup(PowerupType type) const { return *game.getPowerupsManager()->getPowerup(type); }
    World& world() const { return *game.getCurrentWorld(); }

    Sandbox sandbox;
    Game game;
    Journal journal{game};
};

} // namespace trove
