// The best stars of a level, kept in the progress store. Apart from the reading of level files, since the player
// asks for stars without ever reading a level.

#include "model/level/Level.h"
#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"

#include <algorithm>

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

// A count outside 0 to 3 can only come from a damaged or edited file; it is brought back within them.
int Level::getStarsCount(WorldId worldId, int levelId) {
    const int stored = Storage::getInstance()->getIntegerForKey(starsKey(worldId, levelId), GameStarsNone);
    return std::clamp<int>(stored, GameStarsNone, GameStarsThree);
}

} // namespace trove
