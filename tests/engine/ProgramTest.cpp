/*
 * Draws sprites with a custom fragment program and compares the resulting pixels with the blend
 * worked out by hand. A program is registered by name, a program state refers to that name and
 * carries uniforms and a second texture, and a sprite draws through the state. Also covered are a
 * program that fails to build and a renderer that is made anew.
 */
#include "engine/render/ProgramState.h"
#include "engine/scene/Sprite.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using Color = std::array<int, 3>;

// Blends the sprite's picture with the second one by u_amount, then scales red and green by
// u_gain; blue and alpha pass unscaled.
constexpr const char* kMix = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_maskTexture;
uniform float u_amount;
uniform vec2 u_gain;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 own = texture2D(u_texture, v_texCoord);
    vec4 other = texture2D(u_maskTexture, v_texCoord);
    gl_FragColor = mix(own, other, u_amount) * v_color * vec4(u_gain, 1.0, 1.0);
}
)";

TEST(Programs, ASpriteDrawsWithItsProgramStatesUniformsAndSecondTexture) {
    Stage stage;
    stage.putPicture("red.png", {40, 40}, 0xff0000ff);
    stage.putPicture("blue.png", {40, 40}, 0x0000ffff);
    ASSERT_TRUE(stage.engine->getPrograms().add("mix", kMix));
    auto* sprite = create<Sprite>("red.png");
    sprite->setPosition(50, 50);
    stage.scene().addChild(sprite);
    ProgramState* state = stage.engine->getPrograms().getSharedState("mix");
    // Asking again for the shared state gives the same object, so uniforms set on it reach each
    // sprite that uses it.
    EXPECT_EQ(stage.engine->getPrograms().getSharedState("mix"), state);
    state->setSecondTexture(stage.engine->getTextures().getTexture("blue.png"), "u_maskTexture");
    state->setUniform("u_amount", 0.25f);
    state->setUniform("u_gain", Vec2(1, 1));
    sprite->setProgramState(state);

    // A quarter of the way from red to blue: 255 * 0.75 = 191 and 255 * 0.25 = 64.
    EXPECT_EQ(stage.colorAt({50, 50}), (Color{191, 0, 64}));
    // The state is changed after the sprite took it, and the next reading must already show the
    // new value.
    state->setUniform("u_amount", 1);
    EXPECT_EQ(stage.colorAt({50, 50}), (Color{0, 0, 255}));
    state->setUniform("u_amount", 0);
    state->setUniform("u_gain", Vec2(0.5f, 1));
    EXPECT_NEAR(stage.colorAt({50, 50})[0], 128, 1);
}

TEST(Programs, AProgramThatDoesNotBuildIsLoggedAndSpritesDrawAsStandard) {
    Stage stage;
    EXPECT_FALSE(stage.engine->getPrograms().add("broken", "void main() { nonsense; }"));
    stage.putPicture("red.png", {40, 40}, 0xff0000ff);
    auto* sprite = create<Sprite>("red.png");
    sprite->setPosition(50, 50);
    // The state names a program that was never added, so the sprite must fall back to the standard
    // one and show plain red.
    sprite->setProgramState(create<ProgramState>("broken"));
    stage.scene().addChild(sprite);

    EXPECT_EQ(stage.colorAt({50, 50}), (Color{255, 0, 0}));
    EXPECT_FALSE(stage.errors.empty());
}

TEST(Programs, AfterANewContextEverythingDrawsAgainAndTheEventTellsSo) {
    Stage stage;
    stage.putPicture("red.png", {40, 40}, 0xff0000ff);
    ASSERT_TRUE(stage.engine->getPrograms().add("mix", kMix));
    auto* plain = create<Sprite>("red.png");
    plain->setPosition(50, 50);
    auto* mixed = create<Sprite>("red.png");
    mixed->setPosition(150, 50);
    auto* state = create<ProgramState>("mix");
    // Both pictures are the same red, so the mixed sprite is pure red only if its second texture
    // and its uniforms survive the new context; a lost gain or texture would darken it.
    state->setSecondTexture(stage.engine->getTextures().getTexture("red.png"), "u_maskTexture");
    state->setUniform("u_amount", 0.5f);
    state->setUniform("u_gain", Vec2(1, 1));
    mixed->setProgramState(state);
    stage.scene().addChild(plain);
    stage.scene().addChild(mixed);
    stage.frame();
    int heard = 0;
    stage.engine->getEvents().addCustom(Engine::kRendererRecreated, [&](CustomEvent&) { ++heard; });

    ASSERT_TRUE(stage.engine->recreateRenderer());
    stage.frame();

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage.colorAt({50, 50}), (Color{255, 0, 0}));
    EXPECT_EQ(stage.colorAt({150, 50}), (Color{255, 0, 0}));
}

} // namespace
} // namespace trove
