/*
 * Turns a text into one texture and draws it as a quad. A change of text, size or layout renders
 * afresh: the UTF-8 is decoded, layOut breaks it into lines with FreeType advances and HarfBuzz
 * kerning, and the glyphs' coverage goes into the texture's alpha. Layout and drawing work in
 * screen pixels, while the label's fields and content size are in scene units; the view's pixel
 * scale converts between them. The font face is shared through the cache, so its size is set again
 * for every render.
 */
#include "engine/text/Label.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace trove {
namespace {

/// The code points of a UTF-8 text; a broken sequence reads as one U+FFFD.
std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop, so that a sequence cut off by the end of the text is not read
        // past it.
        bool whole = length > 0 && i + std::size_t(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            whole = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes E9.
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(whole ? point : U'\uFFFD');
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // still read.
        i += whole ? std::size_t(length) : 1;
    }
    return points;
}

struct Glyph {
    char32_t point;
    float x; // pen position in pixels, from the line's start
};

struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
};

// FreeType gives advances in 64ths of a pixel. Loading replaces what the face's glyph slot held. A
// character that can't be loaded takes no room.
float advanceOf(FT_Face face, char32_t point) {
    if (FT_Load_Char(face, point, FT_LOAD_DEFAULT) != 0)
        return 0;
    return float(face->glyph->advance.x) / 64;
}

/// Pair kerning as the font's layout tables give it. Shapes the pair alone: the kerning is the first glyph's
/// shaped advance less its plain one.
float kerningOf(hb_font_t* shaper, FT_Face face, char32_t left, char32_t right) {
    // A left of 0 marks the start of a line, where there is nothing to kern against.
    if (!shaper || !left)
        return 0;
    hb_buffer_t* buffer = hb_buffer_create();
    const std::uint32_t pair[] = {left, right};
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // A shaped advance of 9.5 against a plain 10 gives -0.5. If the pair did not come out as two
    // glyphs, the difference would mean nothing, so it counts as 0.
    const float kerning = count == 2 ? float(positions[0].x_advance) / 64 - advanceOf(face, left) : 0;
    hb_buffer_destroy(buffer);
    return kerning;
}

/// Breaks the text into lines no wider than `limit` pixels (none for 0), at spaces where it can.
std::vector<Line> layOut(FT_Face face, const std::vector<char32_t>& points, float limit) {
    // Made for the face at its present size, and only for this layout.
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper(hb_ft_font_create_referenced(face), hb_font_destroy);
    // There is one line from the start, even for an empty text.
    std::vector<Line> lines(1);
    char32_t previous = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t point = points[i];
        if (point == U'\n') {
            lines.emplace_back();
            previous = 0;
            continue;
        }
        Line& line = lines.back();
        const float x = line.width + kerningOf(shaper.get(), face, previous, point);
        const float advance = advanceOf(face, point);
        // A space never causes a break and may hang over the limit. A line needs at least one
        // glyph before it breaks, so a character wider than the limit still gets placed and the
        // loop moves on.
        if (limit > 0 && x + advance > limit && point != U' ' && !line.glyphs.empty()) {
            // Back to the last space of the line, if there is one; the word after it starts the next line.
            const auto space = std::find_if(line.glyphs.rbegin(), line.glyphs.rend(),
                                            [](const Glyph& glyph) { return glyph.point == U' '; });
            Line next;
            if (space != line.glyphs.rend()) {
                // The base of a reverse iterator is the glyph after the space. With advances of 10
                // and a limit of 45, the d of "ab cd" doesn't fit: c moves from 30 to 0 on the
                // next line, which is then 10 wide, and the first line ends at 20, without its
                // space.
                const auto cut = space.base();
                const float spaceX = (cut - 1)->x;
                const float shift = cut == line.glyphs.end() ? line.width : cut->x;
                for (auto glyph = cut; glyph != line.glyphs.end(); ++glyph)
                    next.glyphs.push_back({glyph->point, glyph->x - shift});
                next.width = line.width - shift;
                line.glyphs.erase(cut - 1, line.glyphs.end());
                line.width = spaceX;
            }
            // Adding a line may move the others in memory, so the reference to the current one
            // must not be used after this.
            lines.push_back(std::move(next));
            // Steps back so that the same character is tried again on the new line.
            --i;
            previous = 0;
            continue;
        }
        line.glyphs.push_back({point, x});
        line.width = x + advance;
        previous = point;
    }
    // Spaces at the end would count in the width and push centred or right-aligned text off its
    // place.
    for (Line& line : lines)
        while (!line.glyphs.empty() && line.glyphs.back().point == U' ') {
            line.glyphs.pop_back();
            line.width = line.glyphs.empty() ? 0 : line.glyphs.back().x + advanceOf(face, line.glyphs.back().point);
        }
    return lines;
}

} // namespace

Label::Label(std::string_view text, std::string_view font, float size, float width, TextAlignment alignment)
    : text(text), font(font), size(size), width(width), alignment(alignment) {
    setAnchorPoint({0.5f, 0.5f});
    // Rendering here gives the label its content size before it is first drawn.
    render();
}

void Label::setString(std::string_view newText) {
    // Setting the same text again costs no new texture.
    if (text == newText)
        return;
    text = newText;
    render();
}

void Label::setFontSize(float newSize) {
    size = newSize;
    render();
}

void Label::setWidth(float newWidth) {
    width = newWidth;
    render();
}

void Label::setHeight(float newHeight, VerticalAlignment newAlignment) {
    height = newHeight;
    verticalAlignment = newAlignment;
    render();
}

void Label::setAlignment(TextAlignment newAlignment) {
    alignment = newAlignment;
    render();
}

// Zero or less goes back to the font's own line height, through getLineHeight.
void Label::setLineHeight(float height) {
    lineHeight = height;
    render();
}

float Label::getLineHeight() const {
    return lineHeight > 0 ? lineHeight : fontLineHeight;
}

int Label::getLineCount() const {
    return lineCount;
}

void Label::render() {
    const float scale = Engine::get().getView().getPixelScale();
    // Remembered so that draw can notice when the view's scale has changed.
    renderedScale = scale;
    texture.reset();
    lineCount = 0;
    FT_Face face = Engine::get().getFonts().get(font);
    // Without a usable font the label keeps its set width but has no height and no texture.
    if (!face || size <= 0) {
        setContentSize({width, 0});
        return;
    }
    // Size 12 at scale 2 asks for 24 pixels. The layout and the metrics below depend on this call,
    // so it has to come first.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1.0f, std::round(size * scale))));
    const std::vector<Line> lines = layOut(face, decode(text), width * scale);
    // An empty text counts no lines, although layOut answers one; the box height below still
    // allows for one.
    lineCount = text.empty() ? 0 : static_cast<int>(lines.size());
    // Set before getLineHeight is asked, which answers this value when no line height was chosen.
    fontLineHeight = float(face->size->metrics.height) / 64 / scale;
    const float step = getLineHeight() * scale;
    const float ascender = float(face->size->metrics.ascender) / 64;
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const float boxWidth = width > 0 ? width * scale : widest;
    const float linesHeight = step * float(std::max(lineCount, 1));
    const float boxHeight = height > 0 ? height * scale : linesHeight;
    const PixelSize pixels{static_cast<int>(std::ceil(boxWidth)), static_cast<int>(std::ceil(boxHeight))};
    setContentSize(
        {width > 0 ? width : float(pixels.width) / scale, height > 0 ? height : float(pixels.height) / scale});
    const float top = verticalAlignment == VerticalAlignment::Top      ? 0
                      : verticalAlignment == VerticalAlignment::Bottom ? boxHeight - linesHeight
                                                                       : (boxHeight - linesHeight) / 2;
    // The content size is already set by now, so an empty label still takes up its room.
    if (lineCount == 0 || pixels.width <= 0 || pixels.height <= 0)
        return;

    // All pixels start white and fully transparent. Glyphs change only the alpha; the node's
    // colour comes in through the vertices.
    std::vector<std::uint8_t> rgba(std::size_t(pixels.width) * pixels.height * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 0;
    // The lines share the box's leading: a taller line height adds its room above and below the glyphs.
    const float lead = (step - float(face->size->metrics.height) / 64) / 2;
    for (int row = 0; row < lineCount; ++row) {
        const Line& line = lines[std::size_t(row)];
        const float offset = alignment == TextAlignment::Left    ? 0
                             : alignment == TextAlignment::Right ? boxWidth - line.width
                                                                 : (boxWidth - line.width) / 2;
        // Rows count downwards here. With a line step of 30, a font height of 24 and an ascender
        // of 19, the lead is 3 and the second row's baseline lies 52 below the top.
        const float baseline = top + step * float(row) + lead + ascender;
        for (const Glyph& glyph : line.glyphs) {
            if (FT_Load_Char(face, glyph.point, FT_LOAD_RENDER) != 0)
                continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int left = static_cast<int>(std::lround(offset + glyph.x)) + face->glyph->bitmap_left;
            // The glyph's top is measured upwards from the baseline, hence the subtraction.
            const int top = static_cast<int>(std::lround(baseline)) - face->glyph->bitmap_top;
            for (unsigned y = 0; y < bitmap.rows; ++y)
                for (unsigned x = 0; x < bitmap.width; ++x) {
                    const int px = left + int(x);
                    const int py = top + int(y);
                    // Glyphs can reach outside the box, with a set height for instance; what lies
                    // beyond it is cut off.
                    if (px < 0 || py < 0 || px >= pixels.width || py >= pixels.height)
                        continue;
                    std::uint8_t& alpha = rgba[(std::size_t(py) * pixels.width + px) * 4 + 3];
                    // The larger coverage wins, so the empty edge of one glyph's bitmap does not
                    // wipe out its neighbour. Bitmap rows are stepped by pitch, which can differ
                    // from the width.
                    alpha = std::max(alpha, bitmap.buffer[y * unsigned(std::abs(bitmap.pitch)) + x]);
                }
        }
    }
    texture = Texture::fromPixels(pixels, std::move(rgba));
}

void Label::draw(const DrawContext& context) {
    // Text is rendered for one pixel scale, so after a change it is made again rather than
    // stretched.
    if (renderedScale != Engine::get().getView().getPixelScale())
        render();
    if (!texture)
        return;
    const PixelSize pixels = texture->getPixelSize();
    Vertex corners[4];
    makeQuad(context, {{0, 0}, getContentSize()}, {{0, 0}, {float(pixels.width), float(pixels.height)}}, texture.get(),
             corners);
    context.renderer.addQuad({texture.get(), nullptr, BlendMode::Normal}, corners);
}

} // namespace trove
