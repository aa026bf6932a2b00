/*
 * Owns the powerups and passes undo, clearing, loading and saving on to each of them. They must be
 * added before `load`, which fills only those already in the list.
 */
#include "model/progress/PowerupsManager.h"

#include <algorithm>

namespace trove {
namespace {

struct PowerupSettings {
    PowerupType type;
    float chargeStep;
    float chargeThreshold;
    int startCount;
};

// One ordinary move charges each by one step, so the hammer earns a use every 300 moves over all levels.
constexpr PowerupSettings kDefaultPowerups[] = {
    {.type = PowerupHammer, .chargeStep = 1, .chargeThreshold = 300, .startCount = 3},
    {.type = PowerupWand, .chargeStep = 1, .chargeThreshold = 1000, .startCount = 1},
    {.type = PowerupBomb, .chargeStep = 1, .chargeThreshold = 650, .startCount = 2},
};

} // namespace

// Appends without looking for existing entries, so a second call without `removeAll` would leave
// duplicates that `getPowerup` never reaches.
void PowerupsManager::addDefaultPowerups(int playerId) {
    for (const PowerupSettings& settings : kDefaultPowerups)
        addPowerup(std::make_unique<Powerup>(playerId, settings.type, settings.chargeStep, settings.chargeThreshold,
                                             settings.startCount));
}

// The pointer must not be null, since the lookups and loops here dereference each entry.
void PowerupsManager::addPowerup(std::unique_ptr<Powerup> powerup) {
    powerups.push_back(std::move(powerup));
}

// The manager keeps ownership; the pointer is no longer valid after `removeAll`.
Powerup* PowerupsManager::getPowerup(PowerupType type) const {
    const auto found = std::ranges::find(powerups, type, &Powerup::type);
    return found == powerups.end() ? nullptr : found->get();
}

Powerup* PowerupsManager::getActivePowerup() const {
    const auto found = std::ranges::find(powerups, true, &Powerup::active);
    return found == powerups.end() ? nullptr : found->get();
}

// Takes one charge off each powerup, which fits a move that charged them all. One with an empty
// history is left alone.
void PowerupsManager::undoCharge() {
    for (const auto& powerup : powerups)
        powerup->undoCharge();
}

void PowerupsManager::clearHistory() {
    for (const auto& powerup : powerups)
        powerup->clearHistory();
}

void PowerupsManager::load() {
    for (const auto& powerup : powerups)
        powerup->load();
}

void PowerupsManager::save() const {
    for (const auto& powerup : powerups)
        powerup->save();
}

void PowerupsManager::removeAll() {
    powerups.clear();
}

} // namespace trove
