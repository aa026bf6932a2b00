#pragma once

#include "engine/base/Geometry.h"

namespace trove {

class Node;
class Sprite;
class ViewLayer;

/// The two wooden halves of the boot screen and the curtain, each stretched over half the visible area.
struct CurtainHalves {
    Sprite* left = nullptr;
    Sprite* right = nullptr;
    Vec2 leftRest{0, 0};
    Vec2 rightRest{0, 0};

    /// Makes both, at rest where they meet in the middle, and adds them to the layer at z-order 0.
    static CurtainHalves add(Node& layer);
    /// Queues the opening on the layer: each slides away by its own unscaled width, with a sine ease-in.
    void queueOpening(ViewLayer& layer, float seconds) const;
};

} // namespace trove
