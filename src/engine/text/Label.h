#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace trove {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// A text in a TrueType font, UTF-8, anchored at its centre. It wraps at spaces to a width if it has one, and it is
/// drawn at the window's real pixel density, so that it stays crisp. Its colour is the node's.
class Label : public Node {
public:
    /// Size in design units. A font that can't be read leaves an empty label, and one log line.
    Label(std::string_view text, std::string_view font, float size, float width = 0,
          TextAlignment alignment = TextAlignment::Center);

    void setString(std::string_view text);
    [[nodiscard]] const std::string& getString() const { return text; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return size; }
    /// Lines wrap to this many design units; 0 never wraps.
    void setWidth(float width);
    /// A box of fixed height, in which the lines sit as aligned; 0 is as high as the lines.
    void setHeight(float height, VerticalAlignment alignment = VerticalAlignment::Top);
    void setAlignment(TextAlignment alignment);
    /// In design units; 0 brings back the font's own.
    void setLineHeight(float height);
    [[nodiscard]] float getLineHeight() const;
    [[nodiscard]] int getLineCount() const;

protected:
    void draw(const DrawContext& context) override;

private:
    /// Lays the text out and draws it into a texture, at the pixel density of now.
    void render();

    std::string text;
    std::string font;
    float size;
    float width;
    TextAlignment alignment;
    float height = 0;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    float lineHeight = 0;
    float renderedScale = 0;
    float fontLineHeight = 0;
    int lineCount = 0;
    Ptr<Texture> texture;
};

} // namespace trove
