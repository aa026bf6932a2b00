/*
 * Plays the logo's animation with two flat pictures of different colours and reads the middle
 * pixel to tell which of them shows, and how strongly, at each stage.
 */
#include "ui/Logo.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(Logo, TheInkComesInFirstAndTheBurnedPictureOverIt) {
    Stage stage;
    stage.putPicture(Logo::kInkPicture, {200, 100}, 0x202020ff);
    stage.putPicture(Logo::kBurnedPicture, {200, 100}, 0xc06020ff);
    auto* logo = create<Logo>(-0.1f);
    logo->setPosition(240, 600);
    stage.scene().addChild(logo);
    EXPECT_EQ(logo->getContentSize(), (Size{100, 50}));

    const Vec2 middle{240, 600};
    stage.frame();
    EXPECT_EQ(stage.colorAt(middle), (std::array<int, 3>{0, 0, 0})) << "nothing shows before the animation";

    logo->startAnimation();
    stage.play(1.0);
    EXPECT_FLOAT_EQ(logo->getInkSprite()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(logo->getBurnedSprite()->getOpacity(), 0);
    EXPECT_EQ(stage.colorAt(middle), (std::array<int, 3>{32, 32, 32}));
    // Partway through the burn the red channel has to lie strictly between the ink's 0x20 = 32 and
    // the burned picture's 0xc0 = 192, which shows a gradual blend and not a switch.
    stage.play(0.75);
    stage.saveFrame("logo-half-burned");
    const auto half = stage.colorAt(middle);
    EXPECT_GT(half[0], 32);
    EXPECT_LT(half[0], 192);
    stage.play(0.75);
    EXPECT_FLOAT_EQ(logo->getBurnedSprite()->getOpacity(), 255);
    EXPECT_EQ(stage.colorAt(middle), (std::array<int, 3>{192, 96, 32}));
}

} // namespace
} // namespace trove
