#pragma once

namespace trove {

class Game;

/// The kinds of goal; the numbers are also the goal codes of the level file.
enum MissionType : int {
    MissionRemoveAllType = 0,
    MissionRemoveOneType = 1,
    MissionRescueType = 2,
    MissionMovesType = 3,
    MissionTimeType = 4,
};

/// One goal of a level. A goal never changes the board or the player: it reads them through its game and keeps two
/// flags that the game's status check reads after every move. The game runs `init` when the level starts or
/// restarts, `update` after every change, and `undo` (then `update`) when a move is taken back. Once `completed` or
/// `failed` is set, `update` leaves the goal as it is. Only the move and time limits fail by themselves; whether
/// another goal can still be met is the status check's business.
class Mission {
public:
    Mission(MissionType type, Game* game) : type(type), game(game) {}
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    virtual void init() = 0;
    virtual void update() = 0;
    virtual void undo() = 0;

    [[nodiscard]] bool isOpen() const { return !completed && !failed; }

    const MissionType type;
    bool failed = false;
    bool completed = false;

protected:
    void reset() {
        failed = false;
        completed = false;
    }

    Game* const game;
};

} // namespace trove
