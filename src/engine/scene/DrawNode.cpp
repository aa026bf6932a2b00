/*
 * Turns shapes into coloured triangles in the node's own space and hands them to the renderer in
 * one call. The shape methods work out corner points, and addFan appends them to the shared
 * `corners` and `indices`. Shapes pile up in call order until clear, while draw only transforms
 * them.
 */
#include "engine/scene/DrawNode.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace trove {

void DrawNode::addFan(std::span<const Vec2> points, Rgba fill) {
    // Indices are 16 bits wide and count from the start of `corners`, so a shape that would pass
    // 65535 corners in all is left out whole. Fewer than three points make no triangle.
    if (points.size() < 3 || corners.size() + points.size() > 65535)
        return;
    const auto first = static_cast<std::uint16_t>(corners.size());
    for (const Vec2 point : points)
        corners.push_back({point, fill});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. All share the first point, which is
    // why the outline must be convex.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        for (const std::size_t corner : {std::size_t(0), i, i + 1})
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    Engine::noteChange();
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Rgba fill, float borderWidth, Rgba border) {
    if (fill.a > 0)
        addFan(points, fill);
    // The modulo joins the last point back to the first. Each side is a band of its own.
    if (borderWidth > 0 && border.a > 0)
        for (std::size_t i = 0; i < points.size(); ++i)
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth, border);
}

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Rgba fill) {
    const Vec2 points[] = {from, {to.x, from.y}, to, {from.x, to.y}};
    addFan(points, fill);
}

void DrawNode::drawRect(Vec2 from, Vec2 to, Rgba color, float width) {
    const Vec2 points[] = {from, {to.x, from.y}, to, {from.x, to.y}};
    drawPolygon(points, {0, 0, 0, 0}, width, color);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, Rgba fill, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * glm::pi<float>() * float(i) / float(segments);
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    addFan(points, fill);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, Rgba color) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // A segment without length has no direction, and the divisions below would be by zero.
    if (length <= 0)
        return;
    // From (0, 0) to (10, 0) with width 4, `side` is (0, 2) and `ahead` is (2, 0), so the band
    // covers (-2, -2) to (12, 2).
    const Vec2 side = Vec2(-along.y, along.x) / length * (width / 2);
    const Vec2 ahead = along / length * (width / 2);
    const Vec2 points[] = {from - ahead - side, to + ahead - side, to + ahead + side, from - ahead + side};
    addFan(points, color);
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, Rgba fill) {
    const Vec2 points[] = {a, b, c};
    addFan(points, fill);
}

void DrawNode::clear() {
    corners.clear();
    indices.clear();
    Engine::noteChange();
}

void DrawNode::draw(const DrawContext& context) {
    if (indices.empty())
        return;
    // The stored corners stay untouched, so the node can move or fade without its shapes being
    // built again.
    scratch.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 point = context.transform * glm::vec3(corners[i].point, 1);
        scratch[i].x = point.x;
        scratch[i].y = point.y;
        paint(scratch[i], corners[i].color, context);
    }
    context.renderer.addTriangles({nullptr, nullptr, blend}, scratch, indices);
}

} // namespace trove
