/*
 * Binds each setting to a short key and to the default that counts until a value is stored, and
 * leaves the storing to the base class. The keys are what the saved file holds, so a changed key
 * would make the old setting read as its default again.
 */
#include "model/store/StorageConfig.h"

#include "model/store/StoreKeys.h"

namespace trove {

StorageConfig* StorageConfig::getInstance() {
    static auto* const store = new StorageConfig;
    return store;
}

bool StorageConfig::isSoundEnabled() const {
    return getBoolForKey("cS", true);
}

void StorageConfig::setSoundEnabled(bool enabled) {
    setBoolForKey("cS", enabled);
}

bool StorageConfig::isMusicEnabled() const {
    return getBoolForKey("cM", true);
}

void StorageConfig::setMusicEnabled(bool enabled) {
    setBoolForKey("cM", enabled);
}

int StorageConfig::getLastGameMusicId() const {
    return getIntegerForKey("cMG", -1);
}

void StorageConfig::setLastGameMusicId(int musicId) {
    setIntegerForKey("cMG", musicId);
}

bool StorageConfig::isBlindModeEnabled() const {
    return getBoolForKey("cBM", false);
}

void StorageConfig::setBlindModeEnabled(bool enabled) {
    setBoolForKey("cBM", enabled);
}

bool StorageConfig::isZoomingEnabled() const {
    return getBoolForKey("cZ", false);
}

bool StorageConfig::isVeryFirstTime() const {
    // Reads true until a caller stores false.
    return getBoolForKey("cFT", true);
}

void StorageConfig::setVeryFirstTime(bool first) {
    setBoolForKey("cFT", first);
}

bool StorageConfig::isPrivacyActive() const {
    return getBoolForKey("pppp", true);
}

void StorageConfig::setPrivacyActive(bool active) {
    setBoolForKey("pppp", active);
}

int StorageConfig::gotPowerup(int powerupType) const {
    // Each type has its own key, "cGP_3" for type 3. A stored 5 or -1 comes back as 0.
    const int state = getIntegerForKey(storeKey("cGP", powerupType), 0);
    return state >= 0 && state <= 2 ? state : 0;
}

void StorageConfig::setGotPowerup(int powerupType, int state) {
    // The state is stored as given; the range is applied on reading.
    setIntegerForKey(storeKey("cGP", powerupType), state);
}

} // namespace trove
