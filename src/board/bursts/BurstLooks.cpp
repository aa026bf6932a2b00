/*
 * Turns a look, whose values may be relative to a field, into absolute particle settings and
 * places an emitter with them on a layer. The sprite is only read while the settings and picture
 * are worked out, so the emitter does not depend on it afterwards.
 */
#include "board/bursts/BurstLooks.h"

#include "app/services/SkinManager.h"
#include "board/FieldSprite.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace trove {

namespace {

// The screen's content scale factor: one design unit is one content unit.
constexpr float kContentScale = 1;

// Factor that turns a look's value into absolute units; plain values get 1 and pass through
// unchanged.
float unitOf(LookUnit unit, const FieldSprite& sprite) {
    switch (unit) {
    case LookUnit::Width:
        return sprite.width;
    case LookUnit::FieldScale:
        return sprite.baseScaleX * sprite.skinScale / kContentScale;
    case LookUnit::One:
        break;
    }
    return 1;
}

// Value and variance share one unit: {0.5, 0.1} in widths of an 80-wide sprite becomes 40 with a
// variance of 8.
Spread scaled(const ScaledSpread& spread, const FieldSprite& sprite) {
    const float unit = unitOf(spread.unit, sprite);
    return {spread.value * unit, spread.variance * unit};
}

} // namespace

ParticleSettings settingsFor(const BurstLook& look, const FieldSprite& sprite) {
    ParticleSettings settings;
    settings.totalParticles = look.particles;
    settings.duration = look.duration;
    settings.emissionRate = look.rate;
    // A gravity of -3000 in field scale becomes -1500 for a base scale of 0.5 and a skin scale of
    // 1, so small fields throw their pieces proportionally less far.
    settings.gravity = look.gravity * unitOf(look.gravityUnit, sprite);
    settings.speed = scaled(look.speed, sprite);
    settings.radialAcceleration = look.radialAcceleration;
    settings.tangentialAcceleration = look.tangentialAcceleration;
    settings.angle = look.angle;
    settings.life = look.life;
    settings.startSpin = look.startSpin;
    settings.endSpin = look.endSpin;
    settings.startColor = look.startColor;
    settings.endColor = look.endColor;
    settings.startSize = scaled(look.startSize, sprite);
    settings.endSize = scaled(look.endSize, sprite);
    // Handled apart from the other values because width units here mean the width for x but the
    // height for y; with any other unit the variance is taken as it stands.
    settings.positionVariance =
        look.positionVarianceUnit == LookUnit::Width
            ? Vec2{look.positionVariance.x * sprite.width, look.positionVariance.y * sprite.height}
            : look.positionVariance;
    settings.additive = look.additive;
    return settings;
}

ParticleSystem* addEmitter(const BurstLook& look, const FieldSprite& sprite, Node& layer, Vec2 position, int z,
                           const SkinManager* skins, BoardType boardType) {
    auto* system = create<ParticleSystem>(settingsFor(look, sprite));
    TextureCache& textures = Engine::get().getTextures();
    // A named texture wins over the skin. With neither a texture nor a skin manager, no picture is
    // set on the emitter.
    if (look.texture)
        system->setTexture(textures.getTexture(look.texture));
    else if (skins)
        system->setFrame(textures.getFrameOrPicture(skins->getSkinField(sprite.fieldType, boardType)));
    system->setPosition(position);
    layer.addChild(system, z);
    return system;
}

} // namespace trove
