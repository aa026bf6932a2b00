/*
 * Checks the particle presets against fixed numbers, then runs two live systems to see that they
 * share a texture and that fading shortens the particles already in flight.
 */
#include "board/particles/MyParticleSystemQuad.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(ParticlePresets, TakeTheirNumbersFromTheTable) {
    const ParticlePreset flower = particlePreset(ParticleLook::Flower);
    EXPECT_EQ(flower.settings.totalParticles, 250);
    // The rate is the particle count over the mean life: 250 / 4 = 62.5 a second.
    EXPECT_FLOAT_EQ(flower.settings.emissionRate, 62.5f);
    EXPECT_FLOAT_EQ(flower.settings.life.value, 4);
    EXPECT_FLOAT_EQ(flower.settings.life.variance, 1);
    EXPECT_EQ(flower.position, (Vec2{240, 427}));
    // The explosion emits all of its particles within its tenth of a second.
    const ParticlePreset explosion = particlePreset(ParticleLook::Explosion, 70);
    EXPECT_FLOAT_EQ(explosion.settings.emissionRate * explosion.settings.duration, 70);
    EXPECT_FLOAT_EQ(particlePreset(ParticleLook::Snow).settings.emissionRate, 10);
}

TEST(ParticlePresets, ShareOneDefaultDotAndFadeOutWhatIsAlive) {
    Stage stage;
    auto* flower = MyParticleFlower::create();
    auto* galaxy = MyParticleGalaxy::create();
    stage.scene().addChild(flower);
    stage.scene().addChild(galaxy);
    EXPECT_EQ(stage.engine->getTextures().findTexture(MyParticleSystemQuad::kDefaultTexture),
              MyParticleSystemQuad::defaultTexture());
    flower->fadeOut(1, 1); // nothing alive yet: nothing to change
    stage.play(1);
    ASSERT_GT(flower->getParticleCount(), 0u);
    // A copy, because fadeOut() changes the living particles in place.
    const Particle before = flower->getParticles()[0];
    flower->fadeOut(0.2f, 0.2f);
    const Particle after = flower->getParticles()[0];
    EXPECT_FLOAT_EQ(after.remainingLife, 0.2f * before.remainingLife);
    // Life is multiplied by the factor and the alpha rate divided by it, so their product, the
    // total change of alpha, stays the same: 3 s at -0.25 becomes 0.6 s at -1.25, and both give
    // -0.75.
    EXPECT_FLOAT_EQ(after.colorRate.a, before.colorRate.a / 0.2f);
}

} // namespace
} // namespace trove
