#include "app/render/CustomShaders.h"

#include "engine/render/ProgramState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trove {
namespace {

using Color = std::array<int, 3>;

/// Close enough for colours that went through GL's medium floats.
bool near(Color a, Color b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > 3)
            return false;
    return true;
}

/// A stage with the three programs, rebuilt when the context is recreated as the controller does it, and a red
/// picture of 100 x 100 units.
class CustomShadersTest : public testing::Test {
protected:
    CustomShadersTest() {
        EXPECT_TRUE(CustomShaders::load(stage.engine->getPrograms()));
        stage.engine->getEvents().addCustom(Engine::kRendererRecreated, [this](CustomEvent&) {
            EXPECT_TRUE(CustomShaders::reload(stage.engine->getPrograms()));
        });
        stage.putPicture("picture.png", {200, 200}, 0xc06020ff);
    }

    /// The picture at (100, 100) drawn with a program.
    ProgramState* showWith(const char* program) {
        auto* sprite = create<Sprite>("picture.png");
        sprite->setPosition(100, 100);
        auto* state = create<ProgramState>(program);
        sprite->setProgramState(state);
        stage.scene().addChild(sprite);
        return state;
    }

    /// Drops the context for a new one; the programs are built again under the same names.
    void recreateContext() {
        Program* before = stage.engine->getPrograms().get(CustomShaders::kGlobe);
        ASSERT_TRUE(stage.engine->recreateRenderer());
        EXPECT_EQ(stage.engine->getPrograms().get(CustomShaders::kGlobe), before) << "the same program object";
        stage.frame();
    }

    Stage stage;
    const Color background = stage.colorAt({400, 700});
};

TEST_F(CustomShadersTest, BrightnessOneLooksAsWithoutTheProgramAndMoreBrightens) {
    ProgramState* state = showWith(CustomShaders::kBrightness);
    for (int round = 0; round < 2; ++round) {
        state->setUniform("f_bright", 1);
        EXPECT_TRUE(near(stage.colorAt({100, 100}), {192, 96, 32})) << round;
        state->setUniform("f_bright", 1.5f);
        EXPECT_TRUE(near(stage.colorAt({100, 100}), {255, 144, 48})) << round;
        recreateContext();
    }
}

TEST_F(CustomShadersTest, TheStatusMaskRevealsThePictureAlongTheMasksGreyLevels) {
    // Black on the left, white on the right; then a mask with no alpha at all.
    stage.putPicture("mask.png", {200, 200}, 0x000000ff, 0xffffffff);
    stage.putPicture("clear.png", {200, 200}, 0xffffff00);
    ProgramState* state = showWith(CustomShaders::kStatusMask);
    for (int round = 0; round < 2; ++round) {
        state->setSecondTexture(stage.engine->getTextures().getTexture("mask.png"), CustomShaders::kMaskSampler);
        state->setUniform("u_status", 0);
        EXPECT_TRUE(near(stage.colorAt({75, 100}), {192, 96, 32})) << round;
        EXPECT_EQ(stage.colorAt({125, 100}), background) << round;
        state->setUniform("u_status", 1);
        EXPECT_TRUE(near(stage.colorAt({125, 100}), {192, 96, 32})) << round;
        state->setSecondTexture(stage.engine->getTextures().getTexture("clear.png"), CustomShaders::kMaskSampler);
        EXPECT_EQ(stage.colorAt({75, 100}), background) << round;
        recreateContext();
    }
}

TEST_F(CustomShadersTest, TheGlobeIsALitDiscOfThePicture) {
    ProgramState* state = showWith(CustomShaders::kGlobe);
    state->setUniform("u_size", Vec2{1, 1});
    state->setUniform("u_rect_origin", Vec2{0, 0});
    state->setUniform("u_rect_size", Vec2{1, 1});
    state->setUniform("u_radius_pow", 0.25f);
    state->setUniform("u_time", 0.3f);
    for (int round = 0; round < 2; ++round) {

        // Lit from the upper left: the centre has the diffuse light of a normal facing the viewer.
        EXPECT_TRUE(near(stage.colorAt({101, 101}), {174, 87, 29})) << round;
        const Color lowerRight = stage.colorAt({135, 65});
        const Color upperLeft = stage.colorAt({65, 135});
        EXPECT_GT(upperLeft[0], lowerRight[0]) << round;
        EXPECT_EQ(stage.colorAt({52, 52}), background) << "outside the disc, round " << round;
        EXPECT_EQ(stage.colorAt({148, 148}), background) << round;
        recreateContext();
    }
}

} // namespace
} // namespace trove
