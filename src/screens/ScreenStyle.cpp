/*
 * Makes the black overlay and queues its fades on the screen's in and out animations; the caller
 * keeps the returned pointer and passes it back to both queue functions.
 */
#include "screens/ScreenStyle.h"

#include "engine/actions/Actions.h"
#include "screens/VisibleArea.h"
#include "ui/CustomDrawNode.h"
#include "ui/views/ViewLayer.h"

namespace trove {

CustomDrawNode* addOverlay(Node& screen) {
    const VisibleArea area = VisibleArea::get();
    auto* overlay = create<CustomDrawNode>();
    overlay->setOpacity(kOverlayStart);
    overlay->setCascadeOpacityEnabled(true);
    overlay->drawSolidRect(area.origin, {area.origin.x + area.size.width, area.origin.y + area.size.height},
                           {0, 0, 0, 1});
    screen.addChild(overlay, 10);
    return overlay;
}

void queueOverlayIn(ViewLayer& screen, CustomDrawNode* overlay) {
    // Set again here, so that a screen coming in after an earlier fade still starts dark.
    overlay->setOpacity(kOverlayStart);
    screen.addActionIn(targeted(overlay, fadeTo(kOverlaySeconds, 0)));
}

void queueOverlayOut(ViewLayer& screen, CustomDrawNode* overlay) {
    overlay->setOpacity(0);
    screen.addActionOut(targeted(overlay, fadeTo(kOverlaySeconds, kOverlayOut)));
    screen.setOutDuration(kScreenOutSeconds);
}

} // namespace trove
