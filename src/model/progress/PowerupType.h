#pragma once

namespace trove {

/// The three powerups, numbered as in the store keys and the level tools.
enum PowerupType : int {
    PowerupHammer = 0, ///< the tapped field alone
    PowerupWand = 1,   ///< every field of the tapped field's kind
    PowerupBomb = 2,   ///< the tapped field and its neighbours
};

constexpr int kPowerupTypeCount = 3;

} // namespace trove
