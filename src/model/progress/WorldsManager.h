#pragma once

#include "model/progress/World.h"
#include "model/progress/WorldId.h"

#include <memory>
#include <vector>

namespace trove {

/// The worlds in play order, and the unlock pass that opens a world once the player holds a set share of the stars
/// of the world before it.
class WorldsManager {
public:
    WorldsManager() = default;
    virtual ~WorldsManager() = default;
    WorldsManager(const WorldsManager&) = delete;
    WorldsManager& operator=(const WorldsManager&) = delete;

    void addWorld(std::unique_ptr<World> world);
    /// The first world of that id, or null.
    [[nodiscard]] World* getWorld(WorldId worldId) const;
    /// The world after the given one, or null after the last one or for a world not in the list.
    [[nodiscard]] World* getNextWorld(const World* world) const;

    /// Opens every world whose previous world holds enough stars. Sets `newWorldUnlocked` when one was opened.
    void calculateUnlockProgress();
    void load();
    void removeAllWorlds();

    std::vector<std::unique_ptr<World>> worlds;
    bool newWorldUnlocked = false;
    /// The last world opened by a pass that opened any, -1 before.
    WorldId newWorldUnlockedId = -1;
};

} // namespace trove
