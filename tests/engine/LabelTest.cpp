#include "engine/text/Label.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

constexpr const char* kFont = "fonts/popup2.ttf";

TEST(Label, WrapsAtSpacesToItsWidth) {
    Stage stage;
    auto* label = create<Label>("Tap a group of matching pieces", kFont, 24, 200);
    auto* single = create<Label>("Tap a group", kFont, 24);
    auto* lines = create<Label>("Zażółć\ngęślą jaźń", kFont, 24);

    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getContentSize().width, 200);
    EXPECT_NEAR(label->getContentSize().height, 2 * label->getLineHeight(), 1);
    EXPECT_EQ(single->getLineCount(), 1);
    EXPECT_LT(single->getContentSize().width, 200);
    EXPECT_EQ(lines->getLineCount(), 2);
    label->setLineHeight(40);
    EXPECT_NEAR(label->getContentSize().height, 80, 1);
}

TEST(Label, DrawsInItsColourAtTheWindowsRealDensity) {
    for (const PixelSize window : {PixelSize{480, 854}, PixelSize{960, 1708}}) {
        Stage stage(window);
        auto* label = create<Label>("IIIII", kFont, 60);
        label->setColor({255, 200, 0});
        label->setPosition(240, 427);
        stage.scene().addChild(label);
        stage.frame();
        stage.saveFrame("label" + std::to_string(window.width));

        // The size in design units does not depend on the window; the glyphs cover about a third of the box.
        EXPECT_NEAR(label->getContentSize().height, 60 * 1.2, 15);
        int lit = 0;
        const Rect box = label->getBoundingBox();
        for (float x = box.getMinX(); x < box.getMaxX(); x += 0.5f)
            lit += stage.colorAt({x, 427})[0] > 128;
        EXPECT_GT(lit, box.size.width * 0.5) << window.width;
        EXPECT_EQ(stage.colorAt({box.getMaxX() + 5, 427})[0], 0);
        EXPECT_EQ(stage.colorAt(box.getCenter())[2], 0);
    }
}

TEST(Label, WithoutItsFontIsEmptyAndSaysSo) {
    Stage stage;
    auto* label = create<Label>("text", "fonts/missing.ttf", 20);
    stage.scene().addChild(label);
    stage.frame();

    EXPECT_EQ(label->getLineCount(), 0);
    ASSERT_EQ(stage.errors.size(), 1u);
    EXPECT_NE(stage.errors[0].find("fonts/missing.ttf"), std::string::npos);
}

} // namespace
} // namespace trove
