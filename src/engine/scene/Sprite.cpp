/*
 * Shows a rectangle of a texture as a quad in the scene, and supplies the vertex helpers that
 * Label draws with as well. Choosing a frame resets the rectangle to that frame's own, and the
 * rectangle then decides the content size. Drawing reads this stored state: it turns the flips
 * into a reversed texture rectangle, has makeQuad place and colour the corners, and hands them to
 * the renderer with texture, program and blend mode.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trove {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view frameOrPicture) : Sprite() {
    setFrame(frameOrPicture);
}

Sprite::Sprite(SpriteFrame* newFrame) : Sprite() {
    setFrame(newFrame);
}

void Sprite::setFrame(std::string_view frameOrPicture) {
    setFrame(Engine::get().getTextures().getFrameOrPicture(frameOrPicture));
}

// The frame is stored first because setTextureRect reads its density. A null frame ends with an
// empty rectangle, and draw skips the sprite.
void Sprite::setFrame(SpriteFrame* newFrame) {
    frame = newFrame;
    if (frame)
        setTextureRect(frame->getPixelRect());
    else
        setTextureRect({});
}

void Sprite::setTextureRect(Rect newPixels) {
    pixels = newPixels;
    // Density is texture pixels per scene unit: 200 pixels at density 2 give a content width of
    // 100. Without a frame the pixels count one to one.
    const float density = frame ? frame->getDensity() : 1;
    setContentSize({pixels.size.width / density, pixels.size.height / density});
}

void Sprite::setFlippedX(bool flipped) {
    flippedX = flipped;
    Engine::noteChange();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY = flipped;
    Engine::noteChange();
}

void Sprite::setBlendMode(BlendMode mode) {
    blend = mode;
    Engine::noteChange();
}

void Sprite::setProgramState(ProgramState* state) {
    programState = state;
    Engine::noteChange();
}

void Sprite::draw(const DrawContext& context) {
    if (!frame || pixels.size.width <= 0 || pixels.size.height <= 0)
        return;
    Rect area = pixels;
    // Works on a copy, so the stored rectangle stays unflipped. An origin of 10 with width 30
    // becomes 40 with width -30: the same pixels, read backwards.
    if (flippedX) {
        area.origin.x += area.size.width;
        area.size.width = -area.size.width;
    }
    if (flippedY) {
        area.origin.y += area.size.height;
        area.size.height = -area.size.height;
    }
    Vertex corners[4];
    makeQuad(context, {{0, 0}, getContentSize()}, area, frame->getTexture(), corners);
    context.renderer.addQuad({frame->getTexture(), programState.get(), blend}, corners);
}

// Opacity 0.5 turns a channel of 200 into 100 and gives alpha 128. Position and texture
// coordinates are left at zero for the caller to fill. Nothing is clamped here, so opacity times
// alpha must stay within 0 to 1.
Vertex colorOf(const DrawContext& context, float alpha) {
    const float opacity = context.opacity * alpha;
    const auto channel = [opacity](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(value) * opacity));
    };
    return {0,
            0,
            0,
            0,
            channel(context.color.r),
            channel(context.color.g),
            channel(context.color.b),
            static_cast<std::uint8_t>(std::lround(255 * opacity))};
}

// Writes only the colour bytes and keeps the vertex's position. The shape's colour runs from 0 to
// 1 and the node's from 0 to 255, hence the division: red 1 under node red 128 at alpha 0.5 gives
// 64.
void paint(Vertex& vertex, Rgba color, const DrawContext& context) {
    const float alpha = color.a * context.opacity;
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    vertex.r = byte(color.r * float(context.color.r) / 255 * alpha);
    vertex.g = byte(color.g * float(context.color.g) / 255 * alpha);
    vertex.b = byte(color.b * float(context.color.b) / 255 * alpha);
    vertex.a = byte(alpha);
}

void makeQuad(const DrawContext& context, Rect area, Rect textureArea, const Texture* texture, Vertex (&corners)[4]) {
    const Vertex color = colorOf(context);
    // A missing texture counts as one pixel, so the divisions below still work.
    const PixelSize size = texture ? texture->getPixelSize() : PixelSize{1, 1};
    const float left = textureArea.getMinX() / float(size.width);
    const float right = textureArea.getMaxX() / float(size.width);
    // The texture's rows go down from its top; the scene's y goes up.
    const float top = textureArea.getMinY() / float(size.height);
    const float bottom = textureArea.getMaxY() / float(size.height);
    const Vec2 points[4] = {{area.getMinX(), area.getMinY()},
                            {area.getMaxX(), area.getMinY()},
                            {area.getMaxX(), area.getMaxY()},
                            {area.getMinX(), area.getMaxY()}};
    // Same order as the points: bottom left, bottom right, top right, top left. The lower corners
    // take the larger v.
    const Vec2 uvs[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        // The third component of 1 lets the transform's translation take effect.
        const glm::vec3 point = context.transform * glm::vec3(points[i], 1);
        corners[i] = color;
        corners[i].x = point.x;
        corners[i].y = point.y;
        corners[i].u = uvs[i].x;
        corners[i].v = uvs[i].y;
    }
}

} // namespace trove
