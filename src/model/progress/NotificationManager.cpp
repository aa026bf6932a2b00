/*
 * Carries the notices between memory and the progress store. Enabling or dismissing a notice
 * changes memory alone, so it reaches the store with the next `save`.
 */
#include "model/progress/NotificationManager.h"

#include "model/store/Storage.h"

namespace trove {

void NotificationManager::onEvent(CustomEventType /*type*/, int /*value*/) {}

void NotificationManager::load() {
    const Storage& store = *Storage::getInstance();
    newWorldUnlocked = store.getBoolForKey("nWU", false);
    // The fallback of -1 lies outside the world range, so a raised flag stored without an id is
    // dropped by the check below.
    newWorldUnlockedId = store.getIntegerForKey("nWUI", -1);
    powerupFirstPin = store.getBoolForKey("nPP", false);
    powerupFirstLine = store.getBoolForKey("nPL", false);
    powerupFirstColor = store.getBoolForKey("nPC", false);

    // The notice would show a world that the game doesn't have.
    if (newWorldUnlocked && (newWorldUnlockedId < kFirstWorldId || newWorldUnlockedId >= kFirstWorldId + kWorldCount))
        newWorldUnlocked = false;
}

void NotificationManager::save() const {
    Storage& store = *Storage::getInstance();
    store.setBoolForKey("nWU", newWorldUnlocked);
    store.setIntegerForKey("nWUI", newWorldUnlockedId);
    store.setBoolForKey("nPP", powerupFirstPin);
    store.setBoolForKey("nPL", powerupFirstLine);
    store.setBoolForKey("nPC", powerupFirstColor);
}

// There is room for one pending world: a second call before the notice is dismissed replaces the
// first id.
void NotificationManager::enableNewWorldUnlocked(WorldId worldId) {
    newWorldUnlockedId = worldId;
    newWorldUnlocked = true;
}

void NotificationManager::dismissNewWorldUnlocked() {
    newWorldUnlocked = false;
}

} // namespace trove
