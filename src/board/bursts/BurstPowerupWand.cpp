/*
 * Runs as a chain of callbacks: onRun shakes the field, onShaken shrinks it and starts the sparks,
 * and onFinished drops it and sets done. The field must not be null, since the constructor
 * dereferences it.
 */
#include "board/bursts/BurstPowerupWand.h"

#include "board/FieldSprite.h"
#include "board/bursts/BurstLooks.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "model/Misc.h"
#include "ui/ShakeAction.h"

#include <algorithm>

namespace trove {

BurstPowerupWand::BurstPowerupWand(Node* layer, FieldSprite* fieldSprite, BoardType boardType, SkinManager* skinManager)
    : Burst(BurstTypePowerupWand, layer, skinManager), sprite(fieldSprite), boardType(boardType) {
    takeOver(*sprite);
}

void BurstPowerupWand::onRun() {
    sprite->deactivateInChain(0);
    // The random length lets several wand bursts started together fall out of step; done follows
    // 0.7 to 0.9 seconds after the start.
    const float shake = Misc::getNextFloat(0.3f, 0.5f);
    sprite->runAction(sequence(
        create<ShakeAction>(shake, std::max(0.05f * sprite->width, 1.0f), std::max(0.05f * sprite->height, 1.0f)),
        call([this] { onShaken(); })));
    duration = 3;
}

void BurstPowerupWand::onShaken() {
    sprite->stopAllActions();
    sprite->runAction(spawn(scaleTo(0.4f, 0.1f * sprite->getScaleX(), 0.1f * sprite->getScaleY()), fadeOut(0.38f)));
    particles = addEmitter(kWandSparksLook, *sprite, *layer, sprite->getPosition(), 8, skinManager, boardType);
    particles->setScale(sprite->getScaleX() * sprite->skinScale);
    // The wait runs on the emitter and matches the 0.4 second shrink, so the field is dropped once
    // it is small and faded.
    particles->runAction(sequence(delay(0.4f), call([this] { onFinished(); })));
}

void BurstPowerupWand::onFinished() {
    particles->stopAllActions();
    particles->pauseEmission();
    drop(sprite);
    done = true;
}

void BurstPowerupWand::clean() {
    drop(particles);
    drop(sprite);
}

} // namespace trove
