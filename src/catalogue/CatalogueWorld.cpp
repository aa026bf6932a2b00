/*
 * Holds the settings and level files of every world in one table and builds a world from its id.
 * makeCatalogueWorld checks the id and calls the maker for it, which reads the settings from the
 * table and constructs the matching CatalogueWorld. That class later reads the same table row in
 * initLevelsPaths to list its files.
 */
#include "catalogue/CatalogueWorld.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace trove {
namespace {

/// The files "level_NN.txt" for NN from `first` to `last`, two digits each.
struct LevelRun {
    // Both ends are included: {12, 19} stands for eight files.
    int first;
    int last;
};

struct WorldContent {
    WorldSettings settings;
    std::vector<LevelRun> levels;
};

// Files 11 and 20 of worlds 1 and 7 and file 5 of world 2 were taken out of play; the numbers were not reused.
const std::array<WorldContent, kWorldCount> kCatalogue{{
    {{50, SkinPirates, ArtefactNone, false}, {{1, 10}, {12, 19}, {21, 51}}},
    {{60, SkinRoyal, ArtefactNone, false}, {{1, 4}, {6, 48}}},
    {{60, SkinWildWest, ArtefactNone, false}, {{1, 58}}},
    {{60, SkinEgypt, ArtefactNone, false}, {{1, 62}}},
    {{70, SkinMaharaja, ArtefactNone, false}, {{1, 66}}},
    {{70, SkinVikings, ArtefactNone, false}, {{1, 66}}},
    {{60, SkinPirates, 1, true}, {{1, 10}, {12, 19}, {21, 56}}},
    {{60, SkinRoyal, 1, true}, {{1, 55}}},
    {{70, SkinWildWest, 1, true}, {{1, 47}}},
    {{70, SkinEgypt, 1, true}, {{1, 58}}},
    {{70, SkinMaharaja, 1, true}, {{1, 63}}},
    {{70, SkinVikings, 1, true}, {{1, 58}}},
}};

constexpr WorldId kTutorialWorldId = 1;
constexpr const char* kTutorialFile = "level_00_tutorial.txt";

// Does no range check, so the id must lie within the kWorldCount ids that start at kFirstWorldId.
const WorldContent& getContent(WorldId worldId) {
    return kCatalogue[static_cast<std::size_t>(worldId - kFirstWorldId)];
}

std::string levelFileName(int number) {
    std::array<char, 16> name{};
    // Pads to two digits, so 7 gives "level_07.txt", 12 characters and the closing zero in a
    // buffer of 16. The return copies them into a string before the buffer goes away.
    std::snprintf(name.data(), name.size(), "level_%02d.txt", number);
    return name.data();
}

template <WorldId Id>
std::unique_ptr<World> makeWorld(int playerId) {
    const WorldSettings& settings = getWorldSettings(Id);
    return std::make_unique<CatalogueWorld<Id>>(playerId, settings.unlockPercent, settings.skin, settings.artefact,
                                                settings.flipped);
}

template <std::size_t... Index>
constexpr auto makeWorldMakers(std::index_sequence<Index...> /*ids*/) {
    // Makes one function pointer per world, which lets an id known only at run time choose a
    // template argument. Index 0 stands for kFirstWorldId.
    return std::array{&makeWorld<static_cast<WorldId>(Index) + kFirstWorldId>...};
}

} // namespace

const WorldSettings& getWorldSettings(WorldId worldId) {
    return getContent(worldId).settings;
}

template <WorldId Id>
CatalogueWorld<Id>::CatalogueWorld(int playerId, int unlockPercent, WorldSkin skin, ArtefactId artefact, bool flipped)
    : World(playerId, unlockPercent, skin, artefact, flipped) {
    worldId = Id;
    // Its key holds the world's id, so only now can the unlock be recorded.
    if (Id == kTutorialWorldId)
        forceUnlock();
}

template <WorldId Id>
void CatalogueWorld<Id>::initLevelsPaths() {
    // The tutorial goes in ahead of the numbered files, so world 1 lists 1 + 10 + 8 + 31 = 50
    // paths.
    if (Id == kTutorialWorldId) {
        addLevelPath(kTutorialFile, false);
        addTutorialLevelId(1);
    }
    // Numbers between two runs leave no hole in the list: in world 1, file 12 is added straight
    // after file 10.
    for (const LevelRun& run : getContent(Id).levels)
        for (int number = run.first; number <= run.last; ++number)
            addLevelPath(levelFileName(number), false);
}

std::unique_ptr<World> makeCatalogueWorld(WorldId worldId, int playerId) {
    static constexpr auto kMakers = makeWorldMakers(std::make_index_sequence<kWorldCount>{});
    // An unknown id gives null, so callers must check the result; the test also keeps the index
    // below inside the table.
    if (worldId < kFirstWorldId || worldId >= kFirstWorldId + kWorldCount)
        return nullptr;
    return kMakers[static_cast<std::size_t>(worldId - kFirstWorldId)](playerId);
}

// The members are defined in this source file, so other sources can link only against the ids
// instantiated here. A further world needs a line here as well as a row in kCatalogue and a larger
// kWorldCount.
template class CatalogueWorld<1>;
template class CatalogueWorld<2>;
template class CatalogueWorld<3>;
template class CatalogueWorld<4>;
template class CatalogueWorld<5>;
template class CatalogueWorld<6>;
template class CatalogueWorld<7>;
template class CatalogueWorld<8>;
template class CatalogueWorld<9>;
template class CatalogueWorld<10>;
template class CatalogueWorld<11>;
template class CatalogueWorld<12>;

} // namespace trove
