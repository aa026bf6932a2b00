#pragma once

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace trove {

/// A picture in the scene: a frame of a sprite sheet or a whole picture file, anchored at its centre. A picture that
/// can't be found leaves an empty sprite of no size, and one log line.
class Sprite : public Node {
public:
    Sprite();
    /// A sheet's frame by that name, else the picture file.
    explicit Sprite(std::string_view frameOrPicture);
    explicit Sprite(SpriteFrame* frame);

    void setFrame(SpriteFrame* frame);
    void setFrame(std::string_view frameOrPicture);
    [[nodiscard]] SpriteFrame* getFrame() const { return frame.get(); }
    /// Shows only part of the texture, in its pixels from its top left; the content size follows.
    void setTextureRect(Rect pixels);
    [[nodiscard]] Rect getTextureRect() const { return pixels; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedX() const { return flippedX; }
    [[nodiscard]] bool isFlippedY() const { return flippedY; }
    void setBlendMode(BlendMode mode);
    [[nodiscard]] BlendMode getBlendMode() const { return blend; }

    /// Draws with another program; none brings the standard one back.
    void setProgramState(ProgramState* state);
    [[nodiscard]] ProgramState* getProgramState() const { return programState.get(); }

protected:
    void draw(const DrawContext& context) override;

private:
    Ptr<SpriteFrame> frame;
    Rect pixels;
    bool flippedX = false;
    bool flippedY = false;
    BlendMode blend = BlendMode::Normal;
    Ptr<ProgramState> programState;
};

/// Fills four corners of a quad of the given size from the texture rectangle, in the scene's space.
void makeQuad(const DrawContext& context, Rect area, Rect textureArea, const Texture* texture, Vertex (&corners)[4]);

/// The colour that vertices take: the node's colour and opacity, premultiplied.
[[nodiscard]] Vertex colorOf(const DrawContext& context, float alpha = 1);
/// A shape's own colour under the node's colour and opacity, premultiplied, into a vertex.
void paint(Vertex& vertex, Rgba color, const DrawContext& context);

} // namespace trove
