/*
 * Plays the bomb in two stages driven by one timer on the layer. Fields are collected first
 * through addField; onRun then shakes them over glow emitters, and after kShake explode throws
 * them outward and starts the flash. A second timer sets done at 2.5 seconds, whatever explode
 * did. The sprites and emitters stay held until clean.
 */
#include "board/bursts/BurstPowerupBomb.h"

#include "board/FieldSprite.h"
#include "board/bursts/BurstLooks.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "model/Misc.h"
#include "ui/ShakeAction.h"

#include <algorithm>

namespace trove {

namespace {

/// How far a bombed field flies along one axis, away from the centre: a fifth to two fifths of the screen, or a
/// tenth to either side when it stands level with the centre.
float flight(float position, float centre, float screen) {
    // With a centre at 300 on a screen of 1000, a field at 100 moves by -200 to -400. The centre
    // field equals the centre on both axes, so it moves by 100 on each, with random signs.
    if (position < centre)
        return -Misc::getNextFloat(0.2f, 0.4f) * screen;
    if (position > centre)
        return Misc::getNextFloat(0.2f, 0.4f) * screen;
    return Misc::getNextFloatSign() * 0.1f * screen;
}

} // namespace

BurstPowerupBomb::BurstPowerupBomb(Node* layer, Node* boardNode, SkinManager* skinManager, BoardType boardType)
    : Burst(BurstTypePowerupBomb, layer, skinManager), boardNode(boardNode), boardType(boardType) {}

void BurstPowerupBomb::addField(FieldSprite* sprite) {
    if (!sprite)
        return;
    takeOver(*sprite);
    bombedFields.emplace_back(sprite);
}

void BurstPowerupBomb::onRun() {
    // Without fields the centre stays null; explode then returns early and the burst still ends by
    // its timer.
    if (!bombedFields.empty())
        centreField = bombedFields.front();
    for (const Ptr<FieldSprite>& field : bombedFields) {
        field->deactivateInChain(0);
        // The shake strength is a tenth of the field's size but at least 1: 6.4 for a width of 64,
        // 1 for a width of 5.
        field->runAction(
            create<ShakeAction>(kShake, std::max(0.1f * field->width, 1.0f), std::max(0.1f * field->height, 1.0f)));
        fieldParticles.emplace_back(addEmitter(kBombGlowLook, *field, *layer, field->getPosition(),
                                               field->getLocalZOrder() - 1, skinManager, boardType));
    }
    runOnLayer(spawn(sequence(delay(kShake), call([this] { explode(); })),
                     sequence(delay(2.5f), call([this] { done = true; }))));
    duration = 2.5f;
}

void BurstPowerupBomb::explode() {
    for (const Ptr<ParticleSystem>& glow : fieldParticles) {
        glow->stopAllActions();
        glow->pauseEmission();
    }
    if (!centreField)
        return;
    const Size visible = Engine::get().getVisibleSize();
    const Vec2 centre = centreField->getPosition();
    for (const Ptr<FieldSprite>& field : bombedFields) {
        // The shake has to stop before the position is read and the flight starts, or both would
        // move the field.
        field->stopAllActions();
        const Vec2 p = field->getPosition();
        const float dx = flight(p.x, centre.x, visible.width);
        const float dy = flight(p.y, centre.y, visible.height);
        field->runAction(spawn(scaleTo(0.3f, 1.5f * field->getScaleX(), 1.5f * field->getScaleY()),
                               moveBy(0.3f, {dx, dy}), fadeOut(0.28f)));
    }
    if (boardNode)
        boardNode->runAction(create<ShakeAction>(0.3f, 4.0f, 4.0f));
    bombParticles = addEmitter(kBombExplosionLook, *centreField, *layer, centre, 15, skinManager, boardType);
    bombParticles->setScale(centreField->baseScaleX);
}

void BurstPowerupBomb::clean() {
    for (Ptr<FieldSprite>& field : bombedFields)
        drop(field);
    bombedFields.clear();
    // The centre is also the first entry of bombedFields and was dropped there, so only this
    // second reference is released.
    centreField.reset();
    for (Ptr<ParticleSystem>& glow : fieldParticles)
        drop(glow);
    fieldParticles.clear();
    drop(bombParticles);
}

} // namespace trove
