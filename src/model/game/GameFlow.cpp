// The level flow of Game: starting, restarting and going on from level to level and world to world.

#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "platform/Log.h"

namespace trove {

// A level that cannot be loaded returns false before this function touches the board or the
// player's counters, so the previous board stays in place.
bool Game::playLevel(int levelId) {
    hintStepIndex = -1;
    levelEnded = false;
    World* world = getCurrentWorld();
    Level* level = world ? world->loadLevel(this, levelId) : nullptr;
    // A level whose text was refused has no `boardData`, and neither has one already played,
    // because its grid is moved into the board further down. Each call therefore needs a level
    // that still holds its grid.
    if (!level || !level->boardData) {
        logError("level ", levelId, " of world ", player->currentWorldId, " cannot be played");
        return false;
    }
    board = level->createBoard();

    player->resetPoints();
    player->currentMoves = 0;
    // The id is set before `bestPoints` is looked up, because the lookup asks the player for the
    // current level.
    player->setCurrentLevelId(levelId);
    player->saveCurrentLevel();
    player->bestPoints = world->getLevelPoints(player->getCurrentLevelId());
    save();

    board->rescue = level->doesMissionExist(MissionRescueType);
    board->refill = level->refill;
    board->randomize = level->randomize;
    board->addRegions(level->getRegions());
    board->resize(std::move(level->boardData));

    std::vector<MissionType> types;
    for (const auto& mission : level->missions)
        types.push_back(mission->type);
    // Only the types and their order count: going from a limit of 10 moves to one of 20 leaves
    // this false, while the same two goals in swapped order make it true.
    missionsChanged = lastMissionTypes != types;
    lastMissionTypes = std::move(types);

    initMissions();
    updateMissions();
    tell([](GameListener& l) { l.onLevelLoaded(); });
    tell([](GameListener& l) { l.onPlayerChanged(); });
    tell([](GameListener& l) { l.onLevelStarted(); });
    return true;
}

void Game::restartLevel() {
    startLevel(&GameListener::onLevelRestarted);
}

void Game::restartLevelNew() {
    startLevel(&GameListener::onLevelRestartedNew);
}

// Starts over on the board that is already there, so a level must have been played first. The
// level is not loaded again, and `bestPoints` keeps its value.
void Game::startLevel(void (GameListener::*told)()) {
    hintStepIndex = -1;
    levelEnded = false;
    // The undone action and the powerup history belong to the attempt being dropped, so both go
    // before the board is reset.
    clear();
    powerupsManager->clearHistory();
    player->resetPoints();
    player->currentMoves = 0;
    if (told == &GameListener::onLevelRestarted)
        board->restart();
    else
        board->restartNew();
    initMissions();
    updateMissions();
    tell([told](GameListener& l) { (l.*told)(); });
    tell([](GameListener& l) { l.onPlayerChanged(); });
    tell([](GameListener& l) { l.onLevelStarted(); });
}

// True does not promise a new level: after the world's last level it means that `finishWorld` has
// run. False means that the next level could not be played.
bool Game::nextLevel() {
    hintStepIndex = -1;
    levelEnded = false;
    player->resetPoints();
    World* world = getCurrentWorld();
    if (!world->isNextLevel()) {
        finishWorld();
        return true;
    }
    clear();
    powerupsManager->clearHistory();
    player->currentMoves = 0;
    const int next = player->getCurrentLevelId() + 1;
    // Both marks are set before `playLevel`, which saves.
    world->setLastLevel(next);
    if (next > world->getMaxLevel())
        world->setMaxLevel(next);
    if (!playLevel(next))
        return false;
    tell([](GameListener& l) { l.onLevelNext(); });
    updateMissions();
    tell([](GameListener& l) { l.onPlayerChanged(); });
    tell([](GameListener& l) { l.onLevelStarted(); });
    return true;
}

void Game::finishWorld() {
    World* world = getCurrentWorld();
    // Taken first because the current world may change below, while `onWorldFinished` must name
    // the world just left.
    const WorldId finishedId = world->worldId;
    World* next = worldsManager->getNextWorld(world);
    if (world->isFinished()) {
        if (next) {
            setCurrentWorld(next->worldId);
            setCurrentLevel(1);
            save();
        }
    } else {
        world->finish();
        if (next && !next->isUnlocked()) {
            next->unlock();
            next->setUnlockedNew(true);
            const WorldId unlockedId = next->worldId;
            tell([unlockedId](GameListener& l) { l.onWorldUnlocked(unlockedId); });
            setCurrentWorld(unlockedId);
            setCurrentLevel(1);
        }
        save();
    }
    // Set last, so touches on the old board are ignored from here on.
    levelEnded = true;
    tell([finishedId](GameListener& l) { l.onWorldFinished(finishedId); });
}

} // namespace trove
