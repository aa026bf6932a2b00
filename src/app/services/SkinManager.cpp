/*
 * Builds picture paths from the kind of field, tile, grid or level asked for. Small helpers turn
 * numbers into folder words and digits, and the public methods join these into a path. The current
 * world and the colour-blind setting are read from the game on each call, so an answer fits the
 * moment it was asked for. A value outside the known range leaves its part of the path empty
 * instead of failing, and no method checks that the picture exists.
 */
#include "app/services/SkinManager.h"

#include "model/board/BoardTypes.h"
#include "model/game/Game.h"
#include "model/progress/World.h"

namespace trove {

namespace {

/// The folder word of a world's location; nothing for a skin outside 1 to 6.
const char* locationFolder(int skin) {
    // The order is the skin number less one: skin 1 is "pirates", skin 6 "vikings". Moving a word
    // changes the location of existing worlds.
    constexpr const char* kFolders[] = {"pirates", "royal", "wildwest", "egypt", "maharaja", "vikings"};
    return skin >= 1 && skin <= 6 ? kFolders[skin - 1] : "";
}

/// The folder word of a grid shape; nothing for a board type above 5.
const char* gridFolder(BoardType board) {
    // Indexed by the number of the board type, so the order must follow the enum. Two neighbouring
    // types share a word: 2 and 3 both give "vertical".
    constexpr const char* kFolders[] = {"normal", "normal", "vertical", "vertical", "horizontal", "horizontal"};
    return board >= 0 && board <= 5 ? kFolders[board] : "";
}

/// "1" to "6" for the ordinary kinds, nothing otherwise.
std::string fieldDigit(FieldType field) {
    return field >= FieldType1 && field <= FieldType6 ? std::to_string(static_cast<int>(field)) : std::string();
}

// Any tile that is neither empty nor full gets the target picture. For "vertical" and
// `TileTypeFull` the path is "boards/tiles/vertical/tile_full.png".
std::string tilePath(const char* folder, TileType tile) {
    const char* name = tile == TileTypeEmpty ? "tile_empty" : tile == TileTypeFull ? "tile_full" : "tile_target";
    return std::string("boards/tiles/") + folder + "/" + name + ".png";
}

} // namespace

// Without a game the ordinary pictures are used.
bool SkinManager::isBlindMode() const {
    return game && game->isBlindModeEnabled();
}

// The board type plays no part in the path, nor does the colour-blind setting. In a world of skin
// 3, `FieldType1` gives "boards/brellits/wildwest/field_1.png". With no game or no current world
// the skin counts as 0 and the folder word is empty.
std::string SkinManager::getSkinField(FieldType field, BoardType) const {
    const World* world = game ? game->getCurrentWorld() : nullptr;
    std::string path = std::string("boards/brellits/") + locationFolder(world ? world->skin : 0) + "/";
    if (field == FieldTypeStar)
        path += "field_star";
    else if (field >= FieldType1 && field <= FieldType6)
        path += "field_" + fieldDigit(field);
    return path + ".png";
}

std::string SkinManager::getSkinTileNormal(TileType tile) const {
    return tilePath("normal", tile);
}
std::string SkinManager::getSkinTileVertical(TileType tile) const {
    return tilePath("vertical", tile);
}
std::string SkinManager::getSkinTileHorizontal(TileType tile) const {
    return tilePath("horizontal", tile);
}

// The tests go from strongest to weakest: a locked level ignores `current` and `stars`, and an
// unlocked bonus level does too. Only an ordinary unlocked level shows its stars.
std::string SkinManager::getSkinLevel(bool unlocked, bool current, bool bonus, int stars) const {
    if (!unlocked)
        return bonus ? "choose_level/bonus_level_locked.png" : "choose_level/level_locked.png";
    if (bonus)
        return "choose_level/bonus_level_unlocked.png";
    // Held to 0 to 3, the pictures the name can ask for: -1 gives "0" and 4 gives "3". A current
    // level with 2 stars is "choose_level/level_current_2.png".
    const char* count = stars <= 0 ? "0" : stars == 1 ? "1" : stars == 2 ? "2" : "3";
    return std::string(current ? "choose_level/level_current_" : "choose_level/level_unlocked_") + count + ".png";
}

// A cascade grid shares the icon of its plain shape; every other type gets the normal one.
std::string SkinManager::getSkinMissionFieldsIcon(BoardType board) const {
    if (board == BoardTypeVertical || board == BoardTypeVerticalCascade)
        return "gameplay/mission/mission_fields_vertical.png";
    if (board == BoardTypeHorizontal || board == BoardTypeHorizontalCascade)
        return "gameplay/mission/mission_fields_horizontal.png";
    return "gameplay/mission/mission_fields_normal.png";
}

std::string SkinManager::getMissionFieldIcon(const char* folder, FieldType field, BoardType board) const {
    std::string path = std::string(folder) + gridFolder(board);
    // Returned before the colour-blind suffix is added, so a star has one picture for both
    // settings.
    if (field == FieldTypeStar)
        return path + "/field_star.png";
    if (field >= FieldType1 && field <= FieldType6)
        path += "/field_" + fieldDigit(field);
    // In colour-blind mode, `FieldType1` on a board of number 4 under "dialogs/mission/blocks/"
    // gives "dialogs/mission/blocks/horizontal/field_1b.png".
    return path + (isBlindMode() ? "b.png" : ".png");
}

std::string SkinManager::getSkinMissionFieldIcon(FieldType field, BoardType board) const {
    return getMissionFieldIcon("gameplay/mission/blocks/", field, board);
}

std::string SkinManager::getSkinDialogMissionFieldIcon(FieldType field, BoardType board) const {
    return getMissionFieldIcon("dialogs/mission/blocks/", field, board);
}

// Colour-blind mode changes both ends of the path. For level 3 and `FieldType1`,
// "board_levels34/level3/fields/field_1.png" becomes
// "board_levels34_blindmode/level3/fields/field_1b.png". `folder` and `blindFolder` must end in a
// slash, `level` must not.
std::string SkinManager::getSkinFieldOlder(FieldType field, const char* folder, const char* blindFolder,
                                           const char* level) const {
    const bool blind = isBlindMode();
    return std::string(blind ? blindFolder : folder) + level + "/fields/field_" + fieldDigit(field) +
           (blind ? "b.png" : ".png");
}

std::string SkinManager::getSkinFieldLevel1(FieldType field) const {
    return getSkinFieldOlder(field, "board_level1/", "board_level1_blindmode/", "level1");
}

std::string SkinManager::getSkinFieldLevel2(FieldType field) const {
    return getSkinFieldOlder(field, "board_level2/", "board_level2_blindmode/", "level2");
}

// Sets 3 and 4 share their top folder, so only the level word keeps their pictures apart.
std::string SkinManager::getSkinFieldLevel3(FieldType field) const {
    return getSkinFieldOlder(field, "board_levels34/", "board_levels34_blindmode/", "level3");
}

std::string SkinManager::getSkinFieldLevel4(FieldType field) const {
    return getSkinFieldOlder(field, "board_levels34/", "board_levels34_blindmode/", "level4");
}

} // namespace trove
