#pragma once

#include "engine/particles/ParticleSettings.h"

namespace trove {

class FieldSprite;
class Node;
class ParticleSystem;
class SkinManager;
enum BoardType : int;

/// What a value of a burst's particles is measured in: plain units, the field sprite's width (or, for a position
/// variance, its width and height), or the field's scale b·k/c (its base scale times its skin scale over the content
/// scale factor).
enum class LookUnit { One, Width, FieldScale };

struct ScaledSpread {
    float value = 0;
    float variance = 0;
    LookUnit unit = LookUnit::One;
};

/// The particles of one burst effect, with sizes and speeds relative to the field they burst from. Null for the
/// texture means the field's own picture.
struct BurstLook {
    int particles = 0;
    float duration = 0;
    float rate = 0;
    Vec2 gravity{0, 0};
    LookUnit gravityUnit = LookUnit::One;
    ScaledSpread speed;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    Spread angle{0, 360};
    Spread life;
    Spread startSpin{0, 360};
    Spread endSpin{0, 360};
    ColorSpread startColor{{1, 1, 1, 1}, {0, 0, 0, 0}};
    ColorSpread endColor{{1, 1, 1, 0}, {0, 0, 0, 0}};
    ScaledSpread startSize;
    ScaledSpread endSize;
    Vec2 positionVariance{0, 0};
    LookUnit positionVarianceUnit = LookUnit::One;
    bool additive = false;
    const char* texture = nullptr;
};

constexpr LookUnit kW = LookUnit::Width;
constexpr LookUnit kBk = LookUnit::FieldScale;

// clang-format off
constexpr BurstLook kFieldBreakLook{.particles = 20, .duration = 0.1f, .rate = 50, .gravity = {0, -3000}, .gravityUnit = kBk,
    .speed = {1000, 300, kBk}, .radialAcceleration = {200, 0}, .tangentialAcceleration = {90, 0}, .life = {0.6f, 0.1f},
    .startSize = {0.5f, 0.1f, kW}, .endSize = {0.3f, 0.1f, kW}};
constexpr BurstLook kPoofLook{.particles = 100, .duration = 0.101f, .rate = 300, .gravity = {1.15f, 1.58f},
    .speed = {2000, 100, kBk}, .life = {0.55f, 0}, .startSize = {0.5f, 0.1f, kW}, .endSize = {0.1f, 0.05f, kW},
    .additive = true, .texture = "particle.png"};
constexpr BurstLook kHammerDustLook{.particles = 200, .duration = 1, .rate = 50, .gravity = {1.15f, 1.58f},
    .speed = {200, 1}, .life = {0.5f, 0.2f}, .startSize = {50, 10}, .endSize = {10, 2}, .additive = true,
    .texture = "gameplay_particle.png"};
constexpr BurstLook kHammerBreakLook{.particles = 100, .duration = 0.1f, .rate = 200, .gravity = {0, -3000},
    .gravityUnit = kBk, .speed = {1000, 300, kBk}, .radialAcceleration = {200, 0}, .tangentialAcceleration = {90, 0},
    .life = {0.6f, 0.1f}, .startSize = {0.5f, 0.1f, kW}, .endSize = {0.3f, 0.1f, kW}};
// The stock swirl, changed: it never stops emitting by itself.
constexpr BurstLook kWandSparksLook{.particles = 50, .duration = ParticleSettings::kEndless, .rate = 50,
    .speed = {60, 10}, .radialAcceleration = {60, 10}, .tangentialAcceleration = {120, 10}, .angle = {90, 360},
    .life = {2, 0.1f}, .startSpin = {50, 0}, .endSpin = {100, 0}, .startColor = {{1, 1, 1, 0}, {0, 0, 0, 0}},
    .endColor = {{1, 1, 1, 1}, {0, 0, 0, 0}}, .startSize = {100, 0}, .endSize = {10, 0}, .additive = true,
    .texture = "gameplay_particle.png"};
constexpr BurstLook kBombGlowLook{.particles = 200, .duration = 3.101f, .rate = 100, .gravity = {1.15f, 1.58f},
    .speed = {300, 1}, .life = {0.5f, 0.2f}, .startSize = {0.5f, 0.1f, kW}, .endSize = {0.1f, 0.05f, kW},
    .positionVariance = {0.2f, 0.2f}, .positionVarianceUnit = kW, .additive = true, .texture = "gameplay_particle.png"};
constexpr BurstLook kBombExplosionLook{.particles = 150, .duration = 0.101f, .rate = 150, .gravity = {1.15f, 1.58f},
    .speed = {1000, 1}, .life = {0.55f, 0}, .startColor = {{1, 0, 0, 1}, {0, 0, 0, 0}},
    .endColor = {{1, 1, 0, 0}, {0.2f, 0.2f, 0.2f, 0}}, .startSize = {0.5f, 0.1f, kW}, .endSize = {0.3f, 0.1f, kW},
    .additive = true, .texture = "gameplay_particle.png"};
// clang-format on

/// The settings of a look for particles that burst from the sprite.
[[nodiscard]] ParticleSettings settingsFor(const BurstLook& look, const FieldSprite& sprite);

/// Makes the look's emitter at a point of the layer and adds it there. The field's own picture comes from the skin
/// manager for the sprite's kind and the board type.
ParticleSystem* addEmitter(const BurstLook& look, const FieldSprite& sprite, Node& layer, Vec2 position, int z,
                           const SkinManager* skins, BoardType boardType);

} // namespace trove
