#pragma once

namespace trove {

/// A world's number, 1 to `kWorldCount` in play order.
using WorldId = int;

constexpr WorldId kFirstWorldId = 1;
constexpr int kWorldCount = 12;

/// A world's themed location; its pictures live in the folder of the same word in lower case.
enum WorldSkin : int {
    SkinPirates = 1,
    SkinRoyal = 2,
    SkinWildWest = 3,
    SkinEgypt = 4,
    SkinMaharaja = 5,
    SkinVikings = 6,
};

/// The artefact drawn on a world's chest: "artefact_1" to "artefact_5", or none.
using ArtefactId = int;
constexpr ArtefactId ArtefactNone = 0;

} // namespace trove
