/*
 * Tracks a player's progress through one world and loads its levels. Flags, level marks and totals
 * are read from the store on first use and then answered from a cache until its `reload` is set.
 * The setters for flags and level marks write store and cache together, while the star and point
 * totals are summed again only on request. Level marks are clamped to the level count, so the list
 * of paths has to be there before they are read.
 */
#include "model/progress/World.h"

#include "model/level/Level.h"
#include "model/progress/GameStars.h"
#include "model/store/Storage.h"
#include "model/store/StoragePoints.h"
#include "model/store/StoreKeys.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>

namespace trove {

World::World(int playerId, int unlockPercent, WorldSkin skin, ArtefactId artefact, bool flipped)
    : artefact(artefact), playerId(playerId), skin(skin), flipped(flipped), unlockPercent(unlockPercent) {}

World::~World() = default;

void World::addLevelPath(const std::string& fileName, bool /*flag*/) {
    levelPaths.push_back(fileName);
}

void World::addTutorialLevelId(int levelId) {
    tutorialLevelId = levelId;
}

bool World::isTutorialLevel(int levelId) const {
    return levelId == tutorialLevelId;
}

int World::getTotalStars() const {
    return GameStarsThree * getLevelCount();
}

// A file that can't be read, or is refused, leaves the current level as it was; the level has logged why.
Level* World::loadLevel(Game* game, int levelId) {
    // Level ids start at 1 and the path list at 0, so level 1 takes entry 0; this check also keeps
    // the index below within the list.
    if (levelId < 1 || levelId > getLevelCount())
        return nullptr;
    auto level = std::make_unique<Level>(game, worldId, levelId);
    if (!level->loadData(concat("levels/world_", worldId, "/", levelPaths[static_cast<std::size_t>(levelId - 1)])))
        return nullptr;
    // The old level is replaced only after the new one has loaded. The world keeps the level, so
    // callers shouldn't hold the pointer past the next successful load.
    currentLevel = std::move(level);
    return currentLevel.get();
}

bool World::isNextLevel() const {
    return currentLevel && currentLevel->levelId < getLevelCount();
}

void World::load() {
    initLevelsPaths();
    // Anything read before the list was there was bounded by an empty list.
    for (Cached<int>* cached : {&lastLevel, &maxLevel, &maxLevelFinished, &totalStarsCount, &totalPoints})
        cached->reload = true;
    // The answers are dropped: these calls are made to fill the caches. The two flags needn't be
    // marked for reload above, as they don't depend on the level count.
    static_cast<void>(isUnlocked());
    static_cast<void>(isFinished());
    static_cast<void>(getLastLevel());
    static_cast<void>(getMaxLevel());
    static_cast<void>(getStars());
    static_cast<void>(getPoints());
}

bool World::readFlag(const char* prefix, Cached<bool>& cached) {
    if (cached.reload) {
        cached.value = Storage::getInstance()->getBoolForKey(storeKey(prefix, playerId, worldId), false);
        cached.reload = false;
    }
    return cached.value;
}

// Neither flag is ever lowered again.
void World::raiseFlag(const char* prefix, Cached<bool>& cached) {
    // A flag not read yet is written without asking the store first, since raising it twice
    // changes nothing.
    if (!cached.reload && cached.value)
        return;
    Storage::getInstance()->setBoolForKey(storeKey(prefix, playerId, worldId), true);
    cached = {.value = true, .reload = false};
}

// A stored level outside the world's list, from a damaged file, is brought back within it.
int World::readLevel(const char* prefix, Cached<int>& cached, int fallback, int lowest) {
    if (cached.reload) {
        const int stored = Storage::getInstance()->getIntegerForKey(storeKey(prefix, playerId, worldId), fallback);
        // With an empty list and a lowest of 1, the upper bound becomes 1 instead of 0, which
        // keeps the clamp's bounds in order. In a world of 20 levels, a stored 35 becomes 20.
        cached = {.value = std::clamp(stored, lowest, std::max(lowest, getLevelCount())), .reload = false};
    }
    return cached.value;
}

// The id is stored and cached as given; only a value read back from the store is clamped.
void World::writeLevel(const char* prefix, Cached<int>& cached, int levelId) {
    Storage::getInstance()->setIntegerForKey(storeKey(prefix, playerId, worldId), levelId);
    cached = {.value = levelId, .reload = false};
}

bool World::isUnlocked() {
    return readFlag("wWU", unlocked);
}

void World::unlock() {
    raiseFlag("wWU", unlocked);
}

void World::forceUnlock() {
    unlockProgress = 1;
    unlock();
}

// Lowering the progress later doesn't lock the world again, because the flag is only ever raised.
void World::setUnlockProgress(float progress) {
    unlockProgress = progress;
    if (progress == 1.0f)
        unlock();
}

bool World::isFinished() {
    return readFlag("wWF", finished);
}

void World::finish() {
    raiseFlag("wWF", finished);
}

int World::getLastLevel() {
    return readLevel("wWLL", lastLevel, 1, 1);
}

void World::setLastLevel(int levelId) {
    writeLevel("wWLL", lastLevel, levelId);
}

int World::getMaxLevel() {
    return readLevel("wWML", maxLevel, 1, 1);
}

void World::setMaxLevel(int levelId) {
    writeLevel("wWML", maxLevel, levelId);
}

// Starts at 0, unlike the other two marks, so that a world with no finished level can be told from
// one whose first level is done.
int World::getMaxLevelFinished() {
    return readLevel("wWMLF", maxLevelFinished, 0, 0);
}

void World::setMaxLevelFinished(int levelId) {
    writeLevel("wWMLF", maxLevelFinished, levelId);
}

bool World::isUnlockedNew() const {
    return Storage::getInstance()->getBoolForKey(storeKey("wWUN", playerId, worldId), false);
}

void World::setUnlockedNew(bool unlockedNew) {
    Storage::getInstance()->setBoolForKey(storeKey("wWUN", playerId, worldId), unlockedNew);
}

int World::getLevelStars(int levelId) const {
    // This is the key that `Level::setStars` writes. It holds no player id, unlike the world's own
    // keys.
    const int stored = Storage::getInstance()->getIntegerForKey(storeKey("lLS", worldId, levelId), GameStarsNone);
    return std::clamp<int>(stored, GameStarsNone, GameStarsThree);
}

int World::getLevelPoints(int levelId) const {
    return std::max(StoragePoints::getInstance()->getIntegerForKey(storeKey("lLP", worldId, levelId), 0), 0);
}

void World::setLevelPoints(int levelId, int points) {
    // Only a better score is written. The cached total doesn't follow until `updatePoints` is
    // called.
    if (points > getLevelPoints(levelId))
        StoragePoints::getInstance()->setIntegerForKey(storeKey("lLP", worldId, levelId), points);
}

// Adds a per-level value from level 1 up to the highest level reached; later levels are left out.
// The sum is made in a wider type and capped at the largest int.
int World::sumLevels(Cached<int>& cached, int (World::*levelValue)(int) const) {
    if (cached.reload) {
        long long sum = 0;
        for (int levelId = 1, last = getMaxLevel(); levelId <= last; ++levelId)
            sum += (this->*levelValue)(levelId);
        cached = {.value = static_cast<int>(std::min<long long>(sum, INT_MAX)), .reload = false};
    }
    return cached.value;
}

int World::getStars() {
    return sumLevels(totalStarsCount, &World::getLevelStars);
}

// Needed after a level's stars change, since `Level` writes them to the store without touching
// this cache.
int World::updateStars() {
    totalStarsCount.reload = true;
    return getStars();
}

int World::getPoints() {
    return sumLevels(totalPoints, &World::getLevelPoints);
}

int World::updatePoints() {
    totalPoints.reload = true;
    return getPoints();
}

float World::getStatusFloat() {
    const auto count = static_cast<float>(getLevelCount());
    const auto done = static_cast<float>(getMaxLevelFinished());
    // The comparison also covers a world without levels, where 0 / 0 would give no number; it
    // counts as complete.
    return count == done ? 1.0f : done / count;
}

int World::getStatus() {
    // The cast cuts the fraction off: 2 of 3 levels give 66, and 100 appears only when all are
    // finished.
    return static_cast<int>(getStatusFloat() * 100.0f);
}

// With several bonuses for one level, the first added is found. The world keeps ownership.
Bonus* World::getLevelBonus(int levelId) const {
    const auto found = std::ranges::find(bonuses, levelId, &Bonus::levelId);
    return found == bonuses.end() ? nullptr : found->get();
}

void World::addLevelBonus(Bonus bonus) {
    // Each bonus has its own allocation, so pointers from `getLevelBonus` stay valid as the list
    // grows.
    bonuses.push_back(std::make_unique<Bonus>(std::move(bonus)));
}

} // namespace trove
