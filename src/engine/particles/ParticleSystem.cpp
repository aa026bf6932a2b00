/*
 * Simulates and draws the particles of an emitter. While scheduled, `update` turns elapsed time
 * into births through `emit`, then ages and moves the particles, removes the dead, and takes
 * itself off the schedule when none live and emission is stopped or paused. Calls that may give it
 * work again go through `wake`. Drawing only reads the particles and makes one quad for each that
 * isn't fully transparent. The random values come from one generator that all emitters share.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace trove {
namespace {

std::minstd_rand& randomness() {
    // The fixed seed gives the same numbers in each run, as long as emitters draw them in the same
    // order.
    static std::minstd_rand generator(20240607);
    return generator;
}

float pick(Spread spread) {
    return spread.value + spread.variance * std::uniform_real_distribution<float>(-1, 1)(randomness());
}

Rgba pick(const ColorSpread& spread) {
    const auto channel = [](float value, float variance) {
        return std::clamp(pick(Spread{value, variance}), 0.0f, 1.0f);
    };
    return {channel(spread.value.r, spread.variance.r), channel(spread.value.g, spread.variance.g),
            channel(spread.value.b, spread.variance.b), channel(spread.value.a, spread.variance.a)};
}

/// A soft white dot, brightest in the middle, that every emitter starts with. Made once, kept by the texture cache.
SpriteFrame* softDot() {
    constexpr const char* kName = "engine:soft-dot";
    constexpr int kSize = 32;
    TextureCache& textures = Engine::get().getTextures();
    if (!textures.findTexture(kName)) {
        std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distance of the pixel's centre from the middle, with 1 at the edge. Pixel 15, 15
                // lies at 0.044, so its alpha is 0.956 squared times 255, or 232; a corner at 1.37
                // is clamped to 0.
                const float distance = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) / (kSize / 2.0f) - 1.0f);
                const float alpha = std::clamp(1 - distance, 0.0f, 1.0f);
                pixels[std::size_t(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * alpha * 255);
            }
        textures.addTexture(kName, Texture::fromPixels({kSize, kSize}, std::move(pixels)));
    }
    return textures.getPicture(kName);
}

ParticleSettings readFile(std::string_view file) {
    const auto text = Files::readAsset(file);
    const auto values = text ? parsePropertyList(*text) : std::nullopt;
    if (!values) {
        logError("Can't read the particle file ", file);
        ParticleSettings nothing;
        nothing.totalParticles = 0;
        return nothing;
    }
    return ParticleSettings::fromValues(*values);
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : frame(softDot()) {
    setSettings(settings);
    wake();
}

ParticleSystem::ParticleSystem(std::string_view file) : ParticleSystem(readFile(file)) {}

void ParticleSystem::setSettings(const ParticleSettings& newSettings) {
    settings = newSettings;
    // The count is cast to an unsigned size below, where a negative one would turn into a huge
    // number.
    settings.totalParticles = std::max(settings.totalParticles, 0);
    // Shrinking drops the particles at the end of the list at once. The emission state is left
    // alone: a stopped emitter stays stopped until `resetSystem`.
    if (particles.size() > std::size_t(settings.totalParticles))
        particles.resize(std::size_t(settings.totalParticles));
    particles.reserve(std::size_t(settings.totalParticles));
    wake();
}

void ParticleSystem::setTexture(Texture* texture) {
    if (!texture)
        return;
    const PixelSize size = texture->getPixelSize();
    frame = create<SpriteFrame>(texture, Rect{{0, 0}, {float(size.width), float(size.height)}}, 1);
}

void ParticleSystem::setFrame(SpriteFrame* newFrame) {
    if (newFrame)
        frame = newFrame;
}

void ParticleSystem::pauseEmission() {
    paused = true;
}

// Wakes the node because `update` may have left the schedule during the pause. A stopped emitter
// doesn't start again here, as `active` is untouched.
void ParticleSystem::resumeEmission() {
    paused = false;
    wake();
}

void ParticleSystem::resetSystem() {
    particles.clear();
    active = true;
    elapsed = 0;
    owed = 0;
    wake();
    Engine::noteChange();
}

void ParticleSystem::stopSystem() {
    active = false;
}

void ParticleSystem::wake() {
    scheduleUpdate();
}

void ParticleSystem::emit() {
    Particle particle;
    // A variance larger than the life can give zero or less. Such a particle isn't added, which
    // also keeps the divisions by life below valid.
    particle.remainingLife = std::max(0.0f, pick(settings.life));
    if (particle.remainingLife <= 0)
        return;
    const float life = particle.remainingLife;
    particle.position = {settings.positionVariance.x * std::uniform_real_distribution<float>(-1, 1)(randomness()),
                         settings.positionVariance.y * std::uniform_real_distribution<float>(-1, 1)(randomness())};
    const float angle = glm::radians(pick(settings.angle));
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(settings.speed);
    particle.radialAcceleration = pick(settings.radialAcceleration);
    particle.tangentialAcceleration = pick(settings.tangentialAcceleration);
    particle.color = pick(settings.startColor);
    const Rgba end = pick(settings.endColor);
    // Rates are spread over the particle's own life, so it nears its end colour as it dies: red
    // going from 0.5 to 0 over 4 seconds changes by -0.125 a second.
    particle.colorRate = {(end.r - particle.color.r) / life, (end.g - particle.color.g) / life,
                          (end.b - particle.color.b) / life, (end.a - particle.color.a) / life};
    particle.size = std::max(0.0f, pick(settings.startSize));
    // The constant is a mark, not a size: with it the rate stays 0 and the size holds.
    if (settings.endSize.value != ParticleSettings::kKeepSize)
        particle.sizeRate = (std::max(0.0f, pick(settings.endSize)) - particle.size) / life;
    particle.rotation = pick(settings.startSpin);
    particle.rotationRate = (pick(settings.endSpin) - particle.rotation) / life;
    particles.push_back(particle);
}

void ParticleSystem::update(float seconds) {
    const bool wereAlive = !particles.empty();
    if (active && !paused) {
        const float rate = settings.emissionRate > 0 ? settings.emissionRate
                           : settings.life.value > 0 ? float(settings.totalParticles) / settings.life.value
                                                     : 0;
        // Fractions of a particle carry over between frames: 62.5 a second over 1/60 second gives
        // 1.04, so one is born and 0.04 stays owed.
        owed += rate * seconds;
        while (owed >= 1 && particles.size() < std::size_t(settings.totalParticles)) {
            emit();
            // Paid even when `emit` adds nothing, or lives drawn as zero could keep the loop
            // running.
            owed -= 1;
        }
        // At the cap, births that can't happen are dropped down to one; otherwise a long full
        // spell would end in a burst.
        if (particles.size() >= std::size_t(settings.totalParticles))
            owed = std::min(owed, 1.0f);
        elapsed += seconds;
        if (settings.duration != ParticleSettings::kEndless && elapsed >= settings.duration)
            active = false;
    }
    for (Particle& particle : particles) {
        particle.remainingLife -= seconds;
        // At the emitter itself there is no outward direction, and normalizing a zero vector would
        // give NaN.
        const Vec2 radial = particle.position != Vec2(0, 0) ? glm::normalize(particle.position) : Vec2(0, 0);
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2(-radial.y, radial.x) * particle.tangentialAcceleration;
        particle.velocity += (radial * particle.radialAcceleration + tangential + settings.gravity) * seconds;
        particle.position += particle.velocity * seconds;
        particle.color = {
            particle.color.r + particle.colorRate.r * seconds, particle.color.g + particle.colorRate.g * seconds,
            particle.color.b + particle.colorRate.b * seconds, particle.color.a + particle.colorRate.a * seconds};
        particle.size = std::max(0.0f, particle.size + particle.sizeRate * seconds);
        particle.rotation += particle.rotationRate * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
    // Includes the frame in which the last particle dies, since the picture changes then too.
    if (wereAlive || !particles.empty())
        Engine::noteChange();
    // Spent: nothing alive and nothing more to come. It sleeps until resumed or reset.
    if (particles.empty() && (!active || paused))
        unscheduleUpdate();
}

void ParticleSystem::draw(const DrawContext& context) {
    if (particles.empty() || !frame)
        return;
    const Rect& pixels = frame->getPixelRect();
    const DrawState state{frame->getTexture(), nullptr, settings.additive ? BlendMode::Additive : BlendMode::Normal};
    for (const Particle& particle : particles) {
        DrawContext own = context;
        const auto channel = [](float value, std::uint8_t node) {
            return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * float(node));
        };
        own.color = {channel(particle.color.r, context.color.r), channel(particle.color.g, context.color.g),
                     channel(particle.color.b, context.color.b)};
        own.opacity = context.opacity * std::clamp(particle.color.a, 0.0f, 1.0f);
        if (own.opacity <= 0)
            continue;
        const float half = particle.size / 2;
        glm::mat3 place = glm::translate(context.transform, particle.position);
        // Spins run clockwise while glm turns counterclockwise, hence the minus sign.
        if (particle.rotation != 0)
            place = glm::rotate(place, glm::radians(-particle.rotation));
        own.transform = place;
        Vertex corners[4];
        // The quad is centred on the origin, so the rotation turns it about its own middle.
        makeQuad(own, {{-half, -half}, {particle.size, particle.size}}, pixels, frame->getTexture(), corners);
        context.renderer.addQuad(state, corners);
    }
}

} // namespace trove
