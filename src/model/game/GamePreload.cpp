#include "model/game/Game.h"

namespace trove {

// Apart from the rest of the game, so that a program without the catalogue can still use `Game`.
void Game::preload() {
    loadSettings();
    loadPlayer();
    preloadWorlds();
}

} // namespace trove
