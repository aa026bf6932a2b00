/*
 * Builds small scenes and checks them by pixel colour, by the count of frames drawn and by the
 * sizes that nodes report. Drawing order, cascading, picture sheets, shapes, stretched boxes, the
 * visible area and node lifetime each have their own test with a fresh stage. Pictures hold two
 * pixels to a design unit, so a 40 pixel square covers 20 units, and most sample points are worked
 * out from that. Coordinates start at the lower left.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layers.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using Color = std::array<int, 3>;

// Colours are packed as red, green, blue, alpha from the highest byte down.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kBlue = 0x0000ffff;

TEST(Scene, ChildrenDrawByZThenByArrivalAndNegativeZBehindTheParent) {
    Stage stage;
    stage.putPicture("red.png", {40, 40}, kRed);
    stage.putPicture("blue.png", {40, 40}, kBlue);
    auto* parent = create<Sprite>("red.png");
    parent->setPosition(100, 100);
    stage.scene().addChild(parent);
    auto* behind = create<Sprite>("blue.png");
    // Measured from the parent's lower left corner at (90, 90), this puts the centre at (115,
    // 100), so the child spans x 105 to 125 and overlaps the parent from 105 to 110. The sample at
    // x 107 tells which is on top, the one at 120 that the child is drawn at all.
    behind->setPosition(25, 10);
    parent->addChild(behind, -1);
    auto* first = create<Sprite>("blue.png");
    auto* second = create<Sprite>("red.png");
    first->setPosition(200, 100);
    second->setPosition(200, 100);
    // Added in the reverse of their names: with equal z the later arrival, "first", covers
    // "second" until its z drops to 0.
    stage.scene().addChild(second, 1);
    stage.scene().addChild(first, 1);
    stage.frame();
    stage.saveFrame("z-order");

    EXPECT_EQ(stage.colorAt({100, 100}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({107, 95}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({120, 95}), (Color{0, 0, 255}));
    EXPECT_EQ(stage.colorAt({200, 100}), (Color{0, 0, 255}));
    first->setLocalZOrder(0);
    EXPECT_EQ(stage.colorAt({200, 100}), (Color{255, 0, 0}));
}

TEST(Scene, OpacityAndColourReachChildrenOnlyWhereTheyCascade) {
    Stage stage;
    stage.putPicture("white.png", {40, 40}, 0xffffffff);
    for (const bool cascade : {false, true}) {
        // The stage is shared by both rounds, so the previous round's nodes have to go first.
        stage.scene().removeAllChildren();
        auto* parent = create<Node>();
        parent->setOpacity(0);
        parent->setColor({255, 0, 0});
        parent->setCascadeOpacityEnabled(cascade);
        parent->setCascadeColorEnabled(cascade);
        stage.scene().addChild(parent);
        auto* child = create<Sprite>("white.png");
        child->setPosition(50, 50);
        child->setOpacity(128);
        parent->addChild(child);

        // With cascading the parent's opacity of 0 hides the child; without it the child keeps its
        // own half-transparent white over black, which is 128 grey.
        EXPECT_EQ(stage.colorAt({50, 50}), cascade ? (Color{0, 0, 0}) : (Color{128, 128, 128})) << cascade;
        parent->setOpacity(255);
        EXPECT_EQ(stage.colorAt({50, 50}), cascade ? (Color{128, 0, 0}) : (Color{128, 128, 128})) << cascade;
    }
}

TEST(Scene, AtRestDrawsNoFrames) {
    Stage stage;
    stage.putPicture("red.png", {40, 40}, kRed);
    auto* sprite = create<Sprite>("red.png");
    stage.scene().addChild(sprite);
    stage.frame();
    const long drawn = stage.engine->getFramesDrawn();
    // A whole second passes without a single frame drawn, because nothing has changed.
    stage.play(1);
    EXPECT_EQ(stage.engine->getFramesDrawn(), drawn);
    EXPECT_TRUE(stage.engine->isAtRest());

    // Waiting changes nothing on the screen: no frame is drawn, but the engine stays awake.
    sprite->runAction(delay(0.5f));
    stage.play(0.25);
    EXPECT_EQ(stage.engine->getFramesDrawn(), drawn);
    EXPECT_FALSE(stage.engine->isAtRest());
    stage.play(0.25);
    sprite->runAction(moveBy(0.5f, {10, 0}));
    stage.play(1);
    // Half a second of movement at 60 frames a second makes 30 frames; the rest of the second adds
    // none.
    EXPECT_EQ(stage.engine->getFramesDrawn(), drawn + 30);
    EXPECT_TRUE(stage.engine->isAtRest());
    // Changing a property is enough to wake a resting engine for one frame.
    sprite->setOpacity(10);
    stage.frame();
    EXPECT_EQ(stage.engine->getFramesDrawn(), drawn + 31);
}

TEST(Scene, SheetFramesFlipsAndTextureRects) {
    Stage stage;
    // The left half is red and the right half blue. The sheet names its texture relative to its
    // own folder.
    stage.putPicture("sheets/sheet.png", {64, 32}, kRed, kBlue);
    stage.putAsset("sheets/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>sheet.png</string>
  <key>density</key><real>2</real>
  <key>frames</key><dict>
    <key>both.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>64</integer><key>height</key><integer>32</integer></dict>
  </dict>
</dict></plist>)");
    ASSERT_TRUE(stage.engine->getTextures().addSheet("sheets/sheet.plist"));
    auto* sprite = create<Sprite>("both.png");
    sprite->setPosition(100, 100);
    stage.scene().addChild(sprite);

    // 64 by 32 pixels at the sheet's density of 2 make 32 by 16 units, so the sprite spans x 84 to
    // 116 and the sample at 90 falls in its left half.
    EXPECT_EQ(sprite->getContentSize(), (Size{32, 16}));
    EXPECT_EQ(stage.colorAt({90, 100}), (Color{255, 0, 0}));
    sprite->setFlippedX(true);
    EXPECT_EQ(stage.colorAt({90, 100}), (Color{0, 0, 255}));
    // The rectangle is in pixels of the picture and picks the blue half; the content size follows
    // it, 32 / 2 = 16.
    sprite->setTextureRect({{32, 0}, {32, 32}});
    EXPECT_EQ(sprite->getContentSize(), (Size{16, 16}));
    EXPECT_EQ(stage.colorAt({95, 100}), (Color{0, 0, 255}));
}

TEST(Scene, AMissingPictureOrSheetIsOneLogLineAndAnEmptySprite) {
    Stage stage;
    stage.putAsset("sheets/broken.plist", "<plist><dict><key>texture</key>");
    auto* sprite = create<Sprite>("nowhere.png");
    // A second sprite with the same missing name must not log again, so the two errors are one for
    // the picture and one for the sheet.
    auto* again = create<Sprite>("nowhere.png");
    stage.scene().addChild(sprite);
    stage.scene().addChild(again);
    stage.frame();

    EXPECT_FALSE(stage.engine->getTextures().addSheet("sheets/broken.plist"));
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
    ASSERT_EQ(stage.errors.size(), 2u);
    EXPECT_NE(stage.errors[0].find("nowhere.png"), std::string::npos);
    EXPECT_NE(stage.errors[1].find("sheets/broken.plist"), std::string::npos);
}

TEST(Scene, ShapesAndGradients) {
    Stage stage;
    auto* gradient = create<LayerGradient>(Rgba{1, 0, 0, 1}, Rgba{0, 0, 1, 1});
    stage.scene().addChild(gradient);
    auto* shapes = create<DrawNode>();
    shapes->drawSolidCircle({100, 300}, 40, {0, 1, 0, 1});
    shapes->drawSegment({200, 300}, {300, 300}, 10, {1, 1, 1, 1});
    stage.scene().addChild(shapes);
    stage.frame();
    stage.saveFrame("shapes");

    // Red runs down to blue over 854 units. Four units from either end the main part is still
    // about 255 * 850 / 854 = 253.
    const Color top = stage.colorAt({10, 850});
    const Color bottom = stage.colorAt({10, 4});
    EXPECT_GT(top[0], 250);
    EXPECT_GT(bottom[2], 250);
    EXPECT_EQ(stage.colorAt({100, 300}), (Color{0, 255, 0}));
    EXPECT_EQ(stage.colorAt({250, 303}), (Color{255, 255, 255}));
    EXPECT_NE(stage.colorAt({250, 310}), (Color{255, 255, 255}));
    shapes->setOpacity(0);
    // With the shapes transparent the gradient shows through, and it has no green.
    EXPECT_EQ(stage.colorAt({100, 300})[1], 0);
}

TEST(Scene, ANineSliceStretchesItsMiddleButNotItsBorder) {
    Stage stage;
    // A red border of 10 units around a blue middle.
    stage.putPicture("box.png", {60, 60},
                     [](int x, int y) { return x < 20 || x >= 40 || y < 20 || y >= 40 ? kRed : kBlue; });
    auto* box = create<NineSlice>("box.png");
    EXPECT_EQ(box->getContentSize(), (Size{30, 30}));
    // The box now spans x 140 to 340 and y 350 to 450. The border must stay 10 units wide, so 145
    // is red and 155 blue; plain scaling would widen it to about 67 units and turn 155 red.
    box->setContentSize({200, 100});
    box->setPosition(240, 400);
    stage.scene().addChild(box);
    stage.frame();
    stage.saveFrame("nine-slice");

    EXPECT_EQ(stage.colorAt({145, 400}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({155, 400}), (Color{0, 0, 255}));
    EXPECT_EQ(stage.colorAt({325, 400}), (Color{0, 0, 255}));
    EXPECT_EQ(stage.colorAt({335, 400}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({240, 435}), (Color{0, 0, 255}));
    EXPECT_EQ(stage.colorAt({240, 445}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({240, 355}), (Color{255, 0, 0}));
}

TEST(Scene, VisibleAndSafeAreasFollowThePolicy) {
    struct Case {
        PixelSize window;
        ResolutionPolicy policy{};
        Size visible;
    };
    // The fixed side keeps its design length and the other follows the window's shape: 1200 * 480
    // / 600 = 960, or 600 * 854 / 1200 = 427.
    const Case cases[] = {
        {{480, 854}, ResolutionPolicy::FixedWidth, {480, 854}},
        {{600, 1200}, ResolutionPolicy::FixedWidth, {480, 960}},
        {{600, 1200}, ResolutionPolicy::FixedHeight, {427, 854}},
        {{800, 600}, ResolutionPolicy::FixedHeight, {1138.6667f, 854}},
    };
    for (const Case& c : cases) {
        Stage stage(c.window, {.policy = c.policy, .insets = {.top = 60, .bottom = 30}});
        const Size visible = stage.engine->getVisibleSize();
        EXPECT_NEAR(visible.width, c.visible.width, 1e-3) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(visible.height, c.visible.height, 1e-3);
        // Insets are given in window pixels and the safe area in units. At 600 pixels for 480
        // units the scale is 1.25, so 30 pixels at the bottom become 24 units and 60 at the top
        // become 48.
        const float scale = float(c.window.width) / visible.width;
        const Rect safe = stage.engine->getSafeArea();
        EXPECT_NEAR(safe.getMinY(), 30 / scale, 1e-3);
        EXPECT_NEAR(safe.getMaxY(), visible.height - 60 / scale, 1e-3);
    }
}

TEST(Scene, AFreshNodeLivesToTheEndOfTheFrameUnlessRetained) {
    Stage stage;
    bool gone = false;
    // Nobody keeps the new node, so it lasts until the frame ends and then sets the flag.
    create<WatchedNode>(gone);
    EXPECT_FALSE(gone);
    stage.frame();
    EXPECT_TRUE(gone);

    gone = false;
    // The Ptr holds its own reference, so the node outlives both the frame and its removal from
    // the scene.
    const Ptr<Node> kept = create<WatchedNode>(gone);
    stage.scene().addChild(kept);
    stage.frame();
    kept->removeFromParent();
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace trove
