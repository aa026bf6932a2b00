#pragma once

#include "engine/base/Geometry.h"

namespace trove {

class Node;

/// Whether a point of the scene is inside the node's content, and not cut off by a clipping scroll view around it.
[[nodiscard]] bool isTouchInside(const Node& node, Vec2 location);
/// Whether the node is in a scroll view, which may take its touches over.
[[nodiscard]] bool isInScrollView(const Node& node);

} // namespace trove
