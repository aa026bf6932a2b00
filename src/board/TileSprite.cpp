/*
 * Creates tile pictures and plays their opening and shrinking as delayed scale actions, with
 * `animationEnd` holding the seconds from the start of the latest one to its end.
 */
#include "board/TileSprite.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"

namespace trove {

TileSprite* TileSprite::create(BoardTile* tile, std::string_view frameName) {
    SpriteFrame* frame = Engine::get().getTextures().getFrameOrPicture(frameName);
    if (!frame)
        return nullptr;
    auto* sprite = new TileSprite(tile, frame);
    autorelease(sprite);
    return sprite;
}

void TileSprite::setNewScale(float sx, float sy) {
    baseScaleX = sx;
    baseScaleY = sy;
    setScale(sx, sy);
}

void TileSprite::animateIn(float delayTime) {
    // Only the height collapses here, so the tile opens from a flat line; a delay of 0.2 puts
    // `animationEnd` at 0.5.
    setScaleY(0);
    runAction(sequence(delay(delayTime), easeOut(scaleTo(0.3f, baseScaleX, baseScaleY), 0.1f)));
    animationEnd = delayTime + 0.3f;
}

void TileSprite::animateOut(float delayTime) {
    runAction(sequence(delay(delayTime), easeIn(scaleTo(0.3f, 0), 0.1f)));
    animationEnd = delayTime + 0.3f;
}

} // namespace trove
