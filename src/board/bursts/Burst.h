#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace trove {

class FieldSprite;
class Node;
class SkinManager;

/// One effect that plays when fields leave the board. A burst is a plain object: it takes a field sprite over, adds
/// its own nodes to a layer (the board view), plays once and reports how long it lasts. It marks itself done from its
/// own timed callback; `clean` takes its nodes away, and the destructor stops every timer it left on the layer.
class Burst {
public:
    /// The kinds of bursts and collections. The numbers are fixed.
    enum BurstType : int {
        BurstTypeZoom = 0,
        BurstTypeBreakPoof = 1,
        BurstTypeParticle = 2,
        BurstTypePoof = 3,
        BurstTypePowerupHammer = 4,
        BurstTypePowerupWand = 5,
        BurstTypePowerupBomb = 6,
        BurstTypeCollectBlock = 7,
        BurstTypeCollectStar = 8,
        BurstTypePoints = 9,
    };

    Burst(BurstType type, Node* layer, SkinManager* skinManager)
        : burstType(type), skinManager(skinManager), layer(layer) {}
    virtual ~Burst();
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;

    /// Plays the effect, once.
    void run();
    virtual void clean() {}

    float duration = 0;
    BurstType burstType;
    bool started = false;
    bool done = false;
    SkinManager* skinManager;

protected:
    virtual void onRun() = 0;

    /// Where a node stands in the layer's space.
    [[nodiscard]] Vec2 positionInLayer(const Node& node) const;
    /// Moves the sprite from its parent into the layer, where it stood.
    void takeOver(FieldSprite& sprite, int z = 0);
    /// Runs a timer on the layer that the burst stops when it goes.
    void runOnLayer(TimedAction* action);
    /// Stops a node of the burst and takes it off the scene; the pointer lets go of it.
    template <typename Kind>
    static void drop(Ptr<Kind>& node) {
        if (!node)
            return;
        node->stopAllActions();
        node->removeFromParent();
        node.reset();
    }

    Node* layer;

private:
    Ptr<Action> layerTimer;
};

} // namespace trove
