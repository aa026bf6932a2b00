#pragma once

#include "model/board/Board.h"
#include "model/level/LevelFileReader.h"
#include "model/mission/Mission.h"
#include "model/progress/GameStars.h"
#include "model/progress/WorldId.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trove {

class Game;

/// A level's gravity-region preset as its file names it, 0 to 5. No rule of play depends on it.
enum GravityType : int {};

/// One level of a world as its text file gives it: the board type and grids (a `BoardData`), the goals in file
/// order, the refill and shuffle flags and the tutorial's hint cells. It makes the board of its type and keeps its
/// best stars in the progress store.
///
/// A file that is missing, cut short or does not make a playable board is refused as a whole: the level then holds
/// no grid and no goals, and `getFault` tells why. What the format tolerates stays tolerated: a word where a number
/// belongs reads as 0, an unknown goal code makes no goal, an unknown board type gives a square board.
class Level {
public:
    /// The largest number of columns or rows a board may have.
    static constexpr int maxSide = 100;

    Level(Game* game, WorldId worldId, int levelId);
    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    /// Reads an asset file; false when it is missing, empty or refused. The reason goes to the log.
    [[nodiscard]] bool loadData(const std::string& path);

    /// False when the text is refused; the level is then as constructed.
    [[nodiscard]] bool parse(std::string_view text);

    [[nodiscard]] const std::optional<LevelFileFault>& getFault() const { return fault; }

    /// A new board of the level's type, without its grid (the game gives it `boardData`).
    [[nodiscard]] std::unique_ptr<Board> createBoard() const;

    /// The preset regions of `gravityType`. No rule of play reads them, so every preset is empty.
    [[nodiscard]] std::vector<std::unique_ptr<BoardRegion>> getRegions() const { return {}; }

    [[nodiscard]] bool doesMissionExist(MissionType type) const { return getMission(type) != nullptr; }

    /// The first goal of that type, or null.
    [[nodiscard]] Mission* getMission(MissionType type) const;

    void addHintStep(int x, int y) { hintSteps.emplace_back(x, y); }

    /// The stored best stars of this level, read once.
    [[nodiscard]] int getStars();
    void setStars(GameStars value);
    [[nodiscard]] static int getStarsCount(WorldId worldId, int levelId);

    /// Deletes the goals.
    void clear();

    /// Made by `parse`; the board takes it over when the level starts.
    std::unique_ptr<BoardData> boardData;
    bool refill = false;
    bool randomize = false;
    BoardType boardType = BoardTypeNormal;
    GravityType gravityType{};
    int height = -1;
    int width = -1;
    Game* const game;
    const int levelId;
    const WorldId worldId;
    int stars = 0;
    bool starsCached = false;
    std::vector<std::unique_ptr<Mission>> missions;
    /// The tutorial's hint cells as (column, row).
    std::vector<std::pair<int, int>> hintSteps;

private:
    [[nodiscard]] bool read(LevelFileReader& reader);

    std::optional<LevelFileFault> fault;
};

} // namespace trove
