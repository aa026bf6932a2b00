/*
 * Runs a layer's queued actions as one tagged sequence and reports its phases. A start method
 * first lets the subclass fill the queue, then runs it; the call at the end of the sequence goes
 * through `endAnimation`, as does an in-animation cut short by an out-animation. A queue serves
 * one animation, so a subclass has to fill it again for the next.
 */
#include "ui/views/ViewLayer.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace trove {

void ViewLayer::addActionIn(TimedAction* action) {
    if (action)
        actionsIn.emplace_back(action);
}

void ViewLayer::addActionOut(TimedAction* action) {
    if (action)
        actionsOut.emplace_back(action);
}

void ViewLayer::addListener(ViewLayerListener* listener) {
    listeners.push_back(listener);
}

void ViewLayer::removeListener(ViewLayerListener* listener) {
    // Every entry of the listener goes, so one added twice needs a single removal.
    std::erase(listeners, listener);
}

void ViewLayer::removeAllListeners() {
    listeners.clear();
}

void ViewLayer::focus() {
    // Set before the hook, so `isFocused` gives the new state inside it.
    focused = true;
    onFocus();
}

void ViewLayer::lostFocus() {
    focused = false;
    onLostFocus();
}

void ViewLayer::onTerm() {
    actionsIn.clear();
    actionsOut.clear();
}

TimedAction* ViewLayer::makeSequence(float delay, const std::vector<Ptr<TimedAction>>& queue,
                                     void (ViewLayer::*finished)()) {
    std::vector<TimedAction*> together(queue.begin(), queue.end());
    // With a delay of 0.5 and queued actions of 0.25 and 1 second, `finished` is called after
    // about 1.5 seconds.
    return sequence(trove::delay(delay), spawn(together), call([this, finished] { (this->*finished)(); }));
}

void ViewLayer::startAnimationIn(float delay) {
    onInitAnimationIn();
    // An empty queue reports only the end: neither the hook nor the listeners hear a start.
    if (actionsIn.empty()) {
        animationInFinishedCallback();
        return;
    }
    runAction(tagged(kActionTagIn, makeSequence(delay, actionsIn, &ViewLayer::animationInFinishedCallback)));
    callListenersAnimationStart();
    callListenersAnimationInStart();
    onAnimationInStart();
}

void ViewLayer::startAnimationOut(float delay) {
    onInitAnimationOut();
    if (actionsOut.empty()) {
        animationOutFinishedCallback();
        return;
    }
    // The in queue stays filled while its sequence runs, so it also tells of an animation that has
    // to stop before the layer goes out.
    if (!actionsIn.empty())
        animationInStopped();
    runAction(tagged(kActionTagOut, makeSequence(delay, actionsOut, &ViewLayer::animationOutFinishedCallback)));
    actionsOut.clear();
    callListenersAnimationStart();
    callListenersAnimationOutStart();
    onAnimationOutStart();
}

void ViewLayer::endAnimation(int tag, std::vector<Ptr<TimedAction>>& queue, void (ViewLayer::*hook)(), Phase phase) {
    // A listener may take this layer out of the scene: it must live until the last of them has heard.
    const Ptr<ViewLayer> self(this);
    stopActionByTag(tag);
    // Emptied before the hook, so `isAnimatingIn` is false in the in-animation's end hooks, and
    // actions a hook queues are kept for the next animation.
    queue.clear();
    (this->*hook)();
    callListenersAnimationEnd();
    tellListeners(phase);
}

void ViewLayer::animationInFinishedCallback() {
    endAnimation(kActionTagIn, actionsIn, &ViewLayer::onAnimationInEnd, &ViewLayerListener::onAnimationInEnd);
}

void ViewLayer::animationInStopped() {
    endAnimation(kActionTagIn, actionsIn, &ViewLayer::onAnimationInStopped, &ViewLayerListener::onAnimationInStopped);
}

void ViewLayer::animationOutFinishedCallback() {
    endAnimation(kActionTagOut, actionsOut, &ViewLayer::onAnimationOutEnd, &ViewLayerListener::onAnimationOutEnd);
}

void ViewLayer::tellListeners(Phase phase) {
    // On a copy: a listener may add or remove listeners while it hears.
    for (ViewLayerListener* listener : std::vector(listeners))
        (listener->*phase)(this);
}

} // namespace trove
