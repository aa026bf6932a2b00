#pragma once

#include "engine/base/Geometry.h"
#include "platform/desktop/Window.h"

namespace trove {

/// How the design's 480 x 854 units meet a window of other proportions: one side is kept whole and the other shows
/// more or less of the scene.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// The strips of the screen that system bars or cut-outs cover, in pixels.
struct Insets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

/// The scene's window onto the screen: what part of the design plane shows, and at how many pixels a unit.
class View {
public:
    static constexpr Size kDesignSize{480, 854};

    void setPolicy(ResolutionPolicy newPolicy) { policy = newPolicy; }
    [[nodiscard]] ResolutionPolicy getPolicy() const { return policy; }
    void setInsets(Insets newInsets) { insets = newInsets; }
    void setPixelSize(PixelSize size) { pixels = size; }
    [[nodiscard]] PixelSize getPixelSize() const { return pixels; }

    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    [[nodiscard]] Rect getVisibleRect() const { return {getVisibleOrigin(), getVisibleSize()}; }
    /// The visible rectangle less the insets.
    [[nodiscard]] Rect getSafeArea() const;
    /// Pixels a design unit.
    [[nodiscard]] float getPixelScale() const;

    /// From a window pixel (top left first) to the design plane.
    [[nodiscard]] Vec2 toDesign(Vec2 pixel) const;

private:
    ResolutionPolicy policy = ResolutionPolicy::FixedWidth;
    Insets insets;
    PixelSize pixels{480, 854};
};

} // namespace trove
