/*
 * Runs shakes on a plain node and compares its position with where it stood before. The tests
 * cover the limits of the movement, the return to the start whether the shake runs out or is
 * stopped, and the number of draws it takes from the random generator it shares with other code.
 */
#include "ui/ShakeAction.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "model/Misc.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace trove {
namespace {

TEST(ShakeAction, ShakesWithinItsStrengthsAndEndsWhereItBegan) {
    struct Case {
        float x, y;
    };
    for (const Case strength : {Case{4, 0}, Case{0, 3}, Case{5, 5}}) {
        Stage stage;
        auto* node = create<Node>();
        node->setPosition(100, 200);
        stage.scene().addChild(node);
        node->runAction(create<ShakeAction>(0.5f, strength.x, strength.y));
        // The widest offsets are kept because the limits alone would also accept a node that never
        // moves.
        float widestX = 0;
        float widestY = 0;
        for (int frame = 0; frame < 29; ++frame) {
            stage.frame();
            const Vec2 offset = node->getPosition() - Vec2(100, 200);
            EXPECT_LE(std::abs(offset.x), strength.x);
            EXPECT_LE(std::abs(offset.y), strength.y);
            widestX = std::max(widestX, std::abs(offset.x));
            widestY = std::max(widestY, std::abs(offset.y));
        }
        EXPECT_EQ(widestX > 0, strength.x > 0) << "it moves along every axis that has a strength";
        EXPECT_EQ(widestY > 0, strength.y > 0);
        stage.play(0.1);
        EXPECT_EQ(node->getPosition(), Vec2(100, 200));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST(ShakeAction, AShakeInASequenceOverwritesOtherMovesAndRestores) {
    Stage stage;
    auto* node = create<Node>();
    node->setPosition(10, 10);
    stage.scene().addChild(node);
    node->runAction(sequence(create<ShakeAction>(0.3f, 2.0f), moveBy(0.2f, {10, 0})));
    // At 0.1 s this moves the node to (50, 50) in the middle of the shake. The shake ends at 0.3 s
    // by restoring (10, 10), and the move then adds 10 to reach (20, 10); had the jump survived, x
    // would end at 60.
    node->runAction(sequence(delay(0.1f), call([node] { node->setPosition(50, 50); })));
    stage.play(0.6);
    EXPECT_EQ(node->getPosition(), Vec2(20, 10));
}

TEST(ShakeAction, StoppedBeforeItsEndPutsTheNodeBack) {
    const std::function<void(Node&)> stoppers[] = {
        [](Node& node) { node.stopActionByTag(1); },
        [](Node& node) { node.stopAllActions(); },
        [](Node& node) { node.removeFromParent(); },
    };
    for (const auto& stopNow : stoppers) {
        Stage stage;
        // The Ptr keeps the node alive through removeFromParent(), so its position can still be
        // read.
        const Ptr<Node> node = create<Node>();
        node->setPosition(30, 40);
        stage.scene().addChild(node);
        // The shake sits inside a spawn inside a sequence, so stopping the outer action has to
        // reach it there. It starts at 0.1 s and lasts 1 s, so it is still running at 0.5 s.
        node->runAction(tagged(1, sequence(delay(0.1f), spawn(create<ShakeAction>(1, 6.0f), delay(2)))));
        stage.play(0.5);
        ASSERT_NE(node->getPosition(), Vec2(30, 40)) << "still shaking";
        // No frame runs between this call and the check, so the node has to be put back during the
        // stop itself.
        stopNow(*node);
        EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    }
}

TEST(ShakeAction, DrawsTwiceAFrameFromTheSharedGeneratorItsLastFrameIncluded) {
    // What the board refills with next depends on how many draws went before.
    Misc::seedTwister(7);
    std::vector<float> expected;
    expected.reserve(5);
    for (int draw = 0; draw < 5; ++draw)
        expected.push_back(Misc::getNextFloat(0, 1));

    Misc::seedTwister(7);
    Stage stage;
    auto* node = create<Node>();
    stage.scene().addChild(node);
    node->runAction(create<ShakeAction>(0.1f, 3.0f));
    // Two steps of 0.05 s use up the 0.1 s, so the second is the last frame. Together they take
    // expected[0] to expected[3]; if the last frame drew nothing, the next value would be
    // expected[2].
    stage.frame(0.05);
    stage.frame(0.05);
    ASSERT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(Misc::getNextFloat(0, 1), expected[4]) << "two frames, two draws each";
}

} // namespace
} // namespace trove
