/*
 * Stores a frame's parts; a density not above zero becomes 1, because getContentSize divides by
 * it.
 */
#include "engine/render/SpriteFrame.h"

namespace trove {

SpriteFrame::SpriteFrame(Ptr<Texture> texture, Rect pixels, float density)
    : texture(std::move(texture)), pixels(pixels), density(density > 0 ? density : 1) {}

} // namespace trove
