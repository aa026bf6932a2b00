// The best stars of a level, kept in the progress store. Apart from the reading of level files, since the player
// asks for stars without ever reading a level.

#include "model/level/Level.h"
#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"

namespace trove {
namespace {

std::string starsKey(WorldId worldId, int levelId) {
    return storeKey("lLS", worldId, levelId);
}

} // namespace

int Level::getStars() {
    if (!starsCached) {
        stars = getStarsCount(worldId, levelId);
        starsCached = true;
    }
    return stars;
}

void Level::setStars(GameStars value) {
    Storage::getInstance()->setIntegerForKey(starsKey(worldId, levelId), value);
    stars = value;
    starsCached = true;
}

int Level::getStarsCount(WorldId worldId, int levelId) {
    return Storage::getInstance()->getIntegerForKey(starsKey(worldId, levelId), 0);
}

} // namespace trove
