// Game's set-up, saving and queries, and the walks over the current level's goals.

#include "model/game/Game.h"

#include "model/board/Board.h"
#include "model/level/Level.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"

#include <algorithm>

namespace trove {
namespace {

constexpr int playerId = 1;

} // namespace

// The bus exists from construction, so listeners can join it before anything is loaded.
Game::Game() : customEventsManager(std::make_unique<CustomEventsManager>()) {}

// `term` may have run already; it then finds only empty pointers and lists.
Game::~Game() {
    term();
}

// The worlds are only stored here and read their progress in `load`, which also needs the player
// loaded here for its current world.
void Game::preload(std::unique_ptr<WorldsManager> worlds) {
    loadSettings();
    loadPlayer();
    worldsManager = std::move(worlds);
}

void Game::loadSettings() {
    const StorageConfig& config = *StorageConfig::getInstance();
    blindModeEnabled = config.isBlindModeEnabled();
    zoomingEnabled = config.isZoomingEnabled();
}

void Game::setBlindModeEnabled(bool enabled) {
    blindModeEnabled = enabled;
    StorageConfig::getInstance()->setBlindModeEnabled(enabled);
}

// A second call reloads the same object, so pointers from `getPlayer` stay valid.
void Game::loadPlayer() {
    if (!player)
        player = std::make_unique<Player>(playerId);
    player->load();
}

// Requires `preload`, since the player and the worlds are used unchecked. Worlds and powerups are
// read again on each call, the notifications only when their manager is first made. Listeners hear
// `onWorldChanged` from inside this call.
void Game::load() {
    loadWorlds();
    loadPowerups();
    setCurrentWorld(player->currentWorldId);
    if (!notificationManager) {
        notificationManager = std::make_unique<NotificationManager>();
        notificationManager->load();
    }
}

void Game::loadWorlds() {
    worldsManager->load();
    worldsManager->calculateUnlockProgress();
}

void Game::loadPowerups() {
    if (!powerupsManager)
        powerupsManager = std::make_unique<PowerupsManager>();
    powerupsManager->addDefaultPowerups(player->playerId);
    powerupsManager->load();
}

// The managers may be missing before `load` or after `term`. They go before the stores, so
// whatever they put into a store is written by the same call.
void Game::save() {
    if (powerupsManager)
        powerupsManager->save();
    if (notificationManager)
        notificationManager->save();
    // A store that cannot be written keeps its changes and logs why; the next save tries again.
    (void)Storage::getInstance()->save();
    (void)StorageConfig::getInstance()->save();
    (void)StoragePoints::getInstance()->save();
}

void Game::term() {
    // Listeners go first, so nothing torn down below can reach them through this object.
    removeAllListeners();
    customEventsManager.reset();
    board.reset();
    undoAction.reset();
    if (powerupsManager)
        powerupsManager->clearHistory();
    player.reset();
    worldsManager.reset();
    powerupsManager.reset();
    notificationManager.reset();
}

// Null before `preload` and after `term`; the queries built on it then answer with no goals and no
// tutorial.
World* Game::getCurrentWorld() const {
    return worldsManager && player ? worldsManager->getWorld(player->currentWorldId) : nullptr;
}

BoardType Game::getBoardType() const {
    return board ? board->boardType : BoardTypeNormal;
}

bool Game::isTutorial() const {
    const World* world = getCurrentWorld();
    return world && world->currentLevel && world->isTutorialLevel(world->currentLevel->levelId);
}

void Game::setCurrentWorld(WorldId worldId) {
    player->setCurrentWorldId(worldId);
    player->saveCurrentWorld();
    // A stored current level is not trusted: it is kept among the levels the world has opened.
    if (World* world = getCurrentWorld()) {
        const int level = player->getCurrentLevelId();
        // With 25 as the highest level, a stored 40 becomes 25 and a stored 0 becomes 1. The inner
        // `max` keeps the upper bound at 1 or more, because `std::clamp` is undefined when the
        // bounds cross.
        const int bounded = std::clamp(level, 1, std::max(world->getMaxLevel(), 1));
        if (bounded != level)
            player->setCurrentLevelId(bounded);
    }
    // Told last, so listeners read the bounded level; they are told even if the world is the same
    // as before.
    tell([](GameListener& l) { l.onWorldChanged(); });
}

void Game::playWorld(WorldId worldId) {
    setCurrentWorld(worldId);
    save();
}

void Game::setCurrentLevel(int levelId) {
    player->setCurrentLevelId(levelId);
    player->saveCurrentLevel();
}

void Game::levelResumed() {
    tell([](GameListener& l) { l.onLevelResumed(); });
}

void Game::clearPlayData() {
    // Emptying the optional differs from storing an empty list, which would stand for a previous
    // level without goals.
    lastMissionTypes.reset();
    hintStepIndex = -1;
}

// Returns a reference, hence the static empty list for the case without a level. The reference is
// into the current level and must not be kept beyond it.
const std::vector<std::unique_ptr<Mission>>& Game::getMissions() const {
    static const std::vector<std::unique_ptr<Mission>> none;
    const World* world = getCurrentWorld();
    return world && world->currentLevel ? world->currentLevel->missions : none;
}

bool Game::isInMission(FieldType type) const {
    return std::any_of(getMissions().begin(), getMissions().end(), [type](const auto& mission) {
        // The type test must come first: only a goal of this type may be cast to
        // `MissionRemoveOne`.
        return mission->type == MissionRemoveOneType &&
               static_cast<const MissionRemoveOne&>(*mission).fieldType == type;
    });
}

// Copies the pointers, not the goals, so the level must stay alive until the walk is over. Each
// goal listed at the start gets its step, even after an earlier one has ended the level.
template <typename Step>
void Game::forEachMission(Step step) {
    // A copy: a time goal may end the level from inside its update.
    std::vector<Mission*> missions;
    for (const auto& mission : getMissions())
        missions.push_back(mission.get());
    for (Mission* mission : missions)
        step(*mission);
}

void Game::initMissions() {
    forEachMission([](Mission& m) { m.init(); });
}

void Game::updateMissions() {
    forEachMission([](Mission& m) { m.update(); });
}

// Goals are undone in the level's order, the same as for updates, not in reverse.
void Game::undoMissions() {
    forEachMission([](Mission& m) { m.undo(); });
}

} // namespace trove
