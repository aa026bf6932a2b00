/*
 * Draws one frame as a grid of three by three quads, so that the box can grow while its corners
 * keep their size. The constructor settles the middle part and the starting size; draw derives
 * matching cuts in the frame and in the box from them. A missing picture leaves the size at zero
 * and draws nothing.
 */
#include "engine/scene/NineSlice.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace trove {

NineSlice::NineSlice(std::string_view frameOrPicture, Rect insets)
    : frame(Engine::get().getTextures().getFrameOrPicture(frameOrPicture)), middle(insets) {
    setAnchorPoint({0.5f, 0.5f});
    const Size size = getOriginalSize();
    // A middle without area is replaced by the central third: a frame of 90 by 60 gets one of 30
    // by 20, starting at (30, 20).
    if (middle.size.width <= 0 || middle.size.height <= 0)
        middle = {{size.width / 3, size.height / 3}, {size.width / 3, size.height / 3}};
    setContentSize(size);
}

Size NineSlice::getOriginalSize() const {
    return frame ? frame->getContentSize() : Size{};
}

void NineSlice::draw(const DrawContext& context) {
    if (!frame)
        return;
    const Size original = getOriginalSize();
    const Size size = getContentSize();
    // Turns design units into texture pixels. With density 2 and a frame 30 high, the top row (20
    // to 30) starts 0 pixels down and the bottom row (0 to 10) starts (30 - 10) * 2 = 40 pixels
    // down.
    const float density = frame->getDensity();
    const Rect& pixels = frame->getPixelRect();
    // Columns and rows: where they start in the frame (design units from its bottom left) and in the drawn box.
    const float frameX[4] = {0, middle.getMinX(), middle.getMaxX(), original.width};
    const float frameY[4] = {0, middle.getMinY(), middle.getMaxY(), original.height};
    const float right = original.width - middle.getMaxX();
    const float top = original.height - middle.getMaxY();
    // With a frame 30 wide and its middle from 10 to 20, a box of 100 is cut at 0, 10, 90 and 100.
    // A box of 15 is cut at 0, 10, 10 and 15: max keeps the cuts from crossing, the middle
    // vanishes and the right column narrows to 5.
    const float boxX[4] = {0, middle.getMinX(), std::max(middle.getMinX(), size.width - right), size.width};
    const float boxY[4] = {0, middle.getMinY(), std::max(middle.getMinY(), size.height - top), size.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect area{{boxX[column], boxY[row]}, {boxX[column + 1] - boxX[column], boxY[row + 1] - boxY[row]}};
            if (area.size.width <= 0 || area.size.height <= 0)
                continue;
            // The texture's rows go down: the frame's top is at its pixel rectangle's top.
            const Rect texture{
                {pixels.origin.x + frameX[column] * density,
                 pixels.origin.y + (original.height - frameY[row + 1]) * density},
                {(frameX[column + 1] - frameX[column]) * density, (frameY[row + 1] - frameY[row]) * density}};
            Vertex corners[4];
            makeQuad(context, area, texture, frame->getTexture(), corners);
            context.renderer.addQuad({frame->getTexture(), nullptr, BlendMode::Normal}, corners);
        }
}

} // namespace trove
