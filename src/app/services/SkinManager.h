/*
 * Gives screens and dialogs one place to ask for a picture by its role, so that a path can change
 * without touching them. The getters defined in the class body answer a fixed literal and read no
 * state. Those only declared here choose by their arguments, and some also by the game's current
 * world or its colour-blind setting. Nothing is cached, so a caller that has to follow a change of
 * world or setting asks again. No picture is loaded or looked for here; a mistyped path shows only
 * where it is used.
 */
#pragma once

#include <string>

namespace trove {

class Game;
// Declared without their values, which the fixed `int` base allows; the full definitions must keep
// that same base. Code that names a value needs the header with the definitions.
enum BoardType : int;
enum FieldType : int;
enum TileType : int;

/// The paths of the pictures that depend on the current world's location or on the grid, and of the pictures that
/// several screens and dialogs share. Every answer is a new string, found later through the asset search paths.
/// Colour-blind variants follow the game's setting.
class SkinManager {
public:
    /// The game is only seen; it must outlive the manager.
    explicit SkinManager(Game* game) : game(game) {}
    // Virtual, so that a derived manager can be deleted through a pointer to this class.
    virtual ~SkinManager() = default;

    // Follows the world that is current at the call: a path taken earlier keeps the old location's
    // folder. A star is named "field_star", the ordinary kinds by their digit.
    [[nodiscard]] std::string getSkinField(FieldType field, BoardType board) const;
    // The three tile getters differ only in the folder of the grid shape; the file names below it
    // are the same, so each shape needs its own empty, full and target tile.
    [[nodiscard]] std::string getSkinTileNormal(TileType tile) const;
    [[nodiscard]] std::string getSkinTileVertical(TileType tile) const;
    [[nodiscard]] std::string getSkinTileHorizontal(TileType tile) const;
    /// A level button: `stars` -1 for a level never finished.
    [[nodiscard]] std::string getSkinLevel(bool unlocked, bool current, bool bonus, int stars) const;
    // One icon for the fields of a grid as a whole, chosen by shape alone. The two getters after
    // it name a single kind of field.
    [[nodiscard]] std::string getSkinMissionFieldsIcon(BoardType board) const;
    // Has a colour-blind variant for the ordinary kinds, marked by a "b" before ".png"; the star
    // has none.
    [[nodiscard]] std::string getSkinMissionFieldIcon(FieldType field, BoardType board) const;
    // The same names as for `getSkinMissionFieldIcon`, below "dialogs/" instead of "gameplay/", so
    // a new field picture is needed in both places.
    [[nodiscard]] std::string getSkinDialogMissionFieldIcon(FieldType field, BoardType board) const;
    // The number in these four names picks a board set and its folder, and is not taken from the
    // game. They follow the colour-blind setting, and the world's location has no effect on them.
    [[nodiscard]] std::string getSkinFieldLevel1(FieldType field) const;
    [[nodiscard]] std::string getSkinFieldLevel2(FieldType field) const;
    [[nodiscard]] std::string getSkinFieldLevel3(FieldType field) const;
    [[nodiscard]] std::string getSkinFieldLevel4(FieldType field) const;

    // The tiles of the four older sets, in three shapes each. Unlike the fields of these sets they
    // have no colour-blind variant: the folder stays "board_level1/" where the fields move to
    // "board_level1_blindmode/".
    [[nodiscard]] std::string getSkinTileNormalLevel1() const { return "board_level1/level1/tiles/tile_normal.png"; }
    [[nodiscard]] std::string getSkinTileNormalLevel2() const { return "board_level2/level2/tiles/tile_normal.png"; }
    // Sets 3 and 4 lie together under "board_levels34/", as their fields do.
    [[nodiscard]] std::string getSkinTileNormalLevel3() const { return "board_levels34/level3/tiles/tile_normal.png"; }
    [[nodiscard]] std::string getSkinTileNormalLevel4() const { return "board_levels34/level4/tiles/tile_normal.png"; }
    // The shape is in the file name here, "tile_vertical.png", while `getSkinTileVertical` has it
    // in the folder.
    [[nodiscard]] std::string getSkinTileVerticalLevel1() const {
        return "board_level1/level1/tiles/tile_vertical.png";
    }
    [[nodiscard]] std::string getSkinTileVerticalLevel2() const {
        return "board_level2/level2/tiles/tile_vertical.png";
    }
    [[nodiscard]] std::string getSkinTileVerticalLevel3() const {
        return "board_levels34/level3/tiles/tile_vertical.png";
    }
    [[nodiscard]] std::string getSkinTileVerticalLevel4() const {
        return "board_levels34/level4/tiles/tile_vertical.png";
    }
    [[nodiscard]] std::string getSkinTileHorizontalLevel1() const {
        return "board_level1/level1/tiles/tile_horizontal.png";
    }
    [[nodiscard]] std::string getSkinTileHorizontalLevel2() const {
        return "board_level2/level2/tiles/tile_horizontal.png";
    }
    [[nodiscard]] std::string getSkinTileHorizontalLevel3() const {
        return "board_levels34/level3/tiles/tile_horizontal.png";
    }
    [[nodiscard]] std::string getSkinTileHorizontalLevel4() const {
        return "board_levels34/level4/tiles/tile_horizontal.png";
    }

    // A program's name and not a path. It must stay equal to `CustomShaders::kBrightness`, the
    // name the program is registered under.
    [[nodiscard]] std::string getSkinMenuBrightnessShader() const { return "shaderBrightness"; }

    // The main menu's pictures, all under "menu_main/". The dialogs have buttons of their own for
    // some of the same roles, such as help and sound, so changing one here leaves the other as it
    // is.
    [[nodiscard]] std::string getSkinMenuMainStart() const { return "menu_main/menu_play.png"; }
    [[nodiscard]] std::string getSkinMenuMainGallery() const { return "menu_main/menu_gallery.png"; }
    [[nodiscard]] std::string getSkinMenuMainSettings() const { return "menu_main/menu_settings.png"; }
    [[nodiscard]] std::string getSkinMenuMainHomepage() const { return "menu_main/menu_homepage.png"; }
    [[nodiscard]] std::string getSkinMenuMainHelp() const { return "menu_main/menu_help.png"; }
    [[nodiscard]] std::string getSkinMenuMainExit() const { return "menu_main/menu_exit.png"; }
    [[nodiscard]] std::string getSkinMenuMainFacebook() const { return "menu_main/menu_facebook.png"; }
    [[nodiscard]] std::string getSkinMenuMainRateMe() const { return "menu_main/menu_rate_me.png"; }
    [[nodiscard]] std::string getSkinMenuMainShare() const { return "menu_main/menu_share.png"; }
    // On and off are separate getters, here and for music and colour-blind mode. The manager does
    // not look at the setting; the caller picks the one that fits.
    [[nodiscard]] std::string getSkinMenuMainSoundOn() const { return "menu_main/menu_sound_on.png"; }
    [[nodiscard]] std::string getSkinMenuMainSoundOff() const { return "menu_main/menu_sound_off.png"; }
    [[nodiscard]] std::string getSkinMenuMainMusicOn() const { return "menu_main/menu_music_on.png"; }
    [[nodiscard]] std::string getSkinMenuMainMusicOff() const { return "menu_main/menu_music_off.png"; }
    // Fixed like the other buttons: the game's colour-blind setting does not choose between these
    // two.
    [[nodiscard]] std::string getSkinMenuMainColorBlindOn() const { return "menu_main/menu_color_blind_on.png"; }
    [[nodiscard]] std::string getSkinMenuMainColorBlindOff() const { return "menu_main/menu_color_blind_off.png"; }

    // These mission icons are the same for every grid, unlike `getSkinMissionFieldsIcon`, and so
    // take no board type.
    [[nodiscard]] std::string getSkinMissionStarsIcon() const { return "gameplay/mission/mission_star.png"; }
    [[nodiscard]] std::string getSkinMissionStepsIcon() const { return "gameplay/mission/mission_steps.png"; }
    // Single stars for the level screen; the buttons of `getSkinLevel` have their count of stars
    // in the file name instead.
    [[nodiscard]] std::string getSkinStampStarGold() const { return "choose_level/star_gold.png"; }
    [[nodiscard]] std::string getSkinStampStarEmpty() const { return "choose_level/star_empty.png"; }

    // Undo has a third picture for when it is disabled; the menu button has only the normal and
    // the hover one.
    [[nodiscard]] std::string getSkinMenuTopItemUndo() const { return "gameplay/top_bar/menu_undo.png"; }
    [[nodiscard]] std::string getSkinMenuTopItemUndoHover() const { return "gameplay/top_bar/menu_undo_hover.png"; }
    [[nodiscard]] std::string getSkinMenuTopItemUndoDisabled() const {
        return "gameplay/top_bar/menu_undo_disabled.png";
    }
    [[nodiscard]] std::string getSkinMenuTopItemMenu() const { return "gameplay/top_bar/menu_menu.png"; }
    [[nodiscard]] std::string getSkinMenuTopItemMenuHover() const { return "gameplay/top_bar/menu_menu_hover.png"; }

    // The top panels lie at the root of the search paths, with no folder before the name.
    [[nodiscard]] std::string getSkinTopBkg() const { return "panel_top_choose.png"; }
    [[nodiscard]] std::string getSkinTopBkgPlay() const { return "panel_top_play.png"; }
    [[nodiscard]] std::string getSkinTopBkgPlayBig() const { return "panel_top_play_big.png"; }

    // The "menu_game_" buttons. Home and repeat also exist without "game" in the name, as
    // `getSkinPopupMenuItemHome` and `getSkinPopupMenuItemRepeat`, so the two families are easy to
    // mix up.
    [[nodiscard]] std::string getSkinMenuItemHome() const { return "dialogs/menu_game_home.png"; }
    [[nodiscard]] std::string getSkinMenuItemPin() const { return "dialogs/menu_game_pin.png"; }
    [[nodiscard]] std::string getSkinMenuItemRepeat() const { return "dialogs/menu_game_repeat.png"; }
    [[nodiscard]] std::string getSkinMenuItemBack() const { return "dialogs/menu_game_back.png"; }
    [[nodiscard]] std::string getSkinMenuItemBackSmall() const { return "dialogs/menu_game_back_small.png"; }
    [[nodiscard]] std::string getSkinMenuItemHelp() const { return "dialogs/menu_game_help.png"; }
    [[nodiscard]] std::string getSkinMenuItemSoundOn() const { return "dialogs/menu_game_sound_on.png"; }
    [[nodiscard]] std::string getSkinMenuItemSoundOff() const { return "dialogs/menu_game_sound_off.png"; }
    [[nodiscard]] std::string getSkinMenuItemMusicOn() const { return "dialogs/menu_game_music_on.png"; }
    [[nodiscard]] std::string getSkinMenuItemMusicOff() const { return "dialogs/menu_game_music_off.png"; }

    // The popup buttons, named "menu_" without "game". The "nav", "big" and "same" forms are
    // pictures of their own, not scaled from the plain one.
    [[nodiscard]] std::string getSkinPopupMenuItemOk() const { return "dialogs/menu_ok.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemOkNav() const { return "dialogs/menu_nav_ok.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemCancel() const { return "dialogs/menu_cancel.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemHome() const { return "dialogs/menu_home.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemRepeat() const { return "dialogs/menu_repeat.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemRepeatBig() const { return "dialogs/menu_repeat_big.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemRepeatSame() const { return "dialogs/menu_repeat_same.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemUndo() const { return "dialogs/menu_undo.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemVideo() const { return "dialogs/menu_video.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemNext() const { return "dialogs/menu_next.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemNextBig() const { return "dialogs/menu_next_big.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemNavNext() const { return "dialogs/menu_nav_next.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemNavNextDisabled() const {
        return "dialogs/menu_nav_next_disabled.png";
    }
    // Spelled "rateme" in the file name, while the main menu's picture has "rate_me".
    [[nodiscard]] std::string getSkinPopupMenuItemRateMe() const { return "dialogs/menu_rateme.png"; }
    [[nodiscard]] std::string getSkinPopupMenuItemWorlds() const { return "dialogs/menu_worlds.png"; }

    // Four pictures from two choices, full or empty and big or ordinary; a name without "Empty" is
    // the full star.
    [[nodiscard]] std::string getSkinPopupStarBig() const { return "dialogs/star_full_big.png"; }
    [[nodiscard]] std::string getSkinPopupStar() const { return "dialogs/star_full.png"; }
    [[nodiscard]] std::string getSkinPopupStarEmptyBig() const { return "dialogs/star_empty_big.png"; }
    [[nodiscard]] std::string getSkinPopupStarEmpty() const { return "dialogs/star_empty.png"; }
    [[nodiscard]] std::string getSkinDialogPopupClosed() const { return "dialogs/popup_closed.png"; }

private:
    // Asks the game on each call, so switching the setting shows in the next path built.
    [[nodiscard]] bool isBlindMode() const;
    /// "field_1.png" and the like for the four older board sets.
    [[nodiscard]] std::string getSkinFieldOlder(FieldType field, const char* folder, const char* blindFolder,
                                                const char* level) const;
    // Shared by the mission icons of the game screen and of the dialogs. `folder` must end in a
    // slash, as the grid's word is joined straight to it.
    [[nodiscard]] std::string getMissionFieldIcon(const char* folder, FieldType field, BoardType board) const;

    // Not owned. It may be null: then no location is put into the field paths and the ordinary
    // pictures are used. The fixed paths do not need it.
    Game* game;
};

} // namespace trove
