#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace trove {

/// Points and sizes in design units: origin bottom left, y up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] bool operator==(const Size&) const = default;
    [[nodiscard]] Vec2 asVec2() const { return {width, height}; }
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    [[nodiscard]] float getMinX() const { return origin.x; }
    [[nodiscard]] float getMinY() const { return origin.y; }
    [[nodiscard]] float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] float getMidY() const { return origin.y + size.height / 2; }
    [[nodiscard]] Vec2 getCenter() const { return {getMidX(), getMidY()}; }
    [[nodiscard]] bool contains(Vec2 point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    [[nodiscard]] bool intersects(const Rect& other) const {
        return getMinX() <= other.getMaxX() && other.getMinX() <= getMaxX() && getMinY() <= other.getMaxY() &&
               other.getMinY() <= getMaxY();
    }
    [[nodiscard]] bool operator==(const Rect&) const = default;
};

/// A colour without opacity: 0 to 255 a channel.
struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    [[nodiscard]] bool operator==(const Rgb&) const = default;
};

/// A colour with opacity, as the filled shapes and the gradients take it: 0 to 1 a channel.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] bool operator==(const Rgba&) const = default;
};

} // namespace trove
