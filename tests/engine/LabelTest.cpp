/*
 * Checks how text is broken, measured, kerned, coloured and aligned, using a real font and a
 * headless-style stage whose pixels can be read back. Layout results are read straight after a
 * label is created, with no frame needed, while the drawing tests add the label to the scene and
 * sample the picture. Sizes are in design units, with y growing upwards. Expected font metrics
 * have tolerances, since they depend on the glyphs.
 */
#include "engine/text/Label.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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
    // The height follows the line count, so with the line height set to 40 below, the two lines
    // come to 80.
    EXPECT_NEAR(label->getContentSize().height, 2 * label->getLineHeight(), 1);
    EXPECT_EQ(single->getLineCount(), 1);
    EXPECT_LT(single->getContentSize().width, 200);
    EXPECT_EQ(lines->getLineCount(), 2);
    label->setLineHeight(40);
    EXPECT_NEAR(label->getContentSize().height, 80, 1);
}

TEST(Label, KernsPairsAsTheFontsLayoutTablesSay) {
    Stage stage;
    const auto widthOf = [](const char* text) { return create<Label>(text, kFont, 60)->getContentSize().width; };

    // The 2 units of margin make sure that kerning, not rounding, narrows the pair; "HH" serves as
    // the pair without kerning.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 2);
    EXPECT_NEAR(widthOf("HH"), 2 * widthOf("H"), 1);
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
        const Stage::Picture picture = stage.capture();
        // Half-unit steps take about two samples a unit, so the limit of half the width asks for
        // roughly a quarter of them to be lit.
        for (float x = box.getMinX(); x < box.getMaxX(); x += 0.5f)
            lit += picture.colorAt({x, 427})[0] > 128;
        EXPECT_GT(lit, box.size.width * 0.5) << window.width;
        EXPECT_EQ(stage.colorAt({box.getMaxX() + 5, 427})[0], 0);
        EXPECT_EQ(stage.colorAt(box.getCenter())[2], 0);
    }
}

TEST(Label, SitsInABoxOfFixedHeightAsAligned) {
    Stage stage;
    const auto litRows = [&stage](Label* label) {
        // The lowest and highest rows with glyphs, in design units.
        float low = 1000;
        float high = -1;
        const Stage::Picture picture = stage.capture();
        for (float y = 0; y < 200; y += 1)
            if (picture.colorAt({240, y})[0] > 128) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
        // Each label has to leave the scene before the next is measured, or its glyphs would count
        // in the next scan.
        label->removeFromParent();
        return std::pair{low, high};
    };
    std::vector<std::pair<float, float>> rows;
    for (const VerticalAlignment alignment :
         {VerticalAlignment::Top, VerticalAlignment::Center, VerticalAlignment::Bottom}) {
        auto* label = create<Label>("I", kFont, 30);
        label->setHeight(200, alignment);
        // Anchored at its bottom edge and placed at y 0, the box covers exactly the rows 0 to 200
        // that the scan reads.
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(240, 0);
        stage.scene().addChild(label);
        EXPECT_EQ(label->getContentSize().height, 200);
        rows.push_back(litRows(label));
    }
    EXPECT_GT(rows[0].second, 170);
    EXPECT_NEAR((rows[1].first + rows[1].second) / 2, 100, 10);
    EXPECT_LT(rows[2].first, 30);
}

TEST(Label, WithoutItsFontIsEmptyAndSaysSo) {
    Stage stage;
    auto* label = create<Label>("text", "fonts/missing.ttf", 20);
    stage.scene().addChild(label);
    stage.frame();

    EXPECT_EQ(label->getLineCount(), 0);
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(stage.errors.size(), 1u);
    EXPECT_NE(stage.errors[0].find("fonts/missing.ttf"), std::string::npos);
}

} // namespace
} // namespace trove
