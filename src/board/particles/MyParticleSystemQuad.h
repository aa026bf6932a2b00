#pragma once

#include "engine/particles/ParticleSystem.h"
#include "platform/Value.h"

#include <string_view>

namespace trove {

/// A particle emitter that can also let its live particles die out quickly and smoothly, and the classic looks
/// that the screens may start from: fire, fireworks, sun, galaxy, flower, meteor, spiral, explosion, smoke, snow and
/// rain. Every look draws the default particle, a soft white dot shared through the texture cache.
class MyParticleSystemQuad : public ParticleSystem {
public:
    /// The key under which the texture cache holds the default particle.
    static constexpr const char* kDefaultTexture = "/__firePngData";

    using ParticleSystem::ParticleSystem;

    /// From a property list of particle values; an unreadable one is logged and emits nothing.
    [[nodiscard]] static MyParticleSystemQuad* create(std::string_view file);
    [[nodiscard]] static MyParticleSystemQuad* create(const ValueMap& values);
    /// N particles and the engine's default values.
    [[nodiscard]] static MyParticleSystemQuad* createWithTotalParticles(int particles);

    /// Every particle alive now lives `lifeFactor` of its remaining time and loses its opacity `alphaDivisor`
    /// times as fast. Particles emitted later are not affected.
    void fadeOut(float lifeFactor, float alphaDivisor);

    /// The soft white dot, made once and then found in the cache.
    [[nodiscard]] static Texture* defaultTexture();
};

/// The classic looks, by name.
enum class ParticleLook { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };

/// The settings of a look for n particles (0 takes the look's own number), and where it stands on a screen of the
/// design size.
struct ParticlePreset {
    ParticleSettings settings;
    Vec2 position;
};
[[nodiscard]] ParticlePreset particlePreset(ParticleLook which, int particles = 0);

/// One classic look; its own number of particles unless given.
template <ParticleLook Look>
class MyParticle : public MyParticleSystemQuad {
public:
    [[nodiscard]] static MyParticle* create() { return createWithTotalParticles(0); }
    [[nodiscard]] static MyParticle* createWithTotalParticles(int particles) {
        const ParticlePreset preset = particlePreset(Look, particles);
        auto* system = trove::create<MyParticle>(preset.settings);
        system->setPosition(preset.position);
        system->setTexture(defaultTexture());
        return system;
    }

    explicit MyParticle(const ParticleSettings& settings) : MyParticleSystemQuad(settings) {}
};

using MyParticleFire = MyParticle<ParticleLook::Fire>;
using MyParticleFireworks = MyParticle<ParticleLook::Fireworks>;
using MyParticleSun = MyParticle<ParticleLook::Sun>;
using MyParticleGalaxy = MyParticle<ParticleLook::Galaxy>;
using MyParticleFlower = MyParticle<ParticleLook::Flower>;
using MyParticleMeteor = MyParticle<ParticleLook::Meteor>;
using MyParticleSpiral = MyParticle<ParticleLook::Spiral>;
using MyParticleExplosion = MyParticle<ParticleLook::Explosion>;
using MyParticleSmoke = MyParticle<ParticleLook::Smoke>;
using MyParticleSnow = MyParticle<ParticleLook::Snow>;
using MyParticleRain = MyParticle<ParticleLook::Rain>;

} // namespace trove
