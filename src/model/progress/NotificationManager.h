#pragma once

#include "model/game/CustomEventListener.h"
#include "model/progress/WorldId.h"

namespace trove {

/// The one-shot notices that must outlive a run of the app: a world opened by stars whose notice is still to be
/// shown, and three powerup flags that are only carried from load to save. They live in the progress store, which
/// the game writes right after `save`.
class NotificationManager : public CustomEventListener {
public:
    NotificationManager() = default;
    virtual ~NotificationManager() = default;

    /// Never called: the manager does not listen to the bus.
    void onEvent(CustomEventType type, int value) override;

    /// A pending notice for a world outside 1 to `kWorldCount` is dropped.
    void load();
    void save() const;

    void enableNewWorldUnlocked(WorldId worldId);
    /// The notice has been shown. The id stays.
    void dismissNewWorldUnlocked();

    bool newWorldUnlocked = false;
    WorldId newWorldUnlockedId = -1;
    bool powerupFirstPin = false;
    bool powerupFirstLine = false;
    bool powerupFirstColor = false;
};

} // namespace trove
