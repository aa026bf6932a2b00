/*
 * Turns charges into uses and spends those uses. A charge is logged as it is added, so that undo
 * can reverse it, and `use` succeeds only after `activate` has armed the powerup.
 */
#include "model/progress/Powerup.h"

#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trove {
namespace {

// Far beyond what play can earn, and far enough from the end of an int that earning more can't overflow it.
constexpr int kMostUses = 1'000'000;

} // namespace

Powerup::Powerup(int playerId, PowerupType type, float chargeStep, float chargeThreshold, int startCount)
    : type(type), playerId(playerId), startCount(startCount), chargeThreshold(chargeThreshold), chargeStep(chargeStep) {
}

// With a threshold of 300 and a level of 299, a charge of 1 reaches 300: one use is earned and the
// remainder, 0, becomes the new level.
void Powerup::chargeValue(float charge) {
    chargeLevel += charge;
    chargeHistory.push_back(charge);
    if (chargeThreshold > chargeLevel)
        return;
    const double earned = std::floor(chargeLevel / chargeThreshold);
    // The sum is made in double and capped before the cast, so it can't overflow an int.
    available = static_cast<int>(std::min<double>(available + earned, kMostUses));
    chargeLevel = static_cast<float>(std::fmod(double{chargeLevel}, double{chargeThreshold}));
    achieved = true;
}

void Powerup::undoCharge() {
    if (chargeHistory.empty())
        return;
    chargeLevel -= chargeHistory.back();
    // A level below 0 means the charge had crossed the threshold. From 0, taking back 1 gives -1;
    // the use goes and -1 + 300 restores 299.
    if (chargeLevel < 0) {
        if (available > 0)
            --available;
        chargeLevel += chargeThreshold;
    }
    chargeHistory.pop_back();
}

void Powerup::clearHistory() {
    chargeHistory.clear();
}

bool Powerup::use() {
    if (!active || available <= 0)
        return false;
    --available;
    return true;
}

bool Powerup::activate() {
    if (active || available <= 0)
        return false;
    active = true;
    return true;
}

bool Powerup::deactivate() {
    return std::exchange(active, false);
}

// A count or charge out of range, from a damaged or edited file, is brought back within it.
void Powerup::load() {
    const Storage& store = *Storage::getInstance();
    // The start count applies only while no count is stored; a stored 0 stays 0.
    available = std::clamp(store.getIntegerForKey(storeKey("pPC", playerId, type), startCount), 0, kMostUses);
    const int charge = store.getIntegerForKey(storeKey("pPS", playerId, type), 0);
    chargeLevel = charge >= 0 && static_cast<float>(charge) < chargeThreshold ? static_cast<float>(charge) : 0;
}

void Powerup::save() const {
    Storage& store = *Storage::getInstance();
    store.setIntegerForKey(storeKey("pPC", playerId, type), available);
    store.setIntegerForKey(storeKey("pPS", playerId, type), static_cast<int>(chargeLevel));
}

} // namespace trove
