#pragma once

namespace trove {

/// The three powerups: one field, every field of one kind, a field and its neighbours.
enum PowerupType : int {
    PowerupTypeHammer = 0,
    PowerupTypeWand = 1,
    PowerupTypeBomb = 2,
};

} // namespace trove
