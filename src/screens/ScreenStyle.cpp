#include "screens/ScreenStyle.h"

#include "screens/VisibleArea.h"
#include "ui/CustomDrawNode.h"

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

} // namespace trove
