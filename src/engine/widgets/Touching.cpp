/*
 * Walks up a node's parents to answer whether a touch reaches the node and whether a scroll view
 * holds it.
 */
#include "engine/widgets/Touching.h"

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

namespace trove {

bool isTouchInside(const Node& node, Vec2 location) {
    const Vec2 local = node.convertToNodeSpace(location);
    if (!Rect{{0, 0}, node.getContentSize()}.contains(local))
        return false;
    // The recursive call checks that scroll view's own ancestors too, so a point cut off by an
    // outer view fails here as well.
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (const auto* scroller = dynamic_cast<const ScrollView*>(above);
            scroller && scroller->isClippingEnabled() && !isTouchInside(*scroller, location))
            return false;
    return true;
}

bool isInScrollView(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (dynamic_cast<const ScrollView*>(above))
            return true;
    return false;
}

} // namespace trove
