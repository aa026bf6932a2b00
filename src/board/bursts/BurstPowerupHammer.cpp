/*
 * Holds one field that must not be null, shakes it over dust, and in onShaken swaps it for the
 * break emitter. The end is timed apart from the field, by an action on the layer.
 */
#include "board/bursts/BurstPowerupHammer.h"

#include "board/FieldSprite.h"
#include "board/bursts/BurstLooks.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/ShakeAction.h"

#include <algorithm>

namespace trove {

BurstPowerupHammer::BurstPowerupHammer(FieldSprite* fieldSprite, BoardType boardType, Node* layer,
                                       SkinManager* skinManager)
    : Burst(BurstTypePowerupHammer, layer, skinManager), sprite(fieldSprite), boardType(boardType) {
    takeOver(*sprite, 10);
}

void BurstPowerupHammer::onRun() {
    sprite->deactivateInChain(0);
    sprite->runAction(
        sequence(create<ShakeAction>(kShake, std::max(sprite->width / 15, 1.0f), std::max(sprite->height / 15, 1.0f)),
                 call([this] { onShaken(); })));
    duration = 2.3f;
    // The field is dropped after 0.8 seconds, so an action on it could not last the 3 seconds
    // until done.
    runOnLayer(sequence(delay(3), call([this] { done = true; })));
    particles = addEmitter(kHammerDustLook, *sprite, *layer, sprite->getPosition(), 9, skinManager, boardType);
}

void BurstPowerupHammer::onShaken() {
    particles->pauseEmission();
    // The emitter is built from the field's look and position, so it must come before the drop.
    breakParticles = addEmitter(kHammerBreakLook, *sprite, *layer, sprite->getPosition(), 10, skinManager, boardType);
    drop(sprite);
}

void BurstPowerupHammer::clean() {
    drop(particles);
    drop(breakParticles);
    drop(sprite);
}

} // namespace trove
