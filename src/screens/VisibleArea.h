#pragma once

#include "engine/base/Geometry.h"

namespace trove {

/// The part of the design plane that the window shows: its lower left corner and its size. The design plane itself
/// when no engine runs.
struct VisibleArea {
    Vec2 origin{0, 0};
    Size size{480, 854};

    [[nodiscard]] static VisibleArea get();
    [[nodiscard]] Vec2 centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
};

} // namespace trove
