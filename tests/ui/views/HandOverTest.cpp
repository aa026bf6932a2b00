/*
 * Follows a complete change of screens behind a curtain, by pixel colours and by the layers the
 * director still holds. The old screen fades and stays, the curtain closes over it and clears it,
 * and the next screen is then put beneath the curtain as it opens. Layers take their animations
 * from functions, so each one is described where it is built.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layers.h"
#include "support/engine/Stage.h"
#include "ui/views/ViewDirector.h"

#include <gtest/gtest.h>

#include <functional>

namespace trove {
namespace {

using Color = std::array<int, 3>;
constexpr Color kRed{200, 0, 0};
constexpr Color kBlue{0, 0, 200};
constexpr Color kGreen{0, 200, 0};

/// A layer whose animations are given as functions that queue its actions.
class ScriptedLayer : public ViewLayer {
public:
    // An empty function queues no actions, so a layer without one has nothing to animate in that
    // direction.
    std::function<void(ScriptedLayer&)> in;
    std::function<void(ScriptedLayer&)> out;

    void onInitAnimationIn() override {
        if (in)
            in(*this);
    }
    void onInitAnimationOut() override {
        if (out)
            out(*this);
    }
};

/// A full screen of one colour that fades out over 0.21 s and stays until it is cleared.
ScriptedLayer* screen(Rgb color) {
    auto* layer = create<ScriptedLayer>();
    auto* fill = create<LayerColor>(color);
    layer->addChild(fill);
    layer->setStayUntilCleared(true);
    // The fill is a child of the layer, so the plain pointer stays valid as long as the layer
    // keeps it.
    layer->out = [fill](ScriptedLayer& self) {
        self.addActionOut(targeted(fill, fadeTo(0.21f, 128)));
        // The duration is stated apart from the action and has to agree with it by hand, because
        // the layer that follows is timed by this value.
        self.setOutDuration(0.21f);
    };
    return layer;
}

/// Two halves that close from the sides over 0.5 s and open over 0.3 s; it clears what it covered.
ScriptedLayer* curtain() {
    auto* layer = create<ScriptedLayer>();
    layer->setClearPoppedOnInEnd(true);
    Node* halves[2];
    for (int side = 0; side < 2; ++side) {
        auto* half = create<LayerColor>(Rgb{0, 0, 200});
        half->setContentSize({240, 854});
        // The halves wait just outside the 480-unit screen, at -240 and 480, and meet at x = 240
        // when closed.
        half->setPosition(side == 0 ? -240.0f : 480.0f, 0);
        layer->addChild(half);
        halves[side] = half;
    }
    layer->in = [halves](ScriptedLayer& self) {
        self.addActionIn(targeted(halves[0], moveTo(0.5f, {0, 0})));
        self.addActionIn(targeted(halves[1], moveTo(0.5f, {240, 0})));
    };
    layer->out = [halves](ScriptedLayer& self) {
        self.addActionOut(targeted(halves[0], moveTo(0.3f, {-240, 0})));
        self.addActionOut(targeted(halves[1], moveTo(0.3f, {480, 0})));
        self.setOutDuration(0.3f);
    };
    return layer;
}

TEST(HandOver, TheCurtainClosesOverTheOldScreenAndOpensOverTheNext) {
    Stage stage;
    auto* director = create<ViewDirector>();
    stage.scene().addChild(director);
    ScriptedLayer* old = screen({200, 0, 0});
    director->pushView(old, false);
    stage.frame();
    EXPECT_EQ(stage.colorAt({240, 427}), kRed);

    // The curtain starts once the old screen's 0.21 s are over and closes at 0.71 s. At 0.45 s it
    // has gone nearly half its way: the left half reaches to about x = 115, covering x = 10 but
    // not 240, where the old red shows as 200 * 128 / 255 = 100.
    director->changeView(curtain(), true);
    stage.play(0.45);
    stage.saveFrame("hand-over-closing");
    EXPECT_EQ(stage.colorAt({10, 427}), kBlue) << "the halves are on their way in";
    EXPECT_EQ(stage.colorAt({240, 427}), (Color{100, 0, 0})) << "over the old screen, faded, still there";
    ASSERT_EQ(director->getChildren().size(), 2u);

    stage.play(0.3);
    EXPECT_EQ(stage.colorAt({240, 427}), kBlue);
    EXPECT_EQ(director->getChildren().size(), 1u) << "the closed curtain has cleared the old screen";

    ScriptedLayer* next = screen({0, 200, 0});
    // This has to be set before the change, as it puts the screen under the curtain. On top, the
    // screen would hide the opening from its first frame.
    next->setInsertOnTop(false);
    director->changeView(next, true);
    EXPECT_EQ(next->getLocalZOrder(), -1);
    // Halfway through the 0.3 s opening the left half still reaches to x = 120, so x = 10 stays
    // blue while the middle is free.
    stage.play(0.15);
    stage.saveFrame("hand-over-opening");
    EXPECT_EQ(stage.colorAt({240, 427}), kGreen) << "the next screen shows between the opening halves";
    EXPECT_EQ(stage.colorAt({10, 427}), kBlue);
    stage.play(0.2);
    EXPECT_EQ(director->getChildren().size(), 1u);
    EXPECT_EQ(director->getCurrentView(), next);
    EXPECT_EQ(stage.colorAt({10, 427}), kGreen);
}

} // namespace
} // namespace trove
