/*
 * Listens for touches while the node is in the scene and forwards them to virtual methods, through
 * which a subclass can take part.
 */
#include "ui/bubbles/ScaledScrollView.h"

#include "engine/Engine.h"

namespace trove {

void ScaledScrollView::onEnter() {
    Node::onEnter();
    touchListener = create<TouchListener>();
    touchListener->swallowsTouches = true;
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    Engine::get().getEvents().add(touchListener, kTouchPriority);
}

void ScaledScrollView::onExit() {
    Node::onExit();
    // The callbacks hold `this`, so the listener is taken out when the node leaves; entering again
    // makes a new one.
    if (touchListener)
        Engine::get().getEvents().remove(touchListener);
    touchListener.reset();
}

bool ScaledScrollView::onTouchBegan(const Touch&) {
    // A refused touch goes on to other listeners, although `swallowsTouches` is set.
    return false;
}

} // namespace trove
