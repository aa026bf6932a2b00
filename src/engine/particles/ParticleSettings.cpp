/*
 * Builds the settings of an emitter, either from a value map or as one of two ready looks.
 * `fromValues` starts from the defaults and lets the `read` overloads overwrite them field by
 * field, with the field's present value as the fallback. The two looks start from `stock` and
 * replace what sets them apart.
 */
#include "engine/particles/ParticleSettings.h"

namespace trove {
namespace {

void read(const ValueMap& values, const char* key, float& into) {
    into = lookUp(values, key).asFloat(into);
}

// The two parts fall back separately: a map with only a "value" of 5 turns 1 ± 0.5 into 5 ± 0.5.
void read(const ValueMap& values, const char* key, Spread& into) {
    const ValueMap& spread = lookUp(values, key).asMap();
    into = {lookUp(spread, "value").asFloat(into.value), lookUp(spread, "variance").asFloat(into.variance)};
}

void read(const ValueMap& values, const char* key, Vec2& into) {
    const ValueMap& point = lookUp(values, key).asMap();
    into = {lookUp(point, "x").asFloat(into.x), lookUp(point, "y").asFloat(into.y)};
}

void read(const ValueMap& values, const char* key, Rgba& into) {
    const ValueMap& color = lookUp(values, key).asMap();
    into = {lookUp(color, "r").asFloat(into.r), lookUp(color, "g").asFloat(into.g), lookUp(color, "b").asFloat(into.b),
            lookUp(color, "a").asFloat(into.a)};
}

void read(const ValueMap& values, const char* key, ColorSpread& into) {
    const ValueMap& spread = lookUp(values, key).asMap();
    read(spread, "value", into.value);
    read(spread, "variance", into.variance);
}

/// What the stock looks share: endless, from the middle, the whole number alive over one life.
ParticleSettings stock(int particles, float life) {
    ParticleSettings settings;
    settings.totalParticles = particles;
    // The variance is a fixed second, so a life of 4 gives 3 to 5 seconds.
    settings.life = {life, 1};
    // Births balance deaths: 250 particles over 4 seconds make 62.5 a second.
    settings.emissionRate = float(particles) / life;
    // 90 ± 360 spans two whole turns, from -270 to 450, so no direction is favoured.
    settings.angle = {90, 360};
    // Black adds nothing to the picture under additive blending, so particles fade out through
    // their colour, though they end opaque.
    settings.endColor = {{0, 0, 0, 1}, {0, 0, 0, 0}};
    settings.additive = true;
    return settings;
}

} // namespace

ParticleSettings ParticleSettings::fromValues(const ValueMap& values) {
    ParticleSettings settings;
    settings.totalParticles = lookUp(values, "totalParticles").asInt(settings.totalParticles);
    read(values, "duration", settings.duration);
    read(values, "emissionRate", settings.emissionRate);
    read(values, "gravity", settings.gravity);
    read(values, "speed", settings.speed);
    read(values, "radialAcceleration", settings.radialAcceleration);
    read(values, "tangentialAcceleration", settings.tangentialAcceleration);
    read(values, "angle", settings.angle);
    read(values, "positionVariance", settings.positionVariance);
    read(values, "life", settings.life);
    read(values, "startSize", settings.startSize);
    read(values, "endSize", settings.endSize);
    read(values, "startSpin", settings.startSpin);
    read(values, "endSpin", settings.endSpin);
    read(values, "startColor", settings.startColor);
    read(values, "endColor", settings.endColor);
    settings.additive = lookUp(values, "additive").asBool(settings.additive);
    return settings;
}

ParticleSettings ParticleSettings::flower(int particles) {
    ParticleSettings settings = stock(particles, 4);
    settings.speed = {80, 10};
    settings.radialAcceleration = {-60, 0};
    settings.tangentialAcceleration = {15, 0};
    settings.startSize = {30, 10};
    // Red, green and blue are drawn separately from 0 to 1, which gives the many colours; alpha is
    // drawn from 0.5 to 1.5 and cut to 1.
    settings.startColor = {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}};
    return settings;
}

ParticleSettings ParticleSettings::galaxy(int particles) {
    ParticleSettings settings = stock(particles, 4);
    settings.speed = {60, 10};
    settings.radialAcceleration = {-80, 0};
    // A sideways pull as strong as the inward one bends the paths into a swirl.
    settings.tangentialAcceleration = {80, 0};
    settings.startSize = {37, 10};
    settings.startColor = {{0.12f, 0.25f, 0.76f, 1}, {0, 0, 0, 0}};
    return settings;
}

} // namespace trove
