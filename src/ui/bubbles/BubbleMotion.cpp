#include "ui/bubbles/BubbleMotion.h"

#include "engine/actions/Actions.h"
#include "model/Misc.h"

namespace trove {

void BubbleMotion::addReflection(Node& owner, Sprite* sprite, Vec2 at, float duration, float angle) {
    if (!sprite)
        return;
    if (reflection && reflection != sprite)
        reflection->removeFromParent();
    reflection = sprite;
    if (!sprite->getParent())
        owner.addChild(sprite);
    sprite->setPosition(at);
    reflectionDuration = duration;
    reflectionAngle = angle;
    scheduleReflectionAnimation();
}

void BubbleMotion::setMovement(Node& node, float duration, float x, float y) {
    mover = &node;
    movementDuration = duration;
    movementX = x;
    movementY = y;
    scheduleMovementAnimation();
}

void BubbleMotion::scheduleReflectionAnimation() {
    if (!reflection)
        return;
    if (reflectionAction)
        reflection->stopAction(reflectionAction);
    const float duration = Misc::getNextFloat(reflectionDuration / 2, reflectionDuration);
    const float angle = Misc::getNextFloat(reflectionAngle / 2, reflectionAngle);
    TimedAction* rock = rotateBy(duration, angle);
    reflectionAction = sequence(rock, rock->reverse(), call([this] { scheduleReflectionAnimation(); }));
    reflection->runAction(reflectionAction);
}

void BubbleMotion::scheduleMovementAnimation() {
    if (!mover)
        return;
    if (movementAction)
        mover->stopAction(movementAction);
    const float duration = Misc::getNextFloat(movementDuration / 2, movementDuration);
    const float x = Misc::getNextFloat(1, movementX);
    const float y = Misc::getNextFloat(1, movementY);
    TimedAction* drift = moveBy(duration, {x, y});
    movementAction = sequence(drift, drift->reverse(), call([this] { scheduleMovementAnimation(); }));
    mover->runAction(movementAction);
}

} // namespace trove
