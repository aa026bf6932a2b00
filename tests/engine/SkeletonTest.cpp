/*
 * Plays a two-bone skeleton read from JSON and compares the head's rotation and position with
 * values interpolated by hand. Bones are nodes that can be found by name, and playing the stage
 * moves them along their keyframes. An unreadable file and an unknown animation each have to leave
 * one error in the stage's log.
 */
#include "engine/skeleton/Skeleton.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// Rotation climbs to 20 at 0.5 s and returns to 0 at 1 s, while the shift in x grows evenly to 10.
constexpr const char* kPenguin = R"({
  "bones": [{"name": "body"}, {"name": "head", "parent": "body", "y": 40}],
  "slots": [{"bone": "body", "picture": "body.png"}, {"bone": "head", "picture": "head.png"}],
  "animations": {"nod": {"duration": 1, "bones": {"head": {
      "rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 20}, {"time": 1, "value": 0}],
      "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]}}}}
})";

TEST(Skeleton, LoopsItsKeyframesAtItsSpeed) {
    Stage stage;
    stage.putPicture("body.png", {40, 60}, 0x000000ff);
    stage.putPicture("head.png", {30, 30}, 0xffffffff);
    stage.putAsset("spine/penguin.json", kPenguin);
    auto* penguin = create<Skeleton>("spine/penguin.json", "", 0.5f);
    stage.scene().addChild(penguin);
    ASSERT_TRUE(penguin->setAnimation("nod"));
    Node* head = penguin->findBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getPosition(), Vec2(0, 40));

    stage.play(0.25);
    // A quarter second in, rotation is halfway to its peak of 20 and the shift is a quarter of 10.
    EXPECT_NEAR(head->getRotation(), 10, 1e-3);
    EXPECT_NEAR(head->getPosition().x, 2.5f, 1e-3);
    // One full loop later the time is 1.25 s, which wraps to 0.25 s and the same pose.
    stage.play(1);
    EXPECT_NEAR(head->getRotation(), 10, 1e-3);
    penguin->setTimeScale(2);
    // At double speed 0.125 s counts as 0.25 s, which brings the animation to its peak at 0.5 s.
    stage.frame(0.125);
    EXPECT_NEAR(head->getRotation(), 20, 1e-3);
    EXPECT_FALSE(penguin->setAnimation("fly"));
    EXPECT_EQ(stage.errors.size(), 1u);
}

TEST(Skeleton, ThatCantBeReadSaysSoAndShowsNothing) {
    Stage stage;
    stage.putAsset("spine/broken.json", "{\"bones\": [");
    auto* broken = create<Skeleton>("spine/broken.json", "");
    stage.scene().addChild(broken);
    stage.frame();
    ASSERT_EQ(stage.errors.size(), 1u);
    EXPECT_NE(stage.errors[0].find("spine/broken.json"), std::string::npos);
}

} // namespace
} // namespace trove
