#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace trove {

/// A rectangle of a texture that a sprite shows: a whole picture file, or one frame of a sprite sheet.
class SpriteFrame : public RefCounted {
public:
    /// `pixels` is the frame's rectangle in the texture, top left first, and `density` its pixels per design unit.
    SpriteFrame(Ptr<Texture> texture, Rect pixels, float density);

    [[nodiscard]] Texture* getTexture() const { return texture.get(); }
    [[nodiscard]] const Rect& getPixelRect() const { return pixels; }
    [[nodiscard]] float getDensity() const { return density; }
    /// In design units.
    [[nodiscard]] Size getContentSize() const { return {pixels.size.width / density, pixels.size.height / density}; }

private:
    Ptr<Texture> texture;
    Rect pixels;
    float density;
};

} // namespace trove
