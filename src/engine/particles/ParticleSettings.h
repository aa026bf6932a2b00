#pragma once

#include "engine/base/Geometry.h"
#include "platform/Value.h"

namespace trove {

/// A value v ± d: each particle draws its own, evenly from v − d to v + d.
struct Spread {
    float value = 0;
    float variance = 0;
};

struct ColorSpread {
    Rgba value{1, 1, 1, 1};
    Rgba variance{0, 0, 0, 0};
};

/// Everything an emitter in gravity mode is set up with. Angles are in degrees, counterclockwise from the right for
/// the direction of flight; spins clockwise. Sizes in design units.
struct ParticleSettings {
    static constexpr float kEndless = -1;
    static constexpr float kKeepSize = -1;

    int totalParticles = 100;
    float duration = kEndless;
    /// Particles a second; 0 takes the total over a life.
    float emissionRate = 0;
    Vec2 gravity{0, 0};
    Spread speed;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    Spread angle;
    Vec2 positionVariance{0, 0};
    Spread life{1, 0};
    Spread startSize{10, 0};
    Spread endSize{kKeepSize, 0};
    Spread startSpin;
    Spread endSpin;
    ColorSpread startColor;
    ColorSpread endColor;
    bool additive = false;

    /// Settings from a value map with keys named as the fields; a spread is a map of "value" and "variance", a colour
    /// one of "r", "g", "b", "a", and a point one of "x" and "y". What is missing keeps its default.
    [[nodiscard]] static ParticleSettings fromValues(const ValueMap& values);

    /// The engine's two stock looks, with n particles: flowers of every colour, and a blue swirl.
    [[nodiscard]] static ParticleSettings flower(int particles = 250);
    [[nodiscard]] static ParticleSettings galaxy(int particles = 200);
};

} // namespace trove
