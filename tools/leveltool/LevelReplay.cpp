/*
 * Plays one level text through the full game, taking commands as text and giving the state back as
 * JSON. Opening it writes the level into a temporary folder, points the file layer and the stores
 * there and starts the game with the replay as its listener. Each command reaches the game as
 * touches, a powerup or an undo, while the game's callbacks record the steps and the result that
 * the description reads. The folders and stores are reached through static calls, so they belong
 * to the process and not to one replay.
 */
#include "LevelReplay.h"

#include "model/action/ActionBoard.h"
#include "model/board/Board.h"
#include "model/progress/Player.h"
#include "model/progress/PowerupsManager.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "model/store/StoragePoints.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <random>

namespace trove {
namespace {

// A large count that is set again after each move, not a real absence of a limit.
constexpr int endlessUses = 1'000'000;

class ReplayWorld : public World {
public:
    ReplayWorld() : World(1, 50, SkinPirates, ArtefactNone, false) { worldId = 1; }
    // The name must match the file that open() writes into the world_1 folder.
    void initLevelsPaths() override { addLevelPath("replay.txt"); }
};

// The words of a command line; a coordinate that is not a whole number reads as none.
struct CommandLine {
    std::string_view verb;
    std::optional<int> x;
    std::optional<int> y;
    bool extra = false;
};

// "tap 3 4" gives the verb "tap", x = 3 and y = 4. The verb is a view into the line, so the line
// must outlive the result.
CommandLine splitCommand(std::string_view line) {
    CommandLine command;
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        // Without a further separator the search gives npos, which min() turns into the end of the
        // line. Runs of blanks give end == start and add no word.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        if (end > start)
            words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    const auto number = [&](std::size_t i) -> std::optional<int> {
        int value = 0;
        if (i >= words.size())
            return std::nullopt;
        const auto [end, error] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), value);
        // The number must take up the whole word, so "3a" and "1.5" read as none, as does a value
        // too large for an int.
        return error == std::errc() && end == words[i].data() + words[i].size() ? std::optional(value) : std::nullopt;
    };
    if (!words.empty())
        command.verb = words[0];
    command.x = number(1);
    command.y = number(2);
    command.extra = words.size() > 3;
    return command;
}

std::filesystem::path makeFolder() {
    std::random_device device;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path folder = base / concat("leveltool-", ::getpid(), "-", device());
        std::error_code error;
        // Returns false for a folder that already exists, so one that belongs to another run is
        // not taken over; the next attempt draws a new name.
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    return {};
}

} // namespace

std::unique_ptr<LevelReplay> LevelReplay::open(std::string_view levelText) {
    const std::filesystem::path folder = makeFolder();
    if (folder.empty()) {
        logError("no temporary folder can be made");
        return nullptr;
    }
    // From here on the replay owns the folder, and its destructor removes it on every way out, the
    // null return below included.
    std::unique_ptr<LevelReplay> replay(new LevelReplay(folder));
    std::error_code error;
    std::filesystem::create_directories(folder / "assets/levels/world_1", error);
    std::filesystem::create_directories(folder / "saves", error);
    // The stream is a temporary and closes at the end of this statement, so the text is written
    // out before the game loads.
    std::ofstream(folder / "assets/levels/world_1/replay.txt", std::ios::binary) << levelText;
    Files::setAssetFolders({(folder / "assets").string() + "/"});
    Files::setWritableFolder((folder / "saves").string() + "/");
    // Comes after the folders are set, so that the stores start from the replay's own folder and
    // not from a player's saves.
    resetStores();
    Storage::getInstance()->load();
    StorageConfig::getInstance()->load();
    StoragePoints::getInstance()->load();

    Game& game = replay->game;
    auto worlds = std::make_unique<WorldsManager>();
    worlds->addWorld(std::make_unique<ReplayWorld>());
    game.preload(std::move(worlds));
    // Joined before loading and playing, so that no callback from them is missed.
    game.addListener(replay.get());
    game.load();
    replay->topUpPowerups();
    if (!game.playLevel(1))
        return nullptr;
    // Drops whatever the start of the level may have recorded; the first description shows no
    // steps.
    replay->steps = "[]";
    return replay;
}

LevelReplay::~LevelReplay() {
    // The game ends while its folder still exists. The removal takes an error code, so a failure
    // there does not throw from the destructor.
    game.term();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

bool LevelReplay::run(std::string_view line) {
    // Cleared before the line is read, so a refused line or a tap without effect does not show the
    // steps of an earlier move.
    steps = "[]";
    const CommandLine command = splitCommand(line);
    if (command.verb == "undo" && !command.x && !command.extra) {
        // With nothing to undo the line still counts as a command and leaves the board as it is.
        if (game.isUndo()) {
            game.undo();
            game.undoDone();
        }
        return true;
    }
    // Every other verb needs exactly two coordinates.
    if (!command.x || !command.y || command.extra)
        return false;
    if (command.verb == "tap")
        game.touchDown(*command.x, *command.y);
    else if (command.verb == "hammer")
        usePowerup(PowerupHammer, *command.x, *command.y);
    else if (command.verb == "wand")
        usePowerup(PowerupWand, *command.x, *command.y);
    else if (command.verb == "bomb")
        usePowerup(PowerupBomb, *command.x, *command.y);
    else
        return false;
    topUpPowerups();
    return true;
}

// After the end of the level this does nothing, though the command itself is still accepted.
void LevelReplay::usePowerup(PowerupType type, int x, int y) {
    if (game.levelEnded)
        return;
    game.activatePowerup(type);
    game.touchDown(x, y);
    game.touchUp(x, y);
    // Found no target: disarmed again, as the player would.
    if (game.getPowerupsManager()->getActivePowerup())
        game.deactivatePowerups();
}

void LevelReplay::topUpPowerups() {
    for (const auto& powerup : game.getPowerupsManager()->powerups)
        powerup->available = endlessUses;
}

// Writes the moves as a JSON array in which each path is a list of points, such as
// [{"type":1,"paths":[[[0,3],[0,1]]]}].
void LevelReplay::onActionEnd(ActionBoard* action) {
    steps = "[";
    for (const auto& move : action->moves) {
        // The text is longer than its opening bracket once a move has been written, which is when
        // a comma is due.
        steps += concat(steps.size() > 1 ? "," : "", "{\"type\":", static_cast<int>(move->type), ",\"paths\":[");
        for (std::size_t p = 0; p < move->paths.size(); ++p) {
            steps += p ? ",[" : "[";
            const auto& points = move->paths[p]->points;
            for (std::size_t i = 0; i < points.size(); ++i)
                steps += concat(i ? "," : "", "[", points[i].x, ",", points[i].y, "]");
            steps += "]";
        }
        steps += "]}";
    }
    steps += "]";
    // As the board view does once it has started the animation.
    game.getBoard()->endAction(action);
}

std::string LevelReplay::describe() const {
    const Board& board = *game.getBoard();
    std::string fields = "[";
    for (int y = 0; y < board.height; ++y) {
        fields += y ? ",[" : "[";
        for (int x = 0; x < board.width; ++x) {
            const BoardField* field = board.getField(x, y);
            // A place without a field is written as 0.
            fields += concat(x ? "," : "", field ? static_cast<int>(field->type) : 0);
        }
        fields += "]";
    }
    fields += "]";
    const Player& player = *game.getPlayer();
    // won keeps its value when a move is undone, so it counts only while the level has ended.
    const bool hasWon = game.levelEnded && won;
    const char* status = !game.levelEnded ? "playing" : hasWon ? "won" : "lost";
    return concat("{\"fields\":", fields, ",\"steps\":", steps, ",\"points\":", player.levelPoints,
                  ",\"moves\":", player.currentMoves, ",\"status\":\"", status,
                  "\",\"stars\":", hasWon ? static_cast<int>(player.lastStars) : 0, "}");
}

} // namespace trove
