#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "ui/views/ViewLayerListener.h"

#include <vector>

namespace trove {

/// The animated layer that every screen and dialog is. A subclass queues targeted actions for its next in- or
/// out-animation in `onInitAnimationIn` and `onInitAnimationOut`; the layer runs each queue side by side after a
/// delay, as one sequence tagged `kActionTagIn` or `kActionTagOut`, and reports every phase to its own hooks first,
/// then to its listeners. A `ViewDirector` stacks layers and decides when they leave the scene, by the three placement
/// flags below.
class ViewLayer : public Node {
public:
    static constexpr int kActionTagIn = 111;
    static constexpr int kActionTagOut = 222;

    /// Queues an action, usually `targeted` at a child, for the next in- or out-animation.
    void addActionIn(TimedAction* action);
    void addActionOut(TimedAction* action);
    /// Listeners are not owned; one added twice hears twice.
    void addListener(ViewLayerListener* listener);
    void removeListener(ViewLayerListener* listener);
    void removeAllListeners();

    void focus();
    void lostFocus();
    [[nodiscard]] bool isFocused() const { return focused; }

    /// Gathers the queued actions and runs them after the delay. With nothing queued the animation ends at once.
    void startAnimationIn(float delay);
    /// As above; an in-animation still running is stopped first, unless nothing is queued to go out.
    void startAnimationOut(float delay);
    /// The three ways an animation ends: each stops its sequence, lets go of its queue and tells the hook, then the
    /// listeners.
    void animationInFinishedCallback();
    void animationInStopped();
    void animationOutFinishedCallback();
    /// Whether an in-animation is queued or running.
    [[nodiscard]] bool isAnimatingIn() const { return !actionsIn.empty(); }

    /// False: a director that changes to this layer puts it under the layers it replaces.
    void setInsertOnTop(bool on) { insertOnTop = on; }
    [[nodiscard]] bool isInsertOnTop() const { return insertOnTop; }
    /// A director that changes to this layer clears the layers it replaced, once this one has come in.
    void setClearPoppedOnInEnd(bool on) { clearPoppedOnInEnd = on; }
    [[nodiscard]] bool isClearPoppedOnInEnd() const { return clearPoppedOnInEnd; }
    /// After its own out-animation the layer stays in the scene until a clearing layer has come in.
    void setStayUntilCleared(bool on) { stayUntilCleared = on; }
    [[nodiscard]] bool isStayUntilCleared() const { return stayUntilCleared; }
    /// Seconds that the layers under this one wait before they start going out; set in `onInitAnimationOut`.
    void setOutDuration(float seconds) { outDuration = seconds; }
    [[nodiscard]] float getOutDuration() const { return outDuration; }

    /// Added to a director.
    virtual void onInit() {}
    /// About to leave the scene: lets go of both queues.
    virtual void onTerm();
    virtual void onFocus() {}
    virtual void onLostFocus() {}
    virtual void onInitAnimationIn() {}
    virtual void onInitAnimationOut() {}
    virtual void onAnimationInStart() {}
    virtual void onAnimationInEnd() {}
    virtual void onAnimationInStopped() {}
    virtual void onAnimationOutStart() {}
    virtual void onAnimationOutEnd() {}

    void callListenersAnimationStart() { tellListeners(&ViewLayerListener::onAnimationStart); }
    void callListenersAnimationEnd() { tellListeners(&ViewLayerListener::onAnimationEnd); }
    void callListenersAnimationInStart() { tellListeners(&ViewLayerListener::onAnimationInStart); }
    void callListenersAnimationInEnd() { tellListeners(&ViewLayerListener::onAnimationInEnd); }
    void callListenersAnimationInStopped() { tellListeners(&ViewLayerListener::onAnimationInStopped); }
    void callListenersAnimationOutStart() { tellListeners(&ViewLayerListener::onAnimationOutStart); }
    void callListenersAnimationOutEnd() { tellListeners(&ViewLayerListener::onAnimationOutEnd); }

private:
    using Phase = void (ViewLayerListener::*)(ViewLayer*);
    void tellListeners(Phase phase);
    /// The end steps share their order: stop the sequence, let go of the queue, the hook, then the listeners.
    void endAnimation(int tag, std::vector<Ptr<TimedAction>>& queue, void (ViewLayer::*hook)(), Phase phase);
    [[nodiscard]] TimedAction* makeSequence(float delay, const std::vector<Ptr<TimedAction>>& queue,
                                            void (ViewLayer::*finished)());

    std::vector<Ptr<TimedAction>> actionsIn;
    std::vector<Ptr<TimedAction>> actionsOut;
    std::vector<ViewLayerListener*> listeners;
    bool insertOnTop = true;
    bool clearPoppedOnInEnd = false;
    bool stayUntilCleared = false;
    bool focused = false;
    float outDuration = 0;
};

} // namespace trove
