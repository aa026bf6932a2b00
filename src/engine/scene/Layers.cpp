/*
 * Draws a rectangle over the node's content size, either in the node's own colour or with a
 * gradient across it. Both kinds take the visible size once, when constructed, and a later
 * setContentSize replaces it. The gradient is worked out at the four corners on each draw.
 */
#include "engine/scene/Layers.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace trove {

LayerColor::LayerColor() {
    setContentSize(Engine::get().getVisibleSize());
}

LayerColor::LayerColor(Rgb color, float opacity) : LayerColor() {
    setColor(color);
    setOpacity(opacity);
}

void LayerColor::draw(const DrawContext& context) {
    Vertex corners[4];
    makeQuad(context, {{0, 0}, getContentSize()}, {}, nullptr, corners);
    context.renderer.addQuad({}, corners);
}

LayerGradient::LayerGradient(Rgba start, Rgba end, Vec2 direction) : start(start), end(end), direction(direction) {
    setContentSize(Engine::get().getVisibleSize());
}

void LayerGradient::setColors(Rgba newStart, Rgba newEnd) {
    start = newStart;
    end = newEnd;
    Engine::noteChange();
}

void LayerGradient::setDirection(Vec2 newDirection) {
    direction = newDirection;
    Engine::noteChange();
}

void LayerGradient::draw(const DrawContext& context) {
    Vertex corners[4];
    makeQuad(context, {{0, 0}, getContentSize()}, {}, nullptr, corners);
    // Normalizing a zero vector would divide by zero, so such a direction falls back to downwards.
    const Vec2 along = glm::length(direction) > 0 ? glm::normalize(direction) : Vec2(0, -1);
    // Where each corner lies along the direction, 0 at the start and 1 at the end.
    const Vec2 halves[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The farthest any corner lies along the direction, measured on a unit square so that the
    // proportions of the layer don't matter. Downwards it is 0.5, giving the top corners t = 0 and
    // the bottom ones t = 1. Along (1, 1) the corners get 0, 0.5, 1 and 0.5.
    float reach = 0;
    for (const Vec2 half : halves)
        reach = std::max(reach, glm::dot(half, along));
    for (int i = 0; i < 4; ++i) {
        const float t = reach > 0 ? 0.5f + glm::dot(halves[i], along) / (2 * reach) : 0;
        paint(corners[i],
              {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t,
               start.a + (end.a - start.a) * t},
              context);
    }
    context.renderer.addQuad({}, corners);
}

} // namespace trove
