#pragma once

#include "model/board/Board.h"
#include "model/mission/Mission.h"

#include <vector>

namespace trove {

/// Remove a number of fields of one kind, counted from the groups that the moves take off.
class MissionRemoveOne : public Mission {
public:
    MissionRemoveOne(Game* game, BoardType boardType, FieldType fieldType, int targetCount)
        : Mission(MissionRemoveOneType, game), boardType(boardType), fieldType(fieldType), targetCount(targetCount) {}

    void init() override;
    void update() override;
    void undo() override;

    const BoardType boardType;
    const FieldType fieldType;
    const int targetCount;
    /// Still to be removed; never below 0.
    int remaining = 0;

private:
    // `remaining` as it was before each update that counted a group, newest last.
    std::vector<int> history;
    // The update after an undo must not count again the group that the undo took back.
    bool skipNextCount = false;
};

} // namespace trove
