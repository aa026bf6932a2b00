#pragma once

#include "model/game/Game.h"
#include "model/game/GameListener.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace trove {

/// One level file played through the game, with a writable folder and an asset folder of its own that go when the
/// replay ends, so nothing of the player's is read or written. The game sees an ordinary level of a world that
/// holds only it; every powerup has uses without end.
class LevelReplay : public GameListener {
public:
    /// Null when the level cannot be started; the reason is logged.
    [[nodiscard]] static std::unique_ptr<LevelReplay> open(std::string_view levelText);
    ~LevelReplay() override;
    LevelReplay(const LevelReplay&) = delete;
    LevelReplay& operator=(const LevelReplay&) = delete;

    /// Runs one command line; false when it is not one. The steps of the last move are those it made, if any.
    [[nodiscard]] bool run(std::string_view line);

    /// The board, the last move's steps and the result, as one line of JSON.
    [[nodiscard]] std::string describe() const;

private:
    explicit LevelReplay(std::filesystem::path folder) : folder(std::move(folder)) {}

    void onActionEnd(ActionBoard* action) override;
    void onLevelFinished() override { won = true; }
    void onLevelFailed() override { won = false; }

    void usePowerup(PowerupType type, int x, int y);
    void topUpPowerups();

    const std::filesystem::path folder;
    Game game;
    /// The steps of the move made by the last command, as a JSON array.
    std::string steps = "[]";
    bool won = false;
};

} // namespace trove
