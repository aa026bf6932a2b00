/*
 * Feeds blocks of text lines to the level parser and reads back its tiles, field kinds with their
 * counts, and gravity regions. The second argument of each parse call is the line where its block
 * starts. Blocks that run short are refused and leave nothing behind.
 */
#include "model/board/BoardData.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(BoardData, ListsEachKindOnceInOrderOfFirstAppearance) {
    BoardData data(2, 2);
    ASSERT_TRUE(data.parseFields({"3 9", "0 3"}, 0));
    // Kind 0 is listed and counted like the others, and a kind that never appears answers -1
    // rather than 0.
    EXPECT_EQ(data.fieldTypes, (std::vector<FieldType>{FieldType3, FieldTypeStar, static_cast<FieldType>(0)}));
    EXPECT_EQ(data.fieldCounts, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(data.getFieldCount(FieldTypeStar), 1);
    EXPECT_EQ(data.getFieldCount(FieldType5), -1);
    data.clear();
    EXPECT_EQ(data.getFieldCount(FieldType3), -1);
}

TEST(BoardData, ReadsRowsLooselyFromTheirFirstLine) {
    BoardData data(3, 2);
    // Numbers beyond the width of 3 are ignored, "+2" reads as 2 and "x1" as 0.
    ASSERT_TRUE(data.parseTiles({"header", "  1  0 2 7 7", "+2 x1 -1"}, 1));
    EXPECT_EQ(data.tiles->at(0, 0), TileTypeFull);
    EXPECT_EQ(data.tiles->at(1, 0), TileTypeEmpty);
    EXPECT_EQ(data.tiles->at(2, 0), TileTypeTarget);
    EXPECT_EQ(data.tiles->at(0, 1), 2);
    EXPECT_EQ(data.tiles->at(1, 1), 0);
    EXPECT_EQ(data.tiles->at(2, 1), -1);
}

TEST(BoardData, ReadsRegionsInFileOrder) {
    BoardData data(4, 4);
    // The count comes first, then two lines a region: its gravity, then x0, x1, y0 and y1.
    ASSERT_TRUE(data.parseRegions({"2", "1", "0 4 0 3", "3", " 1  2 0 4 "}, 0));
    ASSERT_EQ(data.regions.size(), 2u);
    EXPECT_EQ(data.regions[0]->gravity, BoardRegion::GravityDown);
    EXPECT_EQ(data.regions[0]->y1, 3.0f);
    EXPECT_EQ(data.regions[1]->gravity, BoardRegion::GravityRight);
    EXPECT_EQ(data.regions[1]->x0, 1.0f);
    EXPECT_EQ(data.regions[1]->y1, 4.0f);
    // A count of zero or less succeeds and drops the regions of the earlier parse.
    for (const char* count : {"0", "-3"}) {
        ASSERT_TRUE(data.parseRegions({count}, 0));
        EXPECT_TRUE(data.regions.empty());
    }
}

TEST(BoardData, RefusesBlocksThatRunShort) {
    BoardData data(3, 2);
    EXPECT_FALSE(data.parseTiles({"1 1 1"}, 0));
    EXPECT_FALSE(data.tiles);
    EXPECT_FALSE(data.parseFields({"1 1 1", "1 1"}, 0));
    EXPECT_FALSE(data.fields);
    EXPECT_FALSE(data.parseTiles({"1 1 1", "1 1 1"}, 5));
    EXPECT_FALSE(data.parseRegions({"1", "1", "0 3 0"}, 0));
    // The first region is complete, yet it must not remain when the second is missing.
    EXPECT_FALSE(data.parseRegions({"2", "1", "0 3 0 2"}, 0));
    EXPECT_TRUE(data.regions.empty());
    EXPECT_FALSE(data.parseRegions({}, 0));
}

} // namespace
} // namespace trove
