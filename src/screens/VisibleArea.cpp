/*
 * Asks the running engine's view for its visible rectangle on each call, so nothing is cached
 * here.
 */
#include "screens/VisibleArea.h"

#include "engine/Engine.h"

namespace trove {

VisibleArea VisibleArea::get() {
    if (Engine* engine = Engine::find()) {
        const Rect visible = engine->getView().getVisibleRect();
        return {visible.origin, visible.size};
    }
    return {};
}

} // namespace trove
