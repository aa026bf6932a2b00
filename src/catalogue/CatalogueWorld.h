#pragma once

#include "model/progress/World.h"
#include "model/progress/WorldId.h"

#include <memory>

namespace trove {

/// What the game builds a catalogue world with.
struct WorldSettings {
    int unlockPercent;
    WorldSkin skin;
    ArtefactId artefact;
    /// The chest is drawn mirrored.
    bool flipped;
};

/// The settings of a world of the catalogue, 1 to `kWorldCount`.
[[nodiscard]] const WorldSettings& getWorldSettings(WorldId worldId);

/// One of the twelve worlds of the game: its fixed, ordered list of level files. The first world also names its
/// tutorial level and is open from the start. The lists are filled when the world is loaded, not when it is made.
template <WorldId Id>
class CatalogueWorld final : public World {
public:
    static_assert(Id >= kFirstWorldId && Id < kFirstWorldId + kWorldCount);

    CatalogueWorld(int playerId, int unlockPercent, WorldSkin skin, ArtefactId artefact, bool flipped);

    void initLevelsPaths() override;
};

using World1 = CatalogueWorld<1>;
using World2 = CatalogueWorld<2>;
using World3 = CatalogueWorld<3>;
using World4 = CatalogueWorld<4>;
using World5 = CatalogueWorld<5>;
using World6 = CatalogueWorld<6>;
using World7 = CatalogueWorld<7>;
using World8 = CatalogueWorld<8>;
using World9 = CatalogueWorld<9>;
using World10 = CatalogueWorld<10>;
using World11 = CatalogueWorld<11>;
using World12 = CatalogueWorld<12>;

/// The world of that id, made with its catalogue settings, or null for an id outside the catalogue.
[[nodiscard]] std::unique_ptr<World> makeCatalogueWorld(WorldId worldId, int playerId);

} // namespace trove
