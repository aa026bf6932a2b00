#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace trove {

/// Filled shapes in the node's own space, kept until cleared. Their colours fade with the node's opacity.
class DrawNode : public Node {
public:
    /// A convex polygon, filled and, if the width is above 0, bordered.
    void drawPolygon(std::span<const Vec2> points, Rgba fill, float borderWidth = 0, Rgba border = {});
    void drawSolidRect(Vec2 from, Vec2 to, Rgba fill);
    void drawRect(Vec2 from, Vec2 to, Rgba color, float width = 1);
    void drawSolidCircle(Vec2 centre, float radius, Rgba fill, int segments = 48);
    void drawDot(Vec2 centre, float radius, Rgba fill) { drawSolidCircle(centre, radius, fill); }
    /// A straight band of the given width, with square ends.
    void drawSegment(Vec2 from, Vec2 to, float width, Rgba color);
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Rgba fill);
    void clear();
    void setBlendMode(BlendMode mode) { blend = mode; }

protected:
    void draw(const DrawContext& context) override;

private:
    struct Corner {
        Vec2 point;
        Rgba color;
    };
    void addFan(std::span<const Vec2> points, Rgba fill);

    std::vector<Corner> corners;
    std::vector<std::uint16_t> indices;
    std::vector<Vertex> scratch;
    BlendMode blend = BlendMode::Normal;
};

} // namespace trove
