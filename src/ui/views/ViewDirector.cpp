/*
 * Moves layers on and off a stack of pointers, while the node's child list keeps them alive. A
 * layer comes in through `adopt` and leaves through `terminate`: at once when nothing is animated,
 * otherwise when the layer, which the director listens to, reports the end of its out-animation. A
 * layer still going out is therefore off the stack already and yet remains a child.
 */
#include "ui/views/ViewDirector.h"

#include "platform/Log.h"

#include <algorithm>

namespace trove {
ViewDirector::~ViewDirector() {
    // Layers may outlive the director where something else keeps them: they must not tell it anything.
    for (const Ptr<Node>& child : getChildren())
        if (auto* layer = dynamic_cast<ViewLayer*>(child.get()))
            layer->removeListener(this);
}

// Null passes, since `changeView` takes it as a request to empty the stack; `pushView` tests for
// null itself.
bool ViewDirector::accepts(ViewLayer* layer) const {
    if (!layer || !layer->getParent())
        return true;
    logError("A layer that already has a parent can't join a director's stack");
    return false;
}

void ViewDirector::adopt(ViewLayer* layer, int z) {
    addChild(layer, z);
    layer->addListener(this);
    layer->onInit();
    // Pushed only after `onInit`, so when `pushView` adds a layer, `getCurrentView` still gives
    // the former top during that hook.
    layerStack.push_back(layer);
    layer->focus();
}

void ViewDirector::terminate(ViewLayer* layer) {
    // Leaving the parent may drop the last reference, so the layer is held until the method ends.
    const Ptr<ViewLayer> keep(layer);
    layer->onTerm();
    // A layer that is shown again later must not tell this director twice.
    layer->removeListener(this);
    if (isChild(layer))
        layer->removeFromParent();
}

void ViewDirector::pushView(ViewLayer* layer, bool animated) {
    if (!layer || !accepts(layer))
        return;
    const Ptr<ViewLayer> keep(layer);
    if (ViewLayer* top = getCurrentView())
        top->lostFocus();
    adopt(layer, layer->getLocalZOrder());
    if (animated)
        layer->startAnimationIn(0);
}

void ViewDirector::popView(bool animated) {
    ViewLayer* top = getCurrentView();
    if (!top)
        return;
    const Ptr<ViewLayer> keep(top);
    top->lostFocus();
    if (animated) {
        // The layer stays a child until its out-animation ends, which may be at once.
        top->startAnimationOut(0);
    } else {
        terminate(top);
    }
    // Erased by value, since hooks and listeners called above may have changed the stack.
    std::erase(layerStack, top);
    if (ViewLayer* newTop = getCurrentView())
        newTop->focus();
}

void ViewDirector::changeView(ViewLayer* layer, bool animated) {
    if (!accepts(layer))
        return;
    const Ptr<ViewLayer> keep(layer);
    // An empty stack has no bottom layer to go under, so the new layer keeps its own z.
    if (layerStack.empty() && layer)
        return pushView(layer, animated);
    if (!animated) {
        while (!layerStack.empty()) {
            terminate(layerStack.back());
            layerStack.pop_back();
        }
        if (layer)
            adopt(layer, layer->getLocalZOrder());
        return;
    }
    float delay = 0;
    int bottomZ = 0;
    while (!layerStack.empty()) {
        ViewLayer* top = layerStack.back();
        const Ptr<ViewLayer> keepTop(top);
        bottomZ = top->getLocalZOrder();
        top->lostFocus();
        top->startAnimationOut(delay);
        // Read after `startAnimationOut`, whose `onInitAnimationOut` hook may set it.
        // Out-durations of 0.5 at the top and 0.25 below it give starts at 0 and 0.5, and the new
        // layer comes in at 0.75.
        delay += top->getOutDuration();
        if (layer && layer->isClearPoppedOnInEnd())
            poppedLayers.push_back(top);
        layerStack.pop_back();
    }
    if (!layer)
        return;
    adopt(layer, layer->isInsertOnTop() ? layer->getLocalZOrder() : bottomZ - 1);
    layer->startAnimationIn(delay);
}

void ViewDirector::removeFromStackPopped(ViewLayer* layer) {
    if (!isChild(layer))
        return;
    const auto found = std::find(poppedLayers.begin(), poppedLayers.end(), layer);
    if (found != poppedLayers.end())
        poppedLayers.erase(found);
}

bool ViewDirector::isChild(ViewLayer* layer) const {
    const auto& children = getChildren();
    return std::find(children.begin(), children.end(), layer) != children.end();
}

void ViewDirector::onAnimationOutEnd(ViewLayer* layer) {
    // A layer that itself clears others does not wait to be cleared, even if it is set to stay.
    if (layer->isStayUntilCleared() && !layer->isClearPoppedOnInEnd())
        return;
    removeFromStackPopped(layer);
    terminate(layer);
}

void ViewDirector::onAnimationInEnd(ViewLayer* layer) {
    if (!layer->isClearPoppedOnInEnd())
        return;
    // Retained while we look, since terminating one layer may let go of another.
    const std::vector<Ptr<Node>> children = getChildren();
    // The list is emptied first, so layers replaced while these are terminated wait for a later
    // clearing.
    const std::vector<ViewLayer*> popped = std::exchange(poppedLayers, {});
    for (ViewLayer* waiting : popped) {
        // The pointer is looked up among the children before it is followed, since a waiting layer
        // may have left the scene already.
        const bool child = std::find(children.begin(), children.end(), waiting) != children.end();
        if (child && waiting->isStayUntilCleared())
            terminate(waiting);
    }
}

} // namespace trove
