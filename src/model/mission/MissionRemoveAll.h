#pragma once

#include "model/board/Board.h"
#include "model/mission/Mission.h"

namespace trove {

/// Clear the board: met once no group is left and at most two fields remain.
class MissionRemoveAll : public Mission {
public:
    MissionRemoveAll(Game* game, BoardType boardType) : Mission(MissionRemoveAllType, game), boardType(boardType) {}

    void init() override;
    void update() override;
    void undo() override;

    const BoardType boardType;
    /// The ordinary fields still on the board, as of the last update.
    int fieldsLeft = 0;
};

} // namespace trove
