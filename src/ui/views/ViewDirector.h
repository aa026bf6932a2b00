#pragma once

#include "engine/scene/Node.h"
#include "ui/views/ViewLayer.h"
#include "ui/views/ViewLayerListener.h"

#include <deque>
#include <vector>

namespace trove {

/// A node that stacks animated layers as its children: it replaces the whole stack, pushes a layer on top or pops
/// the top one. The layer on top has the focus. Layers going out leave the scene at the end of their out-animation,
/// or, if they stay until cleared, once a layer that clears them has come in. When the whole stack is replaced, each
/// layer starts going out after the out-durations of those above it, and the new layer comes in after all of them.
///
/// The director hears every layer it holds; subclasses that hear too call the director's own operation first.
class ViewDirector : public Node, public ViewLayerListener {
public:
    ~ViewDirector() override;

    /// The top of the stack, or nothing.
    [[nodiscard]] ViewLayer* getCurrentView() const { return layerStack.empty() ? nullptr : layerStack.back(); }
    [[nodiscard]] const std::deque<ViewLayer*>& getLayerStack() const { return layerStack; }

    /// Replaces the whole stack; a null layer only takes the old ones away. A layer that already has a parent is
    /// refused, and logged.
    virtual void changeView(ViewLayer* layer, bool animated);
    virtual void pushView(ViewLayer* layer, bool animated);
    /// Nothing on an empty stack.
    virtual void popView(bool animated);
    /// Forgets the layer among those waiting to be cleared, if it is still a child.
    void removeFromStackPopped(ViewLayer* layer);

    void onAnimationStart(ViewLayer*) override {}
    void onAnimationEnd(ViewLayer*) override {}
    void onAnimationInStart(ViewLayer*) override {}
    void onAnimationInEnd(ViewLayer* layer) override;
    void onAnimationInStopped(ViewLayer*) override {}
    void onAnimationOutStart(ViewLayer*) override {}
    void onAnimationOutEnd(ViewLayer* layer) override;

private:
    /// A layer that is some node's child already is refused, with a log line: the stack would lose track of it.
    [[nodiscard]] bool accepts(ViewLayer* layer) const;
    /// Makes the layer a child, hears it, tells it and puts it on top with the focus.
    void adopt(ViewLayer* layer, int z);
    /// Tells the layer and takes it out of the scene, if it is still a child.
    void terminate(ViewLayer* layer);
    [[nodiscard]] bool isChild(ViewLayer* layer) const;

    std::deque<ViewLayer*> layerStack;    // bottom first; the scene graph keeps them alive
    std::vector<ViewLayer*> poppedLayers; // replaced, waiting for a clearing layer to come in
};

} // namespace trove
