/*
 * Turns a table of particle looks into emitter settings, makes emitters from files, values or a
 * particle count, and draws the shared dot texture. particlePreset picks a row by the look's enum
 * value and works out its rate and position; the MyParticle template then builds the emitter,
 * places it and gives it defaultTexture. fadeOut works apart from this, on particles already
 * alive.
 */
#include "board/particles/MyParticleSystemQuad.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace trove {

namespace {

/// One look, as the table below writes it. The position is a share of the design size plus an offset; the rate is
/// the particles over `rateLife` seconds, or `fixedRate` when that is 0.
struct Look {
    // Used when the caller gives no positive number of its own.
    int particles;
    float duration;
    Vec2 gravity;
    Spread speed;
    Spread radial;
    Spread tangential;
    Spread angle;
    // Fire has share {0.5, 0} and offset {0, 60}, which on 480 x 854 gives (240, 60). Snow has
    // {0.5, 1} and {0, 10}, which gives (240, 864), just above the top edge.
    Vec2 share;
    Vec2 offset;
    Vec2 positionVariance;
    Spread life;
    Spread startSize;
    // Fire emits 250 / 3, about 83 particles a second. The explosion emits 700 / 0.1 = 7000 a
    // second, but for only 0.1 seconds, so about 700 in all.
    float rateLife;
    float fixedRate;
    ColorSpread startColor;
    ColorSpread endColor;
    bool additive;
};

constexpr float kEndless = ParticleSettings::kEndless;

// clang-format off
constexpr Look kLooks[] = {
    // fire
    {250, kEndless, {0, 0}, {60, 20}, {0, 0}, {0, 0}, {90, 10}, {0.5f, 0}, {0, 60}, {40, 20}, {3, 0.25f}, {54, 10}, 3, 0,
     {{0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, true},
    // fireworks
    {1500, kEndless, {0, -90}, {180, 50}, {0, 0}, {0, 0}, {90, 20}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {3.5f, 1}, {8, 2}, 3.5f, 0,
     {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.1f}}, {{0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}}, false},
    // sun
    {350, kEndless, {0, 0}, {20, 5}, {0, 0}, {0, 0}, {90, 360}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 0.5f}, {30, 10}, 1, 0,
     {{0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, true},
    // galaxy
    {200, kEndless, {0, 0}, {60, 10}, {-80, 0}, {80, 0}, {90, 360}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {4, 1}, {37, 10}, 4, 0,
     {{0.12f, 0.25f, 0.76f, 1}, {0, 0, 0, 0}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, true},
    // flower
    {250, kEndless, {0, 0}, {80, 10}, {-60, 0}, {15, 0}, {90, 360}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {4, 1}, {30, 10}, 4, 0,
     {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, true},
    // meteor
    {150, kEndless, {-200, 200}, {15, 5}, {0, 0}, {0, 0}, {90, 360}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {2, 1}, {60, 10}, 2, 0,
     {{0.2f, 0.4f, 0.7f, 1}, {0, 0, 0.2f, 0.1f}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, true},
    // spiral
    {500, kEndless, {0, 0}, {150, 0}, {-380, 0}, {45, 0}, {90, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {12, 0}, {20, 0}, 12, 0,
     {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}}, {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}}, false},
    // explosion
    {700, 0.1f, {0, 0}, {70, 40}, {0, 0}, {0, 0}, {90, 360}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {5, 2}, {15, 10}, 0.1f, 0,
     {{0.7f, 0.1f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 0}}, {{0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}}, false},
    // smoke
    {200, kEndless, {0, 0}, {25, 10}, {0, 0}, {0, 0}, {90, 5}, {0.5f, 0}, {0, 0}, {20, 0}, {4, 1}, {60, 10}, 4, 0,
     {{0.8f, 0.8f, 0.8f, 1}, {0.02f, 0.02f, 0.02f, 0}}, {{0, 0, 0, 1}, {0, 0, 0, 0}}, false},
    // snow
    {700, kEndless, {0, -1}, {5, 1}, {0, 1}, {0, 1}, {-90, 5}, {0.5f, 1}, {0, 10}, {240, 0}, {45, 15}, {10, 5}, 0, 10,
     {{1, 1, 1, 1}, {0, 0, 0, 0}}, {{1, 1, 1, 0}, {0, 0, 0, 0}}, false},
    // rain
    {1000, kEndless, {10, -10}, {130, 30}, {0, 1}, {0, 1}, {-90, 5}, {0.5f, 1}, {0, 0}, {240, 0}, {4.5f, 0}, {4, 2}, 0, 20,
     {{0.7f, 0.8f, 1, 1}, {0, 0, 0, 0}}, {{0.7f, 0.8f, 1, 0.5f}, {0, 0, 0, 0}}, false},
};
// clang-format on

// The design size of the screen that the looks are placed on.
constexpr Size kDesign{480, 854};

} // namespace

ParticlePreset particlePreset(ParticleLook which, int particles) {
    // The enum value is the row number, so the rows of kLooks must stay in the order of
    // ParticleLook; a new look needs both, at the same place.
    const Look& look = kLooks[static_cast<int>(which)];
    const int n = particles > 0 ? particles : look.particles;
    ParticleSettings settings;
    settings.totalParticles = n;
    settings.duration = look.duration;
    settings.gravity = look.gravity;
    settings.speed = look.speed;
    settings.radialAcceleration = look.radial;
    settings.tangentialAcceleration = look.tangential;
    settings.angle = look.angle;
    settings.positionVariance = look.positionVariance;
    settings.life = look.life;
    settings.startSize = look.startSize;
    // No look has an end size of its own: the marker stands in for a size, with no spread.
    settings.endSize = {ParticleSettings::kKeepSize, 0};
    // A rate taken from rateLife follows the caller's number: fire with 125 particles emits about
    // 42 a second. Snow and rain have rateLife 0 and keep 10 and 20 a second whatever n is, which
    // also avoids a division by zero.
    settings.emissionRate = look.rateLife > 0 ? static_cast<float>(n) / look.rateLife : look.fixedRate;
    settings.startColor = look.startColor;
    settings.endColor = look.endColor;
    settings.additive = look.additive;
    return {settings, {look.share.x * kDesign.width + look.offset.x, look.share.y * kDesign.height + look.offset.y}};
}

MyParticleSystemQuad* MyParticleSystemQuad::create(std::string_view file) {
    // The namespace has to be written out, because inside the class a plain `create` finds the
    // static members and not the free template.
    return trove::create<MyParticleSystemQuad>(file);
}

MyParticleSystemQuad* MyParticleSystemQuad::create(const ValueMap& values) {
    return trove::create<MyParticleSystemQuad>(ParticleSettings::fromValues(values));
}

MyParticleSystemQuad* MyParticleSystemQuad::createWithTotalParticles(int particles) {
    ParticleSettings settings;
    settings.totalParticles = particles;
    return trove::create<MyParticleSystemQuad>(settings);
}

// Equal arguments keep the opacity a particle ends with. One with 2 seconds left that loses 0.5 a
// second would lose 1 in all; with 0.25 for both it has 0.5 seconds left and loses 2 a second,
// again 1. The divisor must not be 0, and a second call multiplies the effect.
void MyParticleSystemQuad::fadeOut(float lifeFactor, float alphaDivisor) {
    for (Particle& particle : getParticles()) {
        particle.remainingLife *= lifeFactor;
        // Only alpha is sped up; red, green and blue keep their rates over the shortened life.
        particle.colorRate.a /= alphaDivisor;
    }
}

Texture* MyParticleSystemQuad::defaultTexture() {
    TextureCache& textures = Engine::get().getTextures();
    if (Texture* cached = textures.findTexture(kDefaultTexture))
        return cached;
    // 32 x 32 white pixels whose alpha falls off in a straight line from the middle to nothing 15 pixels out.
    constexpr int kSide = 32;
    // Everything starts at 255, so the loop has only the alpha byte, the fourth of each pixel, to
    // write.
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Measured from the pixel's centre to the middle at 16. The four middle pixels are
            // 0.71 away and get alpha 243; the outermost ones are at least 15.5 away, where the
            // clamp turns a negative value into 0 before the cast to a byte.
            const float distance = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f);
            pixels[(y * kSide + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255 * std::clamp(1 - distance / 15, 0.0f, 1.0f)));
        }
    Ptr<Texture> dot = Texture::fromPixels({kSide, kSide}, std::move(pixels));
    if (!dot)
        return nullptr;
    // The local Ptr ends with this method, so the raw pointer returned relies on the cache's entry
    // to keep the texture alive. A failed creation returns earlier and stores nothing, so the next
    // call tries again.
    textures.addTexture(kDefaultTexture, dot);
    return dot.get();
}

} // namespace trove
