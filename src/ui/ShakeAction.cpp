#include "ui/ShakeAction.h"

#include "engine/scene/Node.h"
#include "model/Misc.h"

namespace trove {

ShakeAction::ShakeAction(float duration, float strengthX, float strengthY)
    : TimedAction(duration), strengthX(strengthX), strengthY(strengthY) {}

void ShakeAction::start(Node* node) {
    TimedAction::start(node);
    startX = node->getPosition().x;
    startY = node->getPosition().y;
}

void ShakeAction::update(float progress) {
    // Every frame draws x first, then y, from the shared generator, the last frame too: what the board draws next
    // depends on how many draws the shake took.
    const float dx = Misc::getNextFloat(-strengthX, strengthX);
    const float dy = Misc::getNextFloat(-strengthY, strengthY);
    target->setPosition(startX + dx, startY + dy);
    if (progress >= 1)
        stop();
}

void ShakeAction::stop() {
    if (target)
        target->setPosition(startX, startY);
}

} // namespace trove
