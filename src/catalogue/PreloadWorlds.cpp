#include "catalogue/CatalogueWorld.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StorageConfig.h"

namespace trove {

// The worlds come with empty level lists; loading them fills the lists.
void Game::preloadWorlds() {
    if (!worldsManager)
        worldsManager = std::make_unique<WorldsManager>();
    for (WorldId worldId = kFirstWorldId; worldId < kFirstWorldId + kWorldCount; ++worldId) {
        worldsManager->addWorld(makeCatalogueWorld(worldId, player->playerId));
        if (worldId == kFirstWorldId && StorageConfig::getInstance()->isVeryFirstTime())
            worldsManager->worlds.back()->setUnlockedNew(true);
    }
}

} // namespace trove
