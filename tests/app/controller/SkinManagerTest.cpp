/*
 * Checks the picture paths built from a field or tile type, the board type, a level's state and
 * colour-blind mode. All checks share one launched game, and colour-blind mode is switched on
 * midway and stays on, so the order of the checks matters.
 */
#include "app/services/SkinManager.h"

#include "ControllerFixture.h"

namespace trove {
namespace {

TEST_F(ControllerTest, PicturePathsFollowTheWorldsLocationTheGridAndColourBlindMode) {
    launch({LevelSketch{.rows = {"1 1"}, .goals = {"0"}}});
    const SkinManager& skin = *controller->skinManager;
    EXPECT_EQ(skin.getSkinField(FieldType3, BoardTypeNormal), "boards/brellits/egypt/field_3.png");
    EXPECT_EQ(skin.getSkinField(FieldTypeStar, BoardTypeHorizontal), "boards/brellits/egypt/field_star.png");
    EXPECT_EQ(skin.getSkinTileVertical(TileTypeTarget), "boards/tiles/vertical/tile_target.png");
    EXPECT_EQ(skin.getSkinMissionFieldsIcon(BoardTypeHorizontalCascade),
              "gameplay/mission/mission_fields_horizontal.png");

    // Locked comes before current, and a bonus level has no stars in its name. Otherwise the stars
    // are held to 0 to 3: -1 gives level_unlocked_0 and 7 gives level_unlocked_3.
    const struct {
        bool unlocked, current, bonus;
        int stars;
        const char* path;
    } levels[] = {
        {false, false, false, 0, "choose_level/level_locked.png"},
        {false, true, true, 3, "choose_level/bonus_level_locked.png"},
        {true, false, true, 2, "choose_level/bonus_level_unlocked.png"},
        {true, false, false, -1, "choose_level/level_unlocked_0.png"},
        {true, true, false, 2, "choose_level/level_current_2.png"},
        {true, false, false, 7, "choose_level/level_unlocked_3.png"},
    };
    for (const auto& l : levels)
        EXPECT_EQ(skin.getSkinLevel(l.unlocked, l.current, l.bonus, l.stars), l.path);

    EXPECT_EQ(skin.getSkinMissionFieldIcon(FieldType2, BoardTypeHorizontal),
              "gameplay/mission/blocks/horizontal/field_2.png");
    // From here on a numbered field gains a "b", as field_2.png turns into field_2b.png, while the
    // star keeps its plain name.
    game().setBlindModeEnabled(true);
    EXPECT_EQ(skin.getSkinMissionFieldIcon(FieldType2, BoardTypeHorizontal),
              "gameplay/mission/blocks/horizontal/field_2b.png");
    EXPECT_EQ(skin.getSkinDialogMissionFieldIcon(FieldTypeStar, BoardTypeVertical),
              "dialogs/mission/blocks/vertical/field_star.png");
    EXPECT_EQ(skin.getSkinFieldLevel3(FieldType5), "board_levels34_blindmode/level3/fields/field_5b.png");
    EXPECT_EQ(skin.getSkinMenuBrightnessShader(), "shaderBrightness");
}

} // namespace
} // namespace trove
