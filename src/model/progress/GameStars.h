#pragma once

namespace trove {

/// The stars of a level result. A level that has never been won holds none.
enum GameStars : int {
    GameStarsNone = 0,
    GameStarsOne = 1,
    GameStarsTwo = 2,
    GameStarsThree = 3,
};

} // namespace trove
