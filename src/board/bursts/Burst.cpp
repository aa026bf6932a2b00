/*
 * Supplies what the bursts share: a run that plays once, placement in the layer's space, and one
 * timer slot on the layer, whose action is stopped when it is replaced or the burst is destroyed.
 */
#include "board/bursts/Burst.h"

#include "board/FieldSprite.h"
#include "engine/scene/Node.h"

namespace trove {

Burst::~Burst() {
    if (layerTimer && layer)
        layer->stopAction(layerTimer.get());
}

void Burst::run() {
    if (started)
        return;
    onRun();
    started = true;
}

Vec2 Burst::positionInLayer(const Node& node) const {
    const Node* parent = node.getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    return layer->convertToNodeSpace(world);
}

void Burst::takeOver(FieldSprite& sprite, int z) {
    const Vec2 p = positionInLayer(sprite);
    // Holds a reference across the move, since the parent's may be the last one and removal would
    // then free the sprite.
    Ptr<FieldSprite> keep(&sprite);
    sprite.removeFromParent();
    layer->addChild(&sprite, z);
    sprite.setPosition(p);
}

void Burst::runOnLayer(TimedAction* action) {
    if (layerTimer)
        layer->stopAction(layerTimer.get());
    layerTimer = action;
    layer->runAction(action);
}

} // namespace trove
