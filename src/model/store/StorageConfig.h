#pragma once

#include "model/store/StorageBase.h"

namespace trove {

/// The settings store, "UserConfig.dat": sound and music, the display modes, the privacy notice, the got-a-powerup
/// notices and the rate-me schedule (which goes through the generic operations). No setter saves. Lives from its
/// first use to the end of the program.
class StorageConfig final : public StorageBase {
public:
    [[nodiscard]] static StorageConfig* getInstance();

    [[nodiscard]] bool isSoundEnabled() const;
    void setSoundEnabled(bool enabled);
    [[nodiscard]] bool isMusicEnabled() const;
    void setMusicEnabled(bool enabled);

    /// -1 while no game music has been chosen.
    [[nodiscard]] int getLastGameMusicId() const;
    void setLastGameMusicId(int musicId);

    [[nodiscard]] bool isBlindModeEnabled() const;
    void setBlindModeEnabled(bool enabled);
    [[nodiscard]] bool isZoomingEnabled() const;
    [[nodiscard]] bool isVeryFirstTime() const;
    void setVeryFirstTime(bool first);

    /// True until the player has accepted the privacy notice.
    [[nodiscard]] bool isPrivacyActive() const;
    void setPrivacyActive(bool active);

    /// The got-a-powerup notice of a powerup type: 0 never earned, 1 due, 2 shown. Anything else reads as 0.
    [[nodiscard]] int gotPowerup(int powerupType) const;
    void setGotPowerup(int powerupType, int state);

private:
    StorageConfig() : StorageBase("UserConfig.dat") {}
};

} // namespace trove
