/*
 * Lays a black rectangle over a white layer and reads the pixel in the middle, whose brightness
 * then tells how opaque the node is.
 */
#include "ui/CustomDrawNode.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layers.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(CustomDrawNode, ItsOpacityFadesTheShapesItHolds) {
    Stage stage;
    stage.scene().addChild(create<LayerColor>(Rgb{255, 255, 255}));
    auto* overlay = create<CustomDrawNode>();
    overlay->drawSolidRect({0, 0}, {480, 854}, {0, 0, 0, 1});
    stage.scene().addChild(overlay);
    stage.frame();
    EXPECT_EQ(stage.colorAt({240, 427}), (std::array<int, 3>{0, 0, 0}));

    overlay->setOpacity(128);
    stage.frame();
    const auto half = stage.colorAt({240, 427});
    // White shows through by the part that the overlay leaves: 255 - 128 = 127, give or take one
    // for rounding.
    EXPECT_NEAR(half[0], 127, 1) << "the rectangle draws with alpha 128";

    overlay->runAction(fadeTo(0.3f, 0));
    stage.play(0.3);
    EXPECT_EQ(stage.colorAt({240, 427}), (std::array<int, 3>{255, 255, 255}));
}

} // namespace
} // namespace trove
