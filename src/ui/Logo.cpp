/*
 * Stacks two pictures of the title, both transparent at first, and fades them in one after the
 * other. The node takes its size from the ink picture.
 */
#include "ui/Logo.h"

#include "engine/actions/Actions.h"

namespace trove {

Logo::Logo(float setting) : setting(setting) {
    inkSprite = create<Sprite>(kInkPicture);
    burnedSprite = create<Sprite>(kBurnedPicture);
    for (Sprite* sprite : {inkSprite, burnedSprite}) {
        sprite->setOpacity(0);
        addChild(sprite);
    }
    setContentSize(inkSprite->getContentSize());
}

void Logo::startAnimation() {
    inkSprite->runAction(fadeIn(kInkSeconds));
    // The delay equals the ink's fade, so the burned picture starts at 1 s, over the finished ink,
    // and is full at 2.5 s.
    burnedSprite->runAction(sequence(delay(kBurnedDelay), fadeIn(kBurnedSeconds)));
}

} // namespace trove
