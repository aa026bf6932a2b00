/*
 * Runs emitters for set stretches of time and checks how many particles live, how long they have
 * left and what they draw. Births and lifetimes are random within a spread, so the limits come
 * from the extremes: the oldest particle with the shortest life and the youngest with the longest.
 * Settings come from the stock looks, from a struct or from a property list, and all of them drive
 * the same system.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(Particles, TheFlowerEmitsItsRateAndPausingLetsTheLiveOnesFinish) {
    Stage stage;
    auto* flower = create<ParticleSystem>(ParticleSettings::flower());
    flower->setPosition(240, 427);
    stage.scene().addChild(flower);
    stage.play(1);
    EXPECT_NEAR(double(flower->getParticleCount()), 62.5, 1.5);
    for (const Particle& particle : flower->getParticles()) {
        // Lives run from 3 to 5 s, and after one second no particle is older than 1 s, so at least
        // 3 - 1 = 2 s remain.
        EXPECT_GE(particle.remainingLife, 3 - 1 - 1e-3);
        EXPECT_LE(particle.remainingLife, 5);
        EXPECT_NEAR(particle.colorRate.a, 0, 1);
    }

    flower->pauseEmission();
    stage.play(2);
    const std::size_t left = flower->getParticleCount();
    EXPECT_GT(left, 0u);
    EXPECT_LT(left, 63u);
    // The last births were at 1 s and live until 6 s at most; by now 7 s have passed.
    stage.play(4);
    EXPECT_EQ(flower->getParticleCount(), 0u);
    // Spent, it leaves the scene at rest.
    stage.frame();
    EXPECT_TRUE(stage.engine->isAtRest());
}

TEST(Particles, AnEmissionOfSetLengthStopsAndTheLifeOfEachIsWithinItsSpread) {
    Stage stage;
    // 200 a second for 0.1 s gives 20, which is also the cap on live particles.
    ParticleSettings settings{.totalParticles = 20, .duration = 0.1f, .emissionRate = 200, .life = {0.6f, 0.1f}};
    auto* burst = create<ParticleSystem>(settings);
    stage.scene().addChild(burst);
    stage.play(0.2);
    EXPECT_EQ(burst->getParticleCount(), 20u);
    EXPECT_FALSE(burst->isActive());
    // Born in the first seven frames, each with 0.5 s to 0.7 s to live, whatever the draws: all live until 0.5 s
    // and all are gone by 0.8 s.
    for (const Particle& particle : burst->getParticles()) {
        EXPECT_GE(particle.remainingLife, 0.5 - 0.2 - 1e-3);
        EXPECT_LE(particle.remainingLife, 0.7 - 0.1 + 1e-3);
    }
    // This makes 0.45 s in all, short of the earliest death at 0.5 s; the next stretch ends at
    // 0.85 s, past the last.
    stage.play(0.25);
    EXPECT_EQ(burst->getParticleCount(), 20u);
    stage.play(0.4);
    EXPECT_EQ(burst->getParticleCount(), 0u);
}

TEST(Particles, ReadFromAFileOfValues) {
    Stage stage;
    stage.putAsset("effects/rain.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>totalParticles</key><integer>30</integer>
  <key>emissionRate</key><real>10</real>
  <key>gravity</key><dict><key>x</key><real>0</real><key>y</key><real>-100</real></dict>
  <key>life</key><dict><key>value</key><real>2</real><key>variance</key><real>0</real></dict>
  <key>startColor</key><dict><key>value</key><dict><key>r</key><real>0.5</real></dict></dict>
</dict></plist>)");
    auto* rain = create<ParticleSystem>("effects/rain.plist");
    stage.scene().addChild(rain);
    stage.play(1);

    EXPECT_EQ(rain->getSettings().totalParticles, 30);
    EXPECT_EQ(rain->getSettings().gravity, Vec2(0, -100));
    ASSERT_NEAR(double(rain->getParticleCount()), 10, 1);
    EXPECT_FLOAT_EQ(rain->getSettings().startColor.value.r, 0.5f);
    // The file gives only the red part of the start colour, so green keeps its default of 1.
    EXPECT_FLOAT_EQ(rain->getSettings().startColor.value.g, 1);
    EXPECT_LT(rain->getParticles()[0].position.y, -1);
}

TEST(Particles, TheStockLooksDraw) {
    Stage stage;
    auto* flower = create<ParticleSystem>(ParticleSettings::flower());
    flower->setPosition(240, 600);
    auto* galaxy = create<ParticleSystem>(ParticleSettings::galaxy());
    galaxy->setPosition(240, 250);
    stage.scene().addChild(flower);
    stage.scene().addChild(galaxy);
    stage.play(3);
    stage.saveFrame("particles");

    int lit = 0;
    const Stage::Picture picture = stage.capture();
    // Fifty samples go up the column through the galaxy's centre; more than ten must show some
    // blue.
    for (float y = 150; y < 350; y += 4)
        lit += picture.colorAt({240, y})[2] > 40;
    EXPECT_GT(lit, 10);
}

} // namespace
} // namespace trove
