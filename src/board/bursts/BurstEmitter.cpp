/*
 * Swaps a field sprite for a paused emitter at construction; the run lets it emit and starts a
 * layer timer that pauses it again and marks the burst done.
 */
#include "board/bursts/BurstEmitter.h"

#include "board/FieldSprite.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

namespace trove {

BurstEmitter::BurstEmitter(BurstType type, const BurstLook& look, float scale, FieldSprite* sprite, BoardType boardType,
                           Node* layer, SkinManager* skinManager)
    : Burst(type, layer, skinManager) {
    // The look's sizes and place are read from the sprite, so this must come before its removal,
    // which may free it.
    particles = addEmitter(look, *sprite, *layer, positionInLayer(*sprite), 10, skinManager, boardType);
    particles->setScale(scale);
    particles->pauseEmission();
    sprite->removeFromParent();
}

void BurstEmitter::onRun() {
    particles->resumeEmission();
    runOnLayer(sequence(delay(kDuration), call([this] {
                            particles->pauseEmission();
                            done = true;
                        })));
    duration = kDuration;
}

void BurstEmitter::clean() {
    drop(particles);
}

} // namespace trove
