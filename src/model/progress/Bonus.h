#pragma once

#include "model/progress/PowerupType.h"

#include <vector>

namespace trove {

enum BonusType : int {
    BonusBadge = 0,
    BonusPowerup = 1,
    BonusStars = 2,
    BonusPhoto = 3,
};

/// One reward of a bonus level.
struct BonusItem {
    BonusType type = BonusBadge;
    /// Only for a powerup item.
    PowerupType powerupType = PowerupHammer;
    /// The badge or photo number.
    int id = 0;
    /// The stars of a stars item, the uses of a powerup item, 1 otherwise.
    int count = 1;
};

/// The rewards of one level of a world, in the order they are given.
struct Bonus {
    int levelId = 0;
    std::vector<BonusItem> items;
};

} // namespace trove
