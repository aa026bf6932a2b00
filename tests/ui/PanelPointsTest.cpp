/*
 * Checks a points counter by what it displays. The fixture writes ten digit pictures drawn from
 * text, and the tests turn the counter's sprites back into a number by matching their frames to
 * those pictures, or sample pixels of the drawn stage. One mode keeps six padded digits and a
 * limited range; the other shows just the digits of the number, centred on the origin.
 */
#include "ui/PanelPoints.h"

#include "TextPicture.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trove {
namespace {

// Digits of 3 x 5 units and a unit of space, lit where '#'.
const std::vector<std::vector<std::string>> kDigits = {
    {"### ", "# # ", "# # ", "# # ", "### "}, {" #  ", "##  ", " #  ", " #  ", "### "},
    {"### ", "  # ", "### ", "#   ", "### "}, {"### ", "  # ", " ## ", "  # ", "### "},
    {"# # ", "# # ", "### ", "  # ", "  # "}, {"### ", "#   ", "### ", "  # ", "### "},
    {"### ", "#   ", "### ", "# # ", "### "}, {"### ", "  # ", "  # ", "  # ", "  # "},
    {"### ", "# # ", "### ", "# # ", "### "}, {"### ", "# # ", "### ", "  # ", "### "},
};

struct Points : testing::Test {
    Stage stage;

    // The pictures are written before a test body runs, so they are there when counter() calls
    // load(). The index is digit - '0', so kDigits has to stay in numeric order.
    Points() {
        for (char digit = '0'; digit <= '9'; ++digit)
            putTextPicture(stage, PanelPoints::digitPicture(digit), kDigits[digit - '0']);
    }

    PanelPoints* counter(bool normalMode) {
        auto* points = create<PanelPoints>(normalMode);
        points->setPosition(240, 427);
        stage.scene().addChild(points);
        points->load();
        return points;
    }

    /// The digits as they show, read back from their pictures.
    std::string shown(const PanelPoints& points) {
        // A sprite whose frame matches no digit picture adds nothing, so a wrong frame shows up as
        // a text that is too short.
        std::string text;
        for (const Sprite* sprite : points.getDigitSprites())
            for (char digit = '0'; digit <= '9'; ++digit)
                if (sprite->getFrame() ==
                    stage.engine->getTextures().getFrameOrPicture(PanelPoints::digitPicture(digit)))
                    text += digit;
        return text;
    }
};

TEST_F(Points, TheNormalCounterShowsSixDigitsWithinItsRange) {
    struct Case {
        long value;
        const char* shown;
        long held;
    };
    // 1234567 does not fit in six digits and is held as 999999, and -5 is held as 0: the stored
    // value is limited together with the shown one. 999999 and 100000 pass unchanged.
    for (const Case& c : {Case{42, "000042", 42}, Case{1234567, "999999", 999999}, Case{-5, "000000", 0},
                          Case{999999, "999999", 999999}, Case{100000, "100000", 100000}}) {
        PanelPoints* points = counter(true);
        points->updatePoints(c.value);
        EXPECT_EQ(shown(*points), c.shown) << c.value;
        EXPECT_EQ(points->getPoints(), c.held) << c.value;
    }
}

TEST_F(Points, TheNormalDigitsSitSideBySideAroundTheOrigin) {
    PanelPoints* points = counter(true);
    ASSERT_EQ(points->getDigitSprites().size(), 6u);
    // Six digits of 4 units make 24, so their centres run from (0 - 2.5) * 4 = -10 to (5 - 2.5) *
    // 4 = 10.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(points->getDigitSprites()[i]->getPosition().x, (float(i) - 2.5f) * 4) << i;
    EXPECT_EQ(points->getContentSize(), (Size{24, 5}));
    EXPECT_EQ(shown(*points), "000000");

    const Sprite* first = points->getDigitSprites()[0];
    points->updatePoints(0);
    EXPECT_EQ(points->getDigitSprites()[0], first) << "an unchanged value changes nothing";
}

TEST_F(Points, TheDigitsOnlyCounterShowsTheNumbersOwnDigitsCentred) {
    PanelPoints* seven = counter(false);
    EXPECT_TRUE(seven->getDigitSprites().empty());
    seven->updatePoints(7);
    EXPECT_EQ(shown(*seven), "7");
    EXPECT_FLOAT_EQ(seven->getDigitSprites()[0]->getPosition().x, 0);
    EXPECT_FLOAT_EQ(seven->getContentSize().width, 4);

    PanelPoints* points = counter(false);
    // Three digits of 4 units have their centres at -4, 0 and 4.
    points->updatePoints(120);
    EXPECT_EQ(shown(*points), "120");
    EXPECT_FLOAT_EQ(points->getDigitSprites()[0]->getPosition().x, -4);
    EXPECT_FLOAT_EQ(points->getDigitSprites()[2]->getPosition().x, 4);

    points->updatePoints(5);
    EXPECT_EQ(shown(*points), "5") << "a later value replaces the earlier one";
    EXPECT_EQ(points->getChildren().size(), 1u);
}

TEST_F(Points, TheDigitsDrawAndTakeTheCountersColour) {
    PanelPoints* points = counter(true);
    points->setScale(8);
    points->updatePoints(407);
    // The digits already exist here, so the colour has to reach them afterwards. Their pictures
    // are white, so a lit pixel takes exactly this colour.
    points->setColor({79, 44, 23});
    stage.saveFrame("panel-points");

    // In the counter's units from its origin, scaled by 8: the "4" spans x from 0 to 4, the "0" before it from -4
    // to 0, both y from -2.5 to 2.5.
    const Vec2 centre{240, 427};
    // For example, at(0.5, -2) reads the stage at (244, 411), in the bottom row of the 4, "  # ":
    // x = 0.5 falls in its empty first column and x = 2.5 in its lit third.
    const auto at = [&](float x, float y) { return stage.colorAt(centre + Vec2(x, y) * 8.0f); };
    const std::array<int, 3> dark{0, 0, 0};
    const std::array<int, 3> lit{79, 44, 23};
    EXPECT_EQ(at(0.5f, -2), dark) << "the foot of the 4 is empty at its left";
    EXPECT_EQ(at(2.5f, -2), lit) << "and lit at its right";
    EXPECT_EQ(at(-2.5f, 0), dark) << "the middle of the 0 is empty";
    EXPECT_EQ(at(-2.5f, 2), lit);
}

} // namespace
} // namespace trove
