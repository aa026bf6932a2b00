/*
 * Draws one picture and samples just inside and just outside its expected edges, to fix both its
 * scale and its centring.
 */
#include "engine/scene/Sprite.h"

#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using Color = std::array<int, 3>;

TEST(Sprite, DrawsAPictureAtTwoPixelsAUnitAroundItsCentre) {
    Stage stage;
    stage.putPicture("red.png", {100, 60}, 0xff0000ff);
    auto* sprite = create<Sprite>("red.png");
    sprite->setPosition(100, 200);
    stage.scene().addChild(sprite);
    stage.frame();
    stage.saveFrame("sprite");

    // 100 by 60 pixels make 50 by 30 units, so around (100, 200) the sprite spans x 75 to 125 and
    // y 185 to 215.
    EXPECT_EQ(sprite->getContentSize(), (Size{50, 30}));
    EXPECT_EQ(stage.colorAt({100, 200}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({76, 186}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({73, 200}), (Color{0, 0, 0}));
    EXPECT_EQ(stage.colorAt({100, 217}), (Color{0, 0, 0}));
}

} // namespace
} // namespace trove
