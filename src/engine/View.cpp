/*
 * Converts between window pixels, counted from the top left, and design units, counted from the
 * bottom left. The fixed side keeps its design length and the other follows the window's
 * proportions, so one scale serves both axes.
 */
#include "engine/View.h"

namespace trove {

Size View::getVisibleSize() const {
    if (pixels.width <= 0 || pixels.height <= 0)
        return kDesignSize;
    // A window of 1080 x 2160 has the proportion 2: it shows 480 x 960 units at fixed width and
    // 427 x 854 at fixed height.
    const float proportion = float(pixels.height) / float(pixels.width);
    if (policy == ResolutionPolicy::FixedWidth)
        return {kDesignSize.width, kDesignSize.width * proportion};
    return {kDesignSize.height / proportion, kDesignSize.height};
}

float View::getPixelScale() const {
    return pixels.width > 0 ? float(pixels.width) / getVisibleSize().width : 1;
}

Rect View::getSafeArea() const {
    const float scale = getPixelScale();
    const Size visible = getVisibleSize();
    // Insets are pixels and are divided by the scale: at 2.25 pixels a unit, 90 pixels at the top
    // take 40 units off the height. The left and bottom ones also move the origin.
    const Vec2 origin = getVisibleOrigin() + Vec2(float(insets.left), float(insets.bottom)) / scale;
    return {origin,
            {visible.width - float(insets.left + insets.right) / scale,
             visible.height - float(insets.top + insets.bottom) / scale}};
}

Vec2 View::toDesign(Vec2 pixel) const {
    const float scale = getPixelScale();
    return getVisibleOrigin() + Vec2(pixel.x, float(pixels.height) - pixel.y) / scale;
}

} // namespace trove
