/*
 * Exercises a drifting bubble, a menu item with the same kind of motion, and a scroll view that
 * listens for touches. Hit areas are probed with single points, motion is judged by the widest
 * offsets seen over many frames, and touches are injected into the engine so that they take the
 * normal path to the listeners.
 */
#include "ui/bubbles/Bubble.h"

#include "support/engine/Stage.h"
#include "ui/bubbles/BubbleMenuItem.h"
#include "ui/bubbles/ScaledScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trove {
namespace {

TEST(Bubble, IsHitInsideTheEllipseOfItsBox) {
    Stage stage;
    stage.putPicture("bubble.png", {80, 40}, 0x80c0ffff);
    Bubble* bubble = Bubble::create("bubble.png");
    ASSERT_NE(bubble, nullptr);
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The 80 x 40 picture gives a box of 40 x 20 units, so the ellipse has half-axes 20 and 10
    // around (20, 10). A point on the edge counts as inside: (0, 10) gives (20/20)^2 = 1. The
    // point (3, 3) is in the box but gives (17/20)^2 + (7/10)^2 = 1.21, which is outside.
    for (const Case c : {Case{{20, 10}, true}, Case{{0, 10}, true}, Case{{20, 20}, true}, Case{{40, 10}, true},
                         Case{{0, 0}, false}, Case{{40, 20}, false}, Case{{3, 3}, false}, Case{{41, 10}, false}})
        EXPECT_EQ(bubble->containsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;

    // A picture that cannot be found gives a null pointer, so callers have to check the result.
    EXPECT_EQ(Bubble::create("no-such-bubble.png"), nullptr);
}

TEST(Bubble, DriftsAndRocksWithinItsBoundsAndComesBack) {
    Stage stage;
    stage.putPicture("bubble.png", {80, 80}, 0x80c0ffff);
    stage.putPicture("shine.png", {20, 20}, 0xffffffff);
    Bubble* bubble = Bubble::create("bubble.png");
    bubble->setPosition(200, 200);
    stage.scene().addChild(bubble);
    bubble->setMovement(0.4f, 0.5f, 3);
    bubble->setMovement(0.4f, 0.5f, 3);
    bubble->addReflection(create<Sprite>("shine.png"), 0.5f, 30);
    // The count is taken after addReflection() as well, so the rocking of the reflection must not
    // appear as a second action on the bubble itself.
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 1u) << "the second movement replaced the first";
    EXPECT_EQ(bubble->getMotion().getReflection()->getPosition(), Vec2(20, 20));

    float widestX = 0;
    float widestY = 0;
    float widestAngle = 0;
    for (int frame = 0; frame < 180; ++frame) {
        stage.frame();
        const Vec2 offset = bubble->getPosition() - Vec2(200, 200);
        widestX = std::max(widestX, std::abs(offset.x));
        widestY = std::max(widestY, std::abs(offset.y));
        widestAngle = std::max(widestAngle, std::abs(bubble->getMotion().getReflection()->getRotation()));
    }
    // The upper limits leave a little room for float rounding. The lower ones rule out a bubble
    // that hardly moves, which the upper limits alone would accept.
    EXPECT_LE(widestX, 1.0001f) << "a bound below 1 draws between it and 1";
    EXPECT_GT(widestX, 0.4f);
    EXPECT_LE(widestY, 3.0001f);
    EXPECT_GT(widestY, 1);
    EXPECT_LE(widestAngle, 30.001f);
    EXPECT_GT(widestAngle, 13);
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 1u) << "one cycle follows another";
}

TEST(BubbleMenuItem, IsHitInItsCircleAndBrightensWhileSelected) {
    Stage stage;
    stage.putPicture("bubble.png", {80, 80}, 0x80c0ffff);
    stage.putPicture("shine.png", {20, 20}, 0xffffffff);
    int fired = 0;
    auto* item = create<BubbleMenuItem>(create<Sprite>("bubble.png"), nullptr, 18, [&](MenuItem&) { ++fired; });
    item->setPosition(240, 400);
    item->addReflection(create<Sprite>("shine.png"), 5, -5, 1, 20);
    item->setMovement(2, 4, 4);
    auto* menu = create<CustomMenu>(std::vector<MenuItem*>{item});
    stage.scene().addChild(menu);
    // The reflection sits at its offset from the middle of the 40 x 40 picture: 20 + 5 and 20 - 5.
    EXPECT_EQ(item->getMotion().getReflection()->getPosition(), Vec2(25, 15));
    stage.frame();

    // This point is 17 units from the item's centre on both axes, inside its 40 x 40 box but about
    // 24 away, beyond the radius of 18. The item has drifted for one frame only, and its bounds of
    // a few units could not bring the point inside.
    const Touch corner{.location = {223, 383}};
    EXPECT_EQ(menu->getCustomShapeItemForTouch(corner), nullptr);
    stage.engine->injectTouch(TouchPhase::Began, {240, 400});
    EXPECT_TRUE(item->isSelected());
    // A program state on the normal image marks the brightening; it has to be gone again once the
    // touch ends.
    EXPECT_NE(static_cast<Sprite*>(item->getNormalImage())->getProgramState(), nullptr);
    stage.engine->injectTouch(TouchPhase::Ended, {240, 400});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(static_cast<Sprite*>(item->getNormalImage())->getProgramState(), nullptr);
}

TEST(ScaledScrollView, ListensFirstWhileInTheSceneButClaimsNoTouch) {
    Stage stage;
    auto* view = create<ScaledScrollView>();
    EXPECT_EQ(view->getTouchListener(), nullptr);
    stage.scene().addChild(view);
    ASSERT_NE(view->getTouchListener(), nullptr);
    EXPECT_EQ(view->getTouchListener()->getFixedPriority(), ScaledScrollView::kTouchPriority);

    int began = 0;
    auto* behind = create<TouchListener>();
    // Returns true, as the count is at least 1 after the increment, so this listener claims the
    // touch when it gets it.
    behind->onBegan = [&](const Touch&) { return ++began > 0; };
    stage.engine->getEvents().add(behind, 5);
    stage.engine->injectTouch(TouchPhase::Began, {10, 10});
    stage.engine->injectTouch(TouchPhase::Ended, {10, 10});
    stage.frame();
    EXPECT_EQ(began, 1) << "the touch goes on to those after it";

    view->removeFromParent();
    // The listener lives only as long as the view is in the scene: there is none before addChild()
    // and none after the removal.
    EXPECT_EQ(view->getTouchListener(), nullptr);
}

} // namespace
} // namespace trove
