/*
 * Places two pictures side by side so that they cover the visible area, and later queues the moves
 * that part them. The rest positions worked out when the pair is made stay in the struct, so a
 * caller can start the halves elsewhere and bring them back.
 */
#include "screens/CurtainHalves.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "screens/VisibleArea.h"
#include "ui/views/ViewLayer.h"

namespace trove {

CurtainHalves CurtainHalves::add(Node& layer) {
    const VisibleArea area = VisibleArea::get();
    CurtainHalves halves;
    halves.left = create<Sprite>("loader/loading_bkg_left.png");
    halves.right = create<Sprite>("loader/loading_bkg_right.png");
    // For an area 480 wide that starts at x = 0, the halves rest at x = 120 and x = 360.
    halves.leftRest = {area.origin.x + area.size.width / 4, area.centre().y};
    halves.rightRest = {area.origin.x + 3 * area.size.width / 4, area.centre().y};
    for (Sprite* half : {halves.left, halves.right}) {
        const Size size = half->getContentSize();
        // An empty picture keeps its scale, as the divisions need a size above zero.
        if (size.width > 0 && size.height > 0)
            half->setScale(area.size.width / 2 / size.width, area.size.height / size.height);
        layer.addChild(half, 0);
    }
    halves.left->setPosition(halves.leftRest);
    halves.right->setPosition(halves.rightRest);
    return halves;
}

void CurtainHalves::queueOpening(ViewLayer& layer, float seconds) const {
    if (!left || !right)
        return;
    layer.addActionOut(targeted(left, easeSineIn(moveBy(seconds, {-left->getContentSize().width, 0}))));
    layer.addActionOut(targeted(right, easeSineIn(moveBy(seconds, {right->getContentSize().width, 0}))));
}

} // namespace trove
