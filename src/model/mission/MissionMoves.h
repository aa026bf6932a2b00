#pragma once

#include "model/mission/Mission.h"

namespace trove {

/// A move limit. Reaching the limit is not a failure; going past it is. The status check decides with
/// `getMovesLeft` whether the level is lost.
class MissionMoves : public Mission {
public:
    MissionMoves(Game* game, int movesLimit) : Mission(MissionMovesType, game), movesLimit(movesLimit) {}

    void init() override;
    void update() override;
    void undo() override;

    /// May be 0 or negative.
    [[nodiscard]] int getMovesLeft() const;

    const int movesLimit;
    int movesUsed = 0;
};

} // namespace trove
