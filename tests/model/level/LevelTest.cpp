/*
 * Checks the way from a level file's text to a level: its numbers, grids, regions and goals, the
 * faults that refuse a file, and the best stars kept in the store. Most tests pass the text
 * straight to parse(); loadData() is tested with files in a sandbox, where refusals are logged.
 * Tests that touch the store create the sandbox first and then reset the stores, so that no values
 * from another test are seen.
 */
#include "model/level/Level.h"

#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionRescue.h"
#include "model/mission/MissionTime.h"
#include "model/store/Storage.h"
#include "model/store/StorageBase.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

// A 3 by 2 level with every kind of line; blank lines and a line of spaces (which counts) are mixed in.
constexpr const char* fullLevel = "\n"
                                  "title\n"
                                  "5\n"
                                  "2\n"
                                  "\n"
                                  "7 7 7\n"
                                  "3\n"
                                  "2\n"
                                  "1 1 1\n"
                                  "1  0 2 9\n"
                                  "   \n"
                                  "1 2 2\n"
                                  "3 0 9\r\n"
                                  "1\n"
                                  "1\n"
                                  "0 3 0 2\n"
                                  "6\n"
                                  "0\n"
                                  "1\n"
                                  "2\n"
                                  "5\n"
                                  "2\n"
                                  "3\n"
                                  "10 moves\n"
                                  "4\n"
                                  "30\n"
                                  "7\n"
                                  "1\n"
                                  "0\n"
                                  "0\n"
                                  "0 0 0\n";

TEST(Level, ReadsEveryRecordOfTheFile) {
    Level level(nullptr, 2, 5);
    // Lines are found by their place among the lines that are not empty, so a record that reads
    // one line too many or too few shifts everything after it.
    ASSERT_TRUE(level.parse(fullLevel));
    EXPECT_EQ(level.boardType, BoardTypeHorizontalCascade);
    EXPECT_EQ(level.gravityType, 2);
    EXPECT_EQ(level.width, 3);
    EXPECT_EQ(level.height, 2);
    EXPECT_TRUE(level.refill);
    EXPECT_FALSE(level.randomize);

    const BoardData& data = *level.boardData;
    // The row is "1  0 2 9": the double space adds no number, and the fourth number is dropped as
    // the board is three wide.
    EXPECT_EQ(data.tiles->rows[1][2], TileTypeTarget);
    EXPECT_EQ(data.fields->rows[1][0], FieldType3);
    // The star is the last number of a line that ends in a carriage return, so this also shows
    // that the return does no harm there.
    EXPECT_EQ(data.getFieldCount(FieldTypeStar), 1);
    ASSERT_EQ(data.regions.size(), 1u);
    EXPECT_EQ(data.regions[0]->gravity, BoardRegion::GravityDown);

    // Code 7 makes no goal but counts towards the six.
    ASSERT_EQ(level.missions.size(), 5u);
    EXPECT_EQ(level.missions[0]->type, MissionRemoveAllType);
    // The static casts are not checked at run time. They hold only as long as the goals keep the
    // order of the file.
    const auto& removeOne = static_cast<const MissionRemoveOne&>(*level.missions[1]);
    EXPECT_EQ(removeOne.fieldType, FieldType2);
    EXPECT_EQ(removeOne.targetCount, 5);
    // The file gives no number for a rescue; the 1 comes from the single star on the board.
    EXPECT_EQ(static_cast<const MissionRescue&>(*level.missions[2]).starsTotal, 1);
    EXPECT_EQ(static_cast<const MissionMoves&>(*level.missions[3]).movesLimit, 10);
    EXPECT_EQ(static_cast<const MissionTime&>(*level.missions[4]).timeLimit, 30.0f);
    EXPECT_EQ(level.getMission(MissionMovesType), level.missions[3].get());
    EXPECT_EQ(level.getMission(static_cast<MissionType>(7)), nullptr);

    const std::vector<std::pair<int, int>> hints{{1, 1}, {2, 3}, {2, 2}, {0, 3}};
    EXPECT_EQ(level.hintSteps, hints);
}

TEST(Level, WithoutRegionsOrGoalsTheCountsFollowAtOnce) {
    Level level(nullptr, 1, 1);
    // After the field row "1 1" come 0 regions, then at once 1 goal of code 2, then refill 0 and
    // randomize 1. Had the reader expected a region after the 0, the flags checked below would
    // come from the wrong lines.
    ASSERT_TRUE(level.parse("t\n0\n0\n0\n2\n1\n1 1\n-\n1 1\n0\n1\n2\n0\n1\n0\n0 0 0\n"));
    ASSERT_EQ(level.missions.size(), 1u);
    // No star is on the board, and the total is then -1 and not 0.
    EXPECT_EQ(static_cast<const MissionRescue&>(*level.missions[0]).starsTotal, -1);
    EXPECT_TRUE(level.randomize);
    EXPECT_FALSE(level.refill);
}

TEST(Level, UnknownBoardTypesGiveASquareBoardWithStraightFalls) {
    for (const char* type : {"6", "-1", "word"}) {
        Level level(nullptr, 1, 1);
        // Parsing accepts the odd type; createBoard() is what falls back to the normal board. The
        // text "word" gets there as 0.
        ASSERT_TRUE(level.parse(std::string("t\n") + type + "\n0\n0\n1\n1\n1\n-\n1\n0\n0\n0\n0\n0\n0 0 0\n"));
        EXPECT_EQ(level.createBoard()->boardType, BoardTypeNormal) << type;
    }
}

TEST(Level, RefusesAFileThatCannotMakeAPlayableBoard) {
    // Each case spoils the same sound 2 by 1 level; the line is counted in the file.
    const std::string head = "t\n0\n0\n0\n";
    const struct {
        std::string text;
        int line;
        std::string reason;
    } cases[] = {
        {head + "2\n1\n1 1\n-\n1 1\n0\n0\n0\n0\n0\n", 14, "the file ends before the closing line"},
        {head + "2\n1\n1 1\n-\n1 1\n0\n0\n0\n0\n0\n0 0\n", 15, "the closing line needs 3 numbers but has 2"},
        {head + "2\n1\n1 1\n-\n1\n0\n0\n0\n0\n0\n0 0 0\n", 9, "field row 0 needs 2 numbers but has 1"},
        {head + "-2\n1\n", 5, "a board of -2 by 1 is impossible (1 to 100 each)"},
        {head + "2\n0\n", 6, "a board of 2 by 0 is impossible (1 to 100 each)"},
        {head + "2\n50\n1 1\n", 7, "the file ends before tile row 1"},
        {head + "2\n1\n1 1\n-\n1 1\n1\n1\n0 3 0 1\n0\n0\n0\n0\n0 0 0\n", 12,
         "region 0 reaches outside the 2 by 1 grid"},
        {head + "2\n1\n1 1\n-\n1 1\n2000000000\n1\n0 1 0 1\n", 12, "the file ends before the gravity of region 1"},
        {head + "2\n1\n1 1\n-\n9 0\n0\n0\n1\n0\n0\n0 0 0\n", 12,
         "the level refills but its field grid holds no ordinary kind to refill with"},
        {head + "2\n1\n1 1\n-\n1 1\n0\n1\n1\n3\n", 13, "the file ends before the count of goal 0"},
        {"", 1, "the file ends before the board type"},
    };
    for (const auto& c : cases) {
        Level level(nullptr, 1, 1);
        EXPECT_FALSE(level.parse(c.text)) << c.reason;
        // Stops the test here if there is no fault, since the lines below dereference it.
        ASSERT_TRUE(level.getFault()) << c.reason;
        EXPECT_EQ(level.getFault()->line, c.line) << c.reason;
        EXPECT_EQ(level.getFault()->reason, c.reason);
        // A refused file leaves nothing half read: no board, no goals, and a width still at -1,
        // even where the fault comes only in the last line.
        EXPECT_FALSE(level.boardData);
        EXPECT_TRUE(level.missions.empty());
        EXPECT_EQ(level.width, -1);
    }
}

TEST(Level, LoadDataLogsWhyAFileIsRefused) {
    Sandbox sandbox;
    sandbox.putAsset("levels/world_1/short.txt", "t\n0\n0\n0\n2\n");
    Level level(nullptr, 1, 1);
    EXPECT_FALSE(level.loadData("levels/world_1/short.txt"));
    EXPECT_FALSE(level.loadData("levels/world_1/absent.txt"));
    // Each refusal logs exactly one error. The first names file and line; a file that cannot be
    // read has no line to name.
    ASSERT_EQ(sandbox.errors.size(), 2u);
    EXPECT_NE(sandbox.errors[0].find("short.txt:5: the file ends before the height"), std::string::npos);
    EXPECT_NE(sandbox.errors[1].find("absent.txt: the file cannot be read"), std::string::npos);
}

TEST(Level, KeepsItsBestStarsInTheProgressStore) {
    Sandbox sandbox;
    resetStores();
    Level level(nullptr, 3, 12);
    EXPECT_EQ(level.getStars(), 0);
    level.setStars(GameStarsTwo);
    EXPECT_EQ(level.getStars(), 2);
    // The static call finds the stars by world and level number alone, without a Level object.
    // Level 11 shows that the neighbour's entry is untouched.
    EXPECT_EQ(Level::getStarsCount(3, 12), 2);
    EXPECT_EQ(Level::getStarsCount(3, 11), 0);
}

// Only a damaged or edited file holds such counts; a level screen must never be asked to draw 7 stars.
TEST(Level, StoredStarsOutsideZeroToThreeFallBackIntoThem) {
    Sandbox sandbox;
    resetStores();
    // The key joins a prefix, the world and the level, here world 2 and level 5. Writing it
    // directly goes round setStars(), as a damaged file would.
    Storage::getInstance()->setIntegerForKey("lLS_2_5", 7);
    Storage::getInstance()->setIntegerForKey("lLS_2_6", -4);
    EXPECT_EQ(Level::getStarsCount(2, 5), 3);
    EXPECT_EQ(Level::getStarsCount(2, 6), 0);
    // The object's own getter has to bound the number as well, not just the static one.
    Level level(nullptr, 2, 5);
    EXPECT_EQ(level.getStars(), 3);
}

} // namespace
} // namespace trove
