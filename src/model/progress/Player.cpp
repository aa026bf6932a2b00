#include "model/progress/Player.h"

#include "model/level/Level.h"
#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"

#include <algorithm>
#include <climits>

namespace trove {
namespace {

// The totals only ever grow; at the end of an int they stay there.
void addSaturating(int& total, int difference) {
    total = static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + difference, INT_MIN, INT_MAX));
}

int readTotal(const std::string& key) {
    return std::max(Storage::getInstance()->getIntegerForKey(key, 0), 0);
}

} // namespace

Player::Player(int playerId) : playerId(playerId) {}

void Player::setCurrentWorldId(WorldId worldId) {
    currentWorldId = worldId;
    currentLevelId = -1;
    currentStarsCount = -1;
}

void Player::setCurrentLevelId(int levelId) {
    currentLevelId = levelId;
    currentStarsCount = -1;
}

int Player::getCurrentLevelId() {
    if (currentLevelId == -1)
        loadCurrentLevelId();
    return currentLevelId;
}

// A level below 1 can only come from a damaged file; the world bounds it from above when the level is loaded.
void Player::loadCurrentLevelId() {
    const int stored = Storage::getInstance()->getIntegerForKey(storeKey("plCL", playerId, currentWorldId), 1);
    currentLevelId = std::max(stored, 1);
}

int Player::getCurrentStarsCount() {
    if (currentStarsCount == -1)
        currentStarsCount = Level::getStarsCount(currentWorldId, getCurrentLevelId());
    return currentStarsCount;
}

void Player::updateCurrentMoves(int difference) {
    addSaturating(currentMoves, difference);
}

void Player::updateMovesTotal(int difference) {
    addSaturating(movesTotal, difference);
}

void Player::updatePopsTotal(int difference) {
    addSaturating(popsTotal, difference);
}

void Player::updatePowerupMovesTotal(int difference) {
    addSaturating(powerupMovesTotal, difference);
}

void Player::updatePowerupPopsTotal(int difference) {
    addSaturating(powerupPopsTotal, difference);
}

void Player::updatePoints(int groupSize) {
    multiplier = lastChainLength < groupSize ? multiplier + 1 : 1;
    lastChainLength = groupSize;
    movePoints = static_cast<int>(multiplier * static_cast<float>(2 * groupSize + 1));
    addSaturating(levelPoints, movePoints);
    pointsHistory.push_back(levelPoints);
}

void Player::resetPoints() {
    multiplier = 1;
    lastChainLength = -1;
    movePoints = 0;
    levelPoints = 0;
    pointsHistory.assign(1, 0);
}

// The history holds the points before the newest move just below its end; the first entry, the level's start, stays.
void Player::undo() {
    lastChainLength = -1;
    movePoints = 0;
    multiplier = 1;
    if (pointsHistory.size() > 1)
        pointsHistory.pop_back();
    levelPoints = pointsHistory.empty() ? 0 : pointsHistory.back();
}

// A world outside the game's list can only come from a damaged file: play starts again in the first world.
void Player::load() {
    const Storage& store = *Storage::getInstance();
    const WorldId stored = store.getIntegerForKey(storeKey("plCW", playerId), kFirstWorldId);
    currentWorldId = stored >= kFirstWorldId && stored < kFirstWorldId + kWorldCount ? stored : kFirstWorldId;
    loadCurrentLevelId();
    movesTotal = readTotal(storeKey("plMT", playerId));
    popsTotal = readTotal(storeKey("plPT", playerId));
    powerupMovesTotal = readTotal(storeKey("plPMT", playerId));
    powerupPopsTotal = readTotal(storeKey("plPPT", playerId));
    lastStars = static_cast<GameStars>(getCurrentStarsCount());
}

void Player::saveCurrentWorld() const {
    Storage::getInstance()->setIntegerForKey(storeKey("plCW", playerId), currentWorldId);
}

void Player::saveCurrentLevel() const {
    Storage& store = *Storage::getInstance();
    store.setIntegerForKey(storeKey("plCL", playerId, currentWorldId), currentLevelId);
    store.setIntegerForKey(storeKey("plMT", playerId), movesTotal);
    store.setIntegerForKey(storeKey("plPT", playerId), popsTotal);
    store.setIntegerForKey(storeKey("plPMT", playerId), powerupMovesTotal);
    store.setIntegerForKey(storeKey("plPPT", playerId), powerupPopsTotal);
}

} // namespace trove
