/*
 * Exercises the records of a turn without any board: steps that own paths, an action that collects
 * steps, and a history that stacks actions. A small helper builds steps whose paths carry no
 * field, so handovers, flags and order can be watched alone.
 */
#include "model/action/ActionHistory.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

std::unique_ptr<ActionMove> stepWith(ActionMove::ActionMoveType type, std::initializer_list<int> columns) {
    auto step = std::make_unique<ActionMove>(type);
    for (const int x : columns) {
        // The field is null and the row is 0, so x alone tells the paths apart.
        step->addPath(std::make_unique<Path>(nullptr, FieldType1));
        step->paths.back()->addPoint(x, 0);
    }
    return step;
}

TEST(ActionLog, MergingMovesPathsOverInOrder) {
    auto target = stepWith(ActionMove::ActionMoveFall, {0, 1});
    auto source = stepWith(ActionMove::ActionMoveShift, {2, 3});
    // The address is noted before the merge; meeting it again at index 2 shows that the path
    // object itself changed owner.
    const Path* moved = source->paths.front().get();
    target->mergePaths(*source);
    EXPECT_TRUE(source->paths.empty());
    ASSERT_EQ(target->paths.size(), 4u);
    EXPECT_EQ(target->paths[2].get(), moved);
    EXPECT_EQ(target->paths[3]->points.front().x, 3);
    ActionMove empty(ActionMove::ActionMoveShift);
    target->mergePaths(empty);
    EXPECT_EQ(target->paths.size(), 4u);
}

TEST(ActionLog, APowerupStepMarksTheActionForGood) {
    ActionBoard action;
    action.addMove(stepWith(ActionMove::ActionMoveChain, {0}));
    EXPECT_FALSE(action.isPowerupAction());
    action.addMove(std::make_unique<ActionMove>(ActionMove::ActionMovePowerup, PowerupWand));
    EXPECT_TRUE(action.isPowerupAction());
    action.clear();
    EXPECT_TRUE(action.moves.empty());
    // Clearing drops the steps but not the mark, so an emptied action still answers as a powerup
    // action.
    EXPECT_TRUE(action.isPowerupAction());
}

TEST(ActionLog, HistoryPopsTheNewestFirst) {
    ActionHistory history;
    history.clear();
    std::vector<const ActionBoard*> pushed;
    for (int i = 0; i < 3; ++i) {
        history.push(std::make_unique<ActionBoard>());
        pushed.push_back(history.actions.back().get());
    }
    for (int i = 2; i >= 0; --i) {
        EXPECT_EQ(history.pop().get(), pushed[i]);
    }
    EXPECT_TRUE(history.empty());
}

} // namespace
} // namespace trove
