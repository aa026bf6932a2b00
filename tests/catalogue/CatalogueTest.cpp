/*
 * Builds the twelve catalogue worlds and compares their settings, level lists and star
 * requirements with fixed tables. The fixture makes the worlds on empty stores; load() then fills
 * in the level files, and calculateUnlockProgress() works out the stars needed from those lists.
 * Tests that need levels therefore call load() first, and the others rely on the lists still being
 * empty. World ids start at 1, so tables and vectors are read at id - 1.
 */
#include "catalogue/CatalogueWorld.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StoreKeys.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace trove {
namespace {

class CatalogueTest : public testing::Test {
protected:
    // The stores are emptied and loaded before the first world is made, because making the worlds
    // already reads and writes unlock state.
    CatalogueTest() {
        resetStores();
        Storage::getInstance()->load();
        for (WorldId id = 1; id <= kWorldCount; ++id)
            worlds.addWorld(makeCatalogueWorld(id, 1));
    }

    // Declared before the worlds, so it is built first and destroyed last, and it is in place when
    // the constructor's body touches the stores.
    Sandbox sandbox;
    WorldsManager worlds;
};

TEST_F(CatalogueTest, BuildsEachWorldWithItsSettings) {
    struct Row {
        int percent;
        WorldSkin skin;
        ArtefactId artefact;
        bool flipped;
    };
    // Worlds 7 to 12 repeat the six skins in the same order, flipped and with artefact 1. The
    // percentages don't repeat: world 1 has 50 and world 7 has 60.
    const Row rows[kWorldCount] = {
        {50, SkinPirates, 0, false}, {60, SkinRoyal, 0, false},    {60, SkinWildWest, 0, false},
        {60, SkinEgypt, 0, false},   {70, SkinMaharaja, 0, false}, {70, SkinVikings, 0, false},
        {60, SkinPirates, 1, true},  {60, SkinRoyal, 1, true},     {70, SkinWildWest, 1, true},
        {70, SkinEgypt, 1, true},    {70, SkinMaharaja, 1, true},  {70, SkinVikings, 1, true},
    };
    ASSERT_EQ(worlds.worlds.size(), static_cast<std::size_t>(kWorldCount));
    for (WorldId id = 1; id <= kWorldCount; ++id) {
        const World& world = *worlds.worlds[static_cast<std::size_t>(id - 1)];
        const Row& row = rows[id - 1];
        EXPECT_EQ(world.worldId, id);
        EXPECT_EQ(world.unlockPercent, row.percent) << id;
        EXPECT_EQ(world.skin, row.skin) << id;
        EXPECT_EQ(world.artefact, row.artefact) << id;
        EXPECT_EQ(world.flipped, row.flipped) << id;
        EXPECT_TRUE(world.levelPaths.empty()) << "the lists come with loading";
    }
    // Ids just outside 1 to 12 give a null pointer, both when making a world and when looking one
    // up.
    EXPECT_EQ(makeCatalogueWorld(0, 1), nullptr);
    EXPECT_EQ(makeCatalogueWorld(13, 1), nullptr);
    EXPECT_EQ(worlds.getWorld(13), nullptr);
}

TEST_F(CatalogueTest, OpensTheFirstWorldAsSoonAsItIsMade) {
    // The default is false, so a key that was never written fails here.
    EXPECT_TRUE(Storage::getInstance()->getBoolForKey(storeKey("wWU", 1, 1), false));
    EXPECT_EQ(worlds.worlds[0]->unlockProgress, 1.0f);
    for (WorldId id = 2; id <= kWorldCount; ++id)
        EXPECT_FALSE(worlds.getWorld(id)->isUnlocked()) << id;
    // The first level counts as a tutorial once its file is known, which is after load().
    EXPECT_FALSE(worlds.worlds[0]->isTutorialLevel(1)) << "the tutorial comes with the list";
}

TEST_F(CatalogueTest, ListsEveryWorldsLevelFilesInPlayOrder) {
    worlds.load();
    const int counts[kWorldCount] = {50, 47, 58, 62, 66, 66, 54, 55, 47, 58, 63, 58};
    int total = 0;
    for (WorldId id = 1; id <= kWorldCount; ++id) {
        const World& world = *worlds.getWorld(id);
        EXPECT_EQ(world.getLevelCount(), counts[id - 1]) << id;
        // Three stars can be won in each level, so the 50 levels of world 1 give 150.
        EXPECT_EQ(world.getTotalStars(), 3 * counts[id - 1]) << id;
        EXPECT_EQ(world.isTutorialLevel(1), id == 1) << id;
        total += world.getLevelCount();
    }
    EXPECT_EQ(total, 684);

    // Level n of a world (from 1) and its file.
    const std::map<std::pair<WorldId, int>, std::string> samples{
        {{1, 1}, "level_00_tutorial.txt"}, {{1, 2}, "level_01.txt"},  {{1, 11}, "level_10.txt"},
        {{1, 12}, "level_12.txt"},         {{1, 19}, "level_19.txt"}, {{1, 20}, "level_21.txt"},
        {{1, 50}, "level_51.txt"},         {{2, 4}, "level_04.txt"},  {{2, 5}, "level_06.txt"},
        {{2, 47}, "level_48.txt"},         {{7, 10}, "level_10.txt"}, {{7, 11}, "level_12.txt"},
        {{7, 18}, "level_19.txt"},         {{7, 19}, "level_21.txt"}, {{7, 54}, "level_56.txt"},
        {{3, 1}, "level_01.txt"},          {{9, 47}, "level_47.txt"}, {{12, 58}, "level_58.txt"},
    };
    // Levels count from 1 and paths from 0. The numbers in the file names have gaps: in world 1
    // level 11 is file 10 but level 12 is file 12, and level 20 is file 21. A file's number can't
    // be worked out from the level alone.
    for (const auto& [place, file] : samples)
        EXPECT_EQ(worlds.getWorld(place.first)->levelPaths[static_cast<std::size_t>(place.second - 1)], file)
            << "world " << place.first << " level " << place.second;

    // Worlds 1, 2 and 7 are left out because their numbering has gaps or a tutorial; in these nine
    // the file number is the level number, padded to two digits.
    for (const WorldId id : {3, 4, 5, 6, 8, 9, 10, 11, 12}) {
        const World& world = *worlds.getWorld(id);
        for (int level = 1; level <= world.getLevelCount(); ++level) {
            const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
            EXPECT_EQ(world.levelPaths[static_cast<std::size_t>(level - 1)], "level_" + number + ".txt");
        }
    }
}

TEST_F(CatalogueTest, EachWorldNeedsItsShareOfTheStarsBefore) {
    worlds.load();
    worlds.calculateUnlockProgress();
    // A world asks for a share of the stars of the world before it, using that world's percentage
    // and rounding down. World 2 needs 50% of 150 = 75, and world 3 needs 60% of 3 * 47 = 141,
    // which is 84.6 and becomes 84.
    const int required[kWorldCount] = {0, 75, 84, 104, 111, 138, 138, 97, 99, 98, 121, 132};
    for (WorldId id = 2; id <= kWorldCount; ++id) {
        const World& world = *worlds.getWorld(id);
        EXPECT_EQ(world.requiredStars, required[id - 1]) << id;
        EXPECT_EQ(world.previousWorldStars, 0) << id;
        // No stars have been won, so world 2 is the next to open and those after it have to wait
        // their turn.
        EXPECT_EQ(world.nextToUnlock, id == 2) << id;
    }
    EXPECT_FALSE(worlds.newWorldUnlocked);
}

} // namespace
} // namespace trove
