#include "model/progress/WorldsManager.h"

#include <algorithm>

namespace trove {

void WorldsManager::addWorld(std::unique_ptr<World> world) {
    worlds.push_back(std::move(world));
}

World* WorldsManager::getWorld(WorldId worldId) const {
    const auto found = std::ranges::find(worlds, worldId, &World::worldId);
    return found == worlds.end() ? nullptr : found->get();
}

World* WorldsManager::getNextWorld(const World* world) const {
    const auto found = std::ranges::find(worlds, world, &std::unique_ptr<World>::get);
    return found == worlds.end() || found + 1 == worlds.end() ? nullptr : (found + 1)->get();
}

// Each world is measured against the one before it alone, so a world can open by stars while that one is still
// locked. No world is ever locked again, and the first one is left as it is.
void WorldsManager::calculateUnlockProgress() {
    newWorldUnlocked = false;
    for (std::size_t index = 1; index < worlds.size(); ++index) {
        World& previous = *worlds[index - 1];
        World& current = *worlds[index];

        const int required = static_cast<int>(static_cast<float>(previous.unlockPercent) / 100.0f *
                                              static_cast<float>(previous.getTotalStars()));
        const int stars = previous.getStars();
        // A world before that has no stars to give opens nothing by stars.
        const float ratio =
            required > 0 ? std::min(static_cast<float>(stars) / static_cast<float>(required), 1.0f) : 0.0f;

        const bool wasUnlocked = current.isUnlocked();
        current.setUnlockProgress(ratio);
        if (current.isUnlocked() != wasUnlocked) {
            newWorldUnlockedId = current.worldId;
            newWorldUnlocked = true;
        }
        current.requiredStars = required;
        current.previousWorldStars = stars;
        if (previous.isUnlocked() && !current.isUnlocked())
            current.nextToUnlock = true;
    }
}

void WorldsManager::load() {
    for (const auto& world : worlds)
        world->load();
}

void WorldsManager::removeAllWorlds() {
    worlds.clear();
}

} // namespace trove
