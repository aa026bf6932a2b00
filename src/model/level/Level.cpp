/*
 * Turns a level's text into a grid, flags and goals. `loadData` fetches the text and passes it to
 * `parse`, which lets `read` do the work and puts the members back to their starting values if
 * anything is refused. `read` walks the lines by position, each section's place following from the
 * sizes and counts before it, and builds the grid and goals only after the lines have been
 * checked. The grid then waits in `boardData` until the game moves it into a board from
 * `createBoard`.
 */
#include "model/level/Level.h"

#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveAll.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionRescue.h"
#include "model/mission/MissionTime.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>

namespace trove {
namespace {

// A goal as the file lists it, made once the grid is known.
struct GoalEntry {
    int code;
    // Stays 0 unless the goal removes one kind; `count` also holds the limit of a move or time
    // goal.
    int kind;
    int count;
};

} // namespace

Level::Level(Game* game, WorldId worldId, int levelId) : game(game), levelId(levelId), worldId(worldId) {}

Level::~Level() {
    clear();
}

bool Level::loadData(const std::string& path) {
    const std::optional<std::string> text = Files::readAsset(path);
    if (!text || text->empty()) {
        fault = LevelFileFault{0, text ? "the file is empty" : "the file cannot be read"};
        logError(path, ": ", fault->reason);
        return false;
    }
    if (parse(*text))
        return true;
    logError(path, ":", fault->line, ": ", fault->reason);
    return false;
}

bool Level::parse(std::string_view text) {
    LevelFileReader reader(text);
    if (read(reader) && !reader.getFault())
        return true;
    // The reset below is needed because `read` fills members as it goes and can refuse the level
    // even after the grid has been made.
    fault = reader.getFault();
    clear();
    boardData.reset();
    refill = randomize = false;
    boardType = BoardTypeNormal;
    gravityType = GravityType{};
    width = height = -1;
    hintSteps.clear();
    return false;
}

bool Level::read(LevelFileReader& reader) {
    // The hint cells do not come from the text: each level read gets these four, and `addHintStep`
    // appends to them.
    hintSteps = {{1, 1}, {2, 3}, {2, 2}, {0, 3}};
    boardType = static_cast<BoardType>(reader.readNumber(1, "the board type"));
    gravityType = static_cast<GravityType>(reader.readNumber(2, "the gravity preset"));
    (void)reader.readNumbers(3, 0, "the line of settings");
    width = reader.readNumber(4, "the width");
    height = reader.readNumber(5, "the height");
    if (reader.getFault())
        return false;
    // Checked before the sizes are used, since every later line position and the grid itself
    // depend on them. If both sides are wrong, the width's line is blamed.
    if (width < 1 || width > maxSide || height < 1 || height > maxSide) {
        reader.fail(width < 1 || width > maxSide ? 4 : 5,
                    concat("a board of ", width, " by ", height, " is impossible (1 to ", maxSide, " each)"));
        return false;
    }
    const int h = height;
    for (int y = 0; y < h; ++y)
        (void)reader.readNumbers(6 + y, width, concat("tile row ", y));
    for (int y = 0; y < h; ++y)
        (void)reader.readNumbers(7 + h + y, width, concat("field row ", y));

    const int regionLine = 7 + 2 * h;
    const int regionCount = reader.readNumber(regionLine, "the region count");
    // Each region takes two lines. Stopping at the first fault keeps an oversized count from
    // looping on past the end of the text.
    for (int k = 0; k < regionCount && !reader.getFault(); ++k) {
        (void)reader.readNumber(regionLine + 1 + 2 * k, concat("the gravity of region ", k));
        const std::vector<int> r = reader.readNumbers(regionLine + 2 + 2 * k, 4, concat("region ", k));
        // The second and fourth numbers may equal the width and height: `0 8 0 8` fits an 8 by 8
        // grid. After a fault `r` still has four zeros, so indexing it holds.
        if (!reader.getFault() && (r[0] < 0 || r[1] > width || r[2] < 0 || r[3] > height))
            reader.fail(regionLine + 2 + 2 * k,
                        concat("region ", k, " reaches outside the ", width, " by ", height, " grid"));
    }

    if (reader.getFault())
        return false;
    int line = regionLine + 1 + 2 * std::max(regionCount, 0);
    const int goalCount = reader.readNumber(line++, "the goal count");
    std::vector<GoalEntry> goals;
    for (int m = 0; m < goalCount && !reader.getFault(); ++m) {
        GoalEntry goal{reader.readNumber(line++, concat("goal ", m)), 0, 0};
        // A goal takes three lines, two or one depending on its code, so `line` has to move along
        // with the reading. An unknown code takes one line and makes no goal below.
        if (goal.code == MissionRemoveOneType) {
            goal.kind = reader.readNumber(line++, concat("the kind of goal ", m));
            goal.count = reader.readNumber(line++, concat("the count of goal ", m));
        } else if (goal.code == MissionMovesType || goal.code == MissionTimeType) {
            goal.count = reader.readNumber(line++, concat("the limit of goal ", m));
        }
        goals.push_back(goal);
    }
    const int refillLine = line;
    refill = reader.readNumber(refillLine, "the refill flag") != 0;
    randomize = reader.readNumber(refillLine + 1, "the shuffle flag") != 0;
    (void)reader.readNumber(refillLine + 2, "the closing number");
    (void)reader.readNumbers(refillLine + 3, 3, "the closing line");
    if (reader.getFault())
        return false;

    // Every row has been found long enough by now, so the grid is filled from checked lines.
    boardData = std::make_unique<BoardData>(width, height);
    const std::vector<std::string>& lines = reader.getLines();
    (void)boardData->parseTiles(lines, 6);
    (void)boardData->parseFields(lines, 7 + h);
    (void)boardData->parseRegions(lines, regionLine);
    // New fields are drawn from the kinds in the grid, so a refilling level needs at least one
    // ordinary kind there.
    if (refill && std::none_of(boardData->fieldTypes.begin(), boardData->fieldTypes.end(), Board::isField)) {
        reader.fail(refillLine, "the level refills but its field grid holds no ordinary kind to refill with");
        return false;
    }

    // Goals come after the grid because a rescue goal needs its number of stars.
    for (const GoalEntry& goal : goals) {
        switch (goal.code) {
        case MissionRemoveAllType:
            missions.push_back(std::make_unique<MissionRemoveAll>(game, boardType));
            break;
        case MissionRemoveOneType:
            missions.push_back(
                std::make_unique<MissionRemoveOne>(game, boardType, static_cast<FieldType>(goal.kind), goal.count));
            break;
        case MissionRescueType:
            missions.push_back(std::make_unique<MissionRescue>(game, boardData->getFieldCount(FieldTypeStar)));
            break;
        case MissionMovesType:
            missions.push_back(std::make_unique<MissionMoves>(game, goal.count));
            break;
        case MissionTimeType:
            missions.push_back(std::make_unique<MissionTime>(game, static_cast<float>(goal.count)));
            break;
        default:
            break;
        }
    }
    return true;
}

std::unique_ptr<Board> Level::createBoard() const {
    std::unique_ptr<Board> board = Board::create(boardType);
    // The move is required: the other branch is a temporary, so naming `board` alone would ask for
    // a copy, which a `unique_ptr` does not allow.
    return board ? std::move(board) : Board::create(BoardTypeNormal);
}

Mission* Level::getMission(MissionType type) const {
    for (const auto& mission : missions) {
        if (mission->type == type)
            return mission.get();
    }
    return nullptr;
}

void Level::clear() {
    missions.clear();
}

} // namespace trove
