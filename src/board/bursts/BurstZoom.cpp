/*
 * Takes over a field and plays its whole exit as one sequence on the sprite, whose last step sets
 * done; delay is read in onRun, so it must be set before that.
 */
#include "board/bursts/BurstZoom.h"

#include "board/FieldSprite.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"

namespace trove {

BurstZoom::BurstZoom(FieldSprite* fieldSprite, Node* layer, SkinManager* skinManager)
    : Burst(BurstTypeZoom, layer, skinManager), sprite(fieldSprite) {
    takeOver(*sprite);
}

void BurstZoom::onRun() {
    const float sx = sprite->getScaleX();
    const float sy = sprite->getScaleY();
    auto turn = static_cast<float>(Misc::getNextInt(360, 720));
    if (!Misc::getNextBool())
        turn = -turn;
    sprite->setLocalZOrder(100);
    // The qualified name is needed because the member delay hides the function. The spin outlasts
    // the fade by 0.15 seconds, unseen.
    sprite->runAction(sequence(trove::delay(delay), easeSineIn(scaleTo(0.15f, 1.3f * sx, 1.3f * sy)),
                               spawn(fadeOut(0.35f), scaleTo(0.35f, 0.01f * sx, 0.01f * sy), rotateBy(0.5f, turn)),
                               hide(), call([this] { done = true; })));
    duration = delay + 0.5f;
}

void BurstZoom::clean() {
    drop(sprite);
}

} // namespace trove
