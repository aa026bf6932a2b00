#pragma once

#include "model/progress/GameStars.h"
#include "model/progress/WorldId.h"

#include <vector>

namespace trove {

/// The one player: the current world and level, the move and pop totals of all play (kept in the progress store),
/// and the points, combo and move count of the level being played (kept in memory only). The game drives every
/// change; the screens read the fields.
class Player {
public:
    explicit Player(int playerId);
    virtual ~Player() = default;

    /// Forgets the current level, so that the stored level of the new world is read on next use.
    void setCurrentWorldId(WorldId worldId);
    void setCurrentLevelId(int levelId);
    [[nodiscard]] int getCurrentLevelId();
    void loadCurrentLevelId();
    /// The stars stored for the current level, cached until the world or level changes.
    [[nodiscard]] int getCurrentStarsCount();

    void updateCurrentMoves(int difference);
    void updateMovesTotal(int difference);
    void updatePopsTotal(int difference);
    void updatePowerupMovesTotal(int difference);
    void updatePowerupPopsTotal(int difference);

    /// Counts the points of a move that removes a group of the given size: a group larger than the one before
    /// raises the multiplier by one, any other starts it again at 1.
    void updatePoints(int groupSize);
    void resetPoints();
    /// Takes the points of the newest move back. The combo starts afresh.
    void undo();

    void load();
    void saveCurrentWorld() const;
    void saveCurrentLevel() const;

    const int playerId;
    int currentLevelId = -1;
    WorldId currentWorldId = -1;
    int currentStarsCount = -1;
    int movesTotal = 0;
    int popsTotal = 0;
    int currentMoves = 0;
    int powerupMovesTotal = 0;
    int powerupPopsTotal = 0;
    GameStars lastStars = GameStarsNone;
    int extraMoves = 0;
    float extraTime = 0;
    int movePoints = 0;
    float multiplier = 1;
    int bestPoints = 0;
    int lastChainLength = -1;
    int levelPoints = 0;
    /// `levelPoints` after each move still in effect, oldest first, after the 0 of the level's start.
    std::vector<int> pointsHistory;
};

} // namespace trove
