/*
 * Runs actions on nodes in a test stage and checks the positions, colours, running counts and
 * callbacks they leave behind. A case hangs a node in the stage's scene, gives it a tree of
 * actions, then moves time on with play for a span of seconds or frame for a single step, so
 * expected values follow from the elapsed time. StopProbe takes the place of a real action where
 * stop notifications have to be counted. The easing cases check the bare curve first, then curves
 * wrapped round an action.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Ease.h"
#include "engine/scene/Node.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace trove {
namespace {

// The scene holds the node and the caller only borrows the pointer. A case that goes on using the
// node after removing it has to keep it in a Ptr.
Node* addNode(Stage& stage, Vec2 position = {0, 0}) {
    auto* node = create<Node>();
    node->setPosition(position);
    stage.scene().addChild(node);
    return node;
}

// Each action adds its own share instead of writing an absolute position. The moveTo starts at
// (100, 100) and so contributes (0, 200), which with (50, 0) and (0, 20) gives (150, 320), past
// its own target of 300.
TEST(Actions, MovesSideBySideAddUp) {
    Stage stage;
    Node* node = addNode(stage, {100, 100});
    node->runAction(moveBy(1, {50, 0}));
    node->runAction(moveBy(0.5f, {0, 20}));
    node->runAction(moveTo(1, {100, 300}));
    stage.play(1.5);

    EXPECT_NEAR(node->getPosition().x, 150, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 320, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, ASequenceEndsOnTimeAtAnyFrameRate) {
    // The steps last 0.25 + 0.5 + 0.25 = 1 s, so the callback is due in frame 20, 60 or 240.
    // Rounding in the summed frame times must not push it one frame on.
    for (const double rate : {20.0, 60.0, 240.0}) {
        Stage stage;
        Node* node = addNode(stage);
        int endedOnFrame = 0;
        int frame = 0;
        node->runAction(
            sequence(delay(0.25f), moveBy(0.5f, {10, 0}), delay(0.25f), call([&] { endedOnFrame = frame; })));
        // The callback reads frame by reference and so records the frame it ran in. Running to
        // twice the due frame lets a late callback show up as a larger number, while one that
        // never runs leaves 0.
        for (frame = 1; frame <= 2 * rate; ++frame)
            stage.frame(1 / rate);

        EXPECT_EQ(endedOnFrame, static_cast<int>(rate)) << rate << " frames a second";
        EXPECT_NEAR(node->getPosition().x, 10, 1e-4);
    }
}

TEST(Actions, ALongFrameSkipsNoCallback) {
    Stage stage;
    Node* node = addNode(stage);
    std::string calls;
    node->runAction(sequence(call([&] { calls += 'a'; }), delay(0.1f), call([&] { calls += 'b'; }),
                             repeat(sequence(delay(0.05f), call([&] { calls += 'r'; })), 3),
                             call([&] { calls += 'c'; })));
    // One frame covers the whole sequence: b is due at 0.1 s, the three r at 0.15, 0.2 and 0.25 s,
    // and c right after the last. Time left over from one step has to pass to the next within the
    // frame, or letters would be missing.
    stage.frame(0.45);

    EXPECT_EQ(calls, "abrrrc");
}

TEST(Actions, CallbacksMayRemoveTheirOwnNodeAndActions) {
    Stage stage;
    Node* node = addNode(stage);
    int after = 0;
    // The node is captured by value and the callback takes it out of the scene while its own
    // sequence is still being stepped, so the running action must survive that call.
    node->runAction(sequence(call([node] {
                                 node->stopAllActions();
                                 node->removeFromParent();
                             }),
                             call([&] { ++after; })));
    Node* other = addNode(stage);
    // Here the action stops itself by tag from inside its own callback, and its node stays in the
    // scene.
    other->runAction(tagged(7, sequence(delay(0.01f), call([other] { other->stopActionByTag(7); }))));
    stage.play(0.1);

    // What a callback stops has run to the end of the sequence's frame, and no further.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(stage.scene().getChildren().size() == 1);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST(Actions, WaitForTheirNodeToEnterTheScene) {
    Stage stage;
    // The Ptr keeps the node alive while no parent holds it.
    const Ptr<Node> node = create<Node>();
    node->runAction(moveBy(1, {10, 0}));
    stage.play(1);
    EXPECT_EQ(node->getPosition().x, 0);

    // The second spent outside the scene does not count: the move starts from zero here, and 0.5 s
    // of it gives 5.
    stage.scene().addChild(node);
    stage.play(0.5);
    EXPECT_NEAR(node->getPosition().x, 5, 1e-4);
}

TEST(Actions, StopWhenTheirNodeIsRemovedUnlessKept) {
    Stage stage;
    bool gone = false;
    // An action that holds its own node is let go with it.
    auto* node = create<WatchedNode>(gone);
    stage.scene().addChild(node);
    // The node holds the action and the action holds the node, a cycle that reference counts alone
    // would never free. Removal has to drop the actions for gone to turn true.
    node->runAction(repeatForever(targeted(node, rotateBy(1, 90))));
    stage.frame();
    node->removeFromParent();
    stage.frame();
    EXPECT_TRUE(gone);

    const Ptr<Node> moved = addNode(stage);
    moved->runAction(moveBy(1, {10, 0}));
    stage.play(0.5);
    // Passing false keeps the actions across the move to a new parent. The first 0.5 s still
    // counts, so another 0.5 s completes the 10 units; a restarted move would go past that.
    moved->removeFromParent(false);
    stage.scene().addChild(moved);
    stage.play(0.5);
    EXPECT_NEAR(moved->getPosition().x, 10, 1e-3);
}

/// Counts how often it is told it was stopped.
class StopProbe : public TimedAction {
public:
    StopProbe(float duration, int& stops) : TimedAction(duration), stops(stops) {}
    void update(float) override {}
    void stop() override { ++stops; }

private:
    // Refers to a counter owned by the test, which must outlive the action.
    int& stops;
};

TEST(Actions, StoppedBeforeTheirEndAreToldOnceInsideEveryComposite) {
    struct Case {
        const char* name;
        // Puts the probe inside one kind of composite. Only the targeted case uses the node
        // argument.
        std::function<Action*(TimedAction*, Node*)> wrap;
    };
    const Case cases[] = {
        {"alone", [](TimedAction* a, Node*) { return a; }},
        {"sequence", [](TimedAction* a, Node*) { return sequence(delay(0.1f), a, delay(1)); }},
        {"spawn", [](TimedAction* a, Node*) { return spawn(delay(2), a); }},
        {"repeat", [](TimedAction* a, Node*) { return repeat(a, 3); }},
        {"repeatForever", [](TimedAction* a, Node*) { return repeatForever(a); }},
        {"eased", [](TimedAction* a, Node*) { return easeIn(a, 2); }},
        {"targeted", [](TimedAction* a, Node* other) { return targeted(other, a); }},
    };
    // Every way to stop an action early. The wrapped action carries tag 7 on its outermost layer,
    // so the tag has to be found there and the stop passed down to the probe.
    const std::function<void(Node&, Action*)> stoppers[] = {
        [](Node& node, Action* action) { node.stopAction(action); },
        [](Node& node, Action*) { node.stopActionByTag(7); },
        [](Node& node, Action*) { node.stopAllActionsByTag(7); },
        [](Node& node, Action*) { node.stopAllActions(); },
        [](Node& node, Action*) { node.removeFromParent(); },
    };
    for (const Case& c : cases) {
        for (const auto& stopNow : stoppers) {
            Stage stage;
            Node* other = addNode(stage);
            const Ptr<Node> node = addNode(stage);
            int stops = 0;
            Action* action = tagged(7, c.wrap(create<StopProbe>(0.5f, stops), other));
            node->runAction(action);
            // At 0.3 s the probe is under way in every wrapper. Inside the sequence it runs from
            // 0.1 to 0.6 s, elsewhere from 0 to 0.5 s.
            stage.play(0.3);
            stopNow(*node, action);
            stage.play(1);
            // A second stop after another second of play would raise the count to 2 if anything
            // were still running. The Ptr keeps the node usable here even after removeFromParent.
            node->stopAllActions();
            EXPECT_EQ(stops, 1) << c.name;
        }
    }

    // One that has ended, or a composite that has moved past it, is not told.
    Stage stage;
    Node* node = addNode(stage);
    int stops = 0;
    node->runAction(sequence(create<StopProbe>(0.1f, stops), delay(1)));
    node->runAction(spawn(create<StopProbe>(0.1f, stops), delay(1)));
    Action* whole = node->runAction(create<StopProbe>(0.1f, stops));
    // By 0.5 s the 0.1 s probes are over, while the one-second delays keep the sequence and the
    // spawn running. Stopping those two must not reach back to the part that has finished.
    stage.play(0.5);
    node->stopAction(whole);
    node->stopAllActions();
    EXPECT_EQ(stops, 0);
}

TEST(Actions, RepeatForeverAndStopByTag) {
    Stage stage;
    Node* node = addNode(stage);
    node->runAction(tagged(3, repeatForever(sequence(rotateBy(0.5f, 90), rotateBy(0.5f, -90)))));
    node->runAction(tagged(4, repeatForever(scaleBy(1, 2))));
    // Two full turns of the swing cancel out and 0.25 s of the third gives 45 degrees. The scale
    // doubles with each pass, 1 to 2 to 4, and a quarter of the way from 4 to 8 is 5.
    stage.play(2.25);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    EXPECT_NEAR(node->getScale(), 5, 1e-3);

    node->stopActionByTag(3);
    stage.play(0.25);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST(Actions, ReversedUndoWhatTheyDid) {
    Stage stage;
    Node* node = addNode(stage, {10, 10});
    TimedAction* there = sequence(moveBy(0.5f, {20, 0}), spawn(rotateBy(0.5f, 30), scaleBy(0.5f, 2)), fadeOut(0.5f));
    // The reverse is made before anything has run, so it cannot depend on values picked up while
    // playing. Both halves last 1.5 s, 3 s together.
    node->runAction(sequence(there, there->reverse()));
    // After 1 s the move and the spawn are done and the fade is only about to start, hence x at 30
    // with full opacity.
    stage.play(1);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 255);
    stage.play(2);

    EXPECT_NEAR(node->getPosition().x, 10, 1e-3);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_NEAR(node->getScale(), 1, 1e-3);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST(Actions, TargetedFadeAndTintReachTheOtherNode) {
    Stage stage;
    Node* node = addNode(stage);
    Node* other = addNode(stage);
    // Only the spawn is redirected to the other node. The hide outside the targeted action still
    // applies to the node that runs the sequence.
    node->runAction(sequence(targeted(other, spawn(fadeTo(0.5f, 51), tintTo(0.5f, {0, 128, 255}))), hide()));
    stage.play(0.25);
    // Halfway from 255 to 51 is 153. The tolerance of 1 leaves room for rounding to a whole
    // opacity.
    EXPECT_NEAR(other->getOpacity(), 153, 1);
    stage.play(0.5);

    EXPECT_NEAR(other->getOpacity(), 51, 1e-3);
    EXPECT_EQ(other->getColor(), (Rgb{0, 128, 255}));
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(node->isVisible());
}

TEST(Easings, FollowTheirFormulas) {
    struct Case {
        Easing easing;
        float rate;
        float progress;
        float expected;
    };
    // Worked by hand: In gives 0.5^3 = 0.125, Out gives 0.25^(1/2) = 0.5, and InOut at 0.25 gives
    // half of 0.5^2 = 0.125. The two Back values at 0.5 mirror each other round 0.5, one below 0
    // and the other above 1.
    const Case cases[] = {
        {Easing::In, 3, 0.5f, 0.125f},
        {Easing::Out, 2, 0.25f, 0.5f},
        {Easing::InOut, 2, 0.25f, 0.125f},
        {Easing::InOut, 2, 0.75f, 0.875f},
        {Easing::SineIn, 2, 1, 1},
        {Easing::SineOut, 2, 0.5f, 0.70710677f},
        {Easing::SineInOut, 2, 0.5f, 0.5f},
        {Easing::BackIn, 2, 0.5f, -0.0876975f},
        {Easing::BackOut, 2, 0.5f, 1.0876975f},
        {Easing::QuadOut, 2, 0.5f, 0.75f},
        {Easing::QuadInOut, 2, 0.25f, 0.125f},
        {Easing::BackInOut, 2, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.easing, c.progress, c.rate), c.expected, 1e-5) << int(c.easing) << " at " << c.progress;
}

TEST(Easings, ThatOvershootTintNoFurtherThanTheEndsOfAChannel) {
    Stage stage;
    Node* node = addNode(stage);
    node->setColor({0, 128, 255});
    node->runAction(easeBackOut(tintTo(1, {255, 128, 0})));
    // At half time the curve stands at about 1.088, which would put red near 277 and blue near
    // -22. Both have to be held to 0 to 255.
    stage.play(0.5);
    EXPECT_EQ(node->getColor(), (Rgb{255, 128, 0}));
}

TEST(Easings, BendAnActionButEndWhereItEnds) {
    Stage stage;
    Node* node = addNode(stage);
    node->runAction(easeBackOut(moveBy(1, {100, 0})));
    stage.play(0.5);
    // The overshoot is kept for positions: 100 times 1.0876975.
    EXPECT_NEAR(node->getPosition().x, 108.76975f, 1e-3);
    stage.play(0.5);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-3);
}

} // namespace
} // namespace trove
