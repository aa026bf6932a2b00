/*
 * Runs two independent endless animations, the rocking of a reflection and the drift of a node.
 * The setters store the bounds and start a cycle, which goes there and back and then calls its
 * scheduling method again for new random values. Those calls capture `this`, so the object must
 * stay alive and in place while a cycle can run.
 */
#include "ui/bubbles/BubbleMotion.h"

#include "engine/actions/Actions.h"
#include "model/Misc.h"

namespace trove {

void BubbleMotion::addReflection(Node& owner, Sprite* sprite, Vec2 at, float duration, float angle) {
    if (!sprite)
        return;
    // Giving the same sprite again keeps it attached and just restarts it with the new values.
    if (reflection && reflection != sprite)
        reflection->removeFromParent();
    reflection = sprite;
    // A sprite that already has a parent stays there, and the position then counts in that
    // parent's space.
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
    // Both values fall between half the bound and the bound: 4 s and 20 degrees give 2 to 4 s and
    // 10 to 20 degrees each way.
    const float duration = Misc::getNextFloat(reflectionDuration / 2, reflectionDuration);
    const float angle = Misc::getNextFloat(reflectionAngle / 2, reflectionAngle);
    runCycle(*reflection, reflectionAction, rotateBy(duration, angle), [this] { scheduleReflectionAnimation(); });
}

void BubbleMotion::scheduleMovementAnimation() {
    if (!mover)
        return;
    const float duration = Misc::getNextFloat(movementDuration / 2, movementDuration);
    // Unlike the rocking, the drift is drawn from 1 upwards rather than from half the bound.
    const float x = Misc::getNextFloat(1, movementX);
    const float y = Misc::getNextFloat(1, movementY);
    runCycle(*mover, movementAction, moveBy(duration, {x, y}), [this] { scheduleMovementAnimation(); });
}

void BubbleMotion::runCycle(Node& node, Ptr<Action>& running, TimedAction* there, std::function<void()> next) {
    // Both moves are relative, so an old cycle left running would add its movement to the new one.
    if (running)
        node.stopAction(running);
    running = sequence(there, there->reverse(), call(std::move(next)));
    node.runAction(running);
}

} // namespace trove
