/*
 * Keeps one list of listeners and, when a touch begins or a key, wheel or custom event comes,
 * builds a sorted snapshot of the matching ones that can hear it. The snapshot's Ptrs keep them
 * alive, and `hears` is asked again before each call, so a handler can change the list in
 * mid-round. A touch also leaves claimants behind, and its later moves and its end reach those
 * alone.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace trove {

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : listeners)
        if (listener->node)
            listener->node->countListener(-1);
}

// A node or a nonzero fixed priority marks a listener as already added, so a second `add` of
// either form does nothing until `remove` clears both. `hears` follows the plain node pointer, so
// the listeners must be removed before their node is destroyed.
void EventDispatcher::add(EventListener* listener, Node* node) {
    if (!listener || !node || listener->node || listener->fixedPriority != 0)
        return;
    listener->node = node;
    listener->order = added++;
    listener->removed = false;
    node->countListener(+1);
    listeners.emplace_back(listener);
}

// Zero is refused because `inOrder` reads it as the mark of a listener tied to a node.
void EventDispatcher::add(EventListener* listener, int fixedPriority) {
    if (!listener || fixedPriority == 0 || listener->node || listener->fixedPriority != 0)
        return;
    listener->fixedPriority = fixedPriority;
    listener->order = added++;
    listener->removed = false;
    listeners.emplace_back(listener);
}

CustomListener* EventDispatcher::addCustom(std::string name, std::function<void(CustomEvent&)> onEvent) {
    auto* listener = create<CustomListener>(std::move(name), std::move(onEvent));
    add(listener, 1);
    return listener;
}

void EventDispatcher::remove(EventListener* listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end())
        return;
    // Keeps the listener alive past the erase below, even if the list held the last reference.
    const Ptr<EventListener> kept = *found;
    // Snapshots taken earlier may still hold this listener; the flag makes `hears` turn it down
    // there.
    kept->removed = true;
    if (kept->node)
        kept->node->countListener(-1);
    kept->node = nullptr;
    kept->fixedPriority = 0;
    listeners.erase(found);
    // It loses a touch it had claimed without hearing it end or be cancelled.
    std::erase_if(claimants, [&](const Ptr<TouchListener>& claimant) { return claimant.get() == kept.get(); });
}

void EventDispatcher::removeAllOf(Node* node) {
    // Gathered first, since `remove` erases from the list being walked.
    std::vector<EventListener*> tied;
    for (const auto& listener : listeners)
        if (listener->node == node)
            tied.push_back(listener.get());
    for (EventListener* listener : tied)
        remove(listener);
}

bool EventDispatcher::hears(const EventListener& listener) const {
    if (listener.removed || !listener.enabled)
        return false;
    if (!listener.node)
        return true;
    if (!listener.node->isRunning())
        return false;
    for (const Node* node = listener.node; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

template <typename Kind>
std::vector<Ptr<Kind>> EventDispatcher::inOrder() const {
    std::vector<Ptr<Kind>> found;
    for (const auto& listener : listeners)
        if (auto* kind = dynamic_cast<Kind*>(listener.get()); kind && hears(*kind))
            found.emplace_back(kind);
    if (scene) {
        Node::numberInDrawingOrder(*scene);
    }
    // Fixed priorities below zero, the nodes (topmost first), then fixed priorities above zero; ties by age.
    const auto rank = [](const EventListener& listener) {
        return listener.getFixedPriority() < 0 ? 0 : listener.getFixedPriority() == 0 ? 1 : 2;
    };
    // With fixed priorities -5 and 3 and nodes of draw orders 2 and 7, the result is -5, node 7,
    // node 2, 3. The higher draw order is drawn later and so lies on top.
    std::stable_sort(found.begin(), found.end(), [&](const Ptr<Kind>& a, const Ptr<Kind>& b) {
        if (rank(*a) != rank(*b))
            return rank(*a) < rank(*b);
        if (a->getNode() && b->getNode() && a->getNode()->getDrawOrder() != b->getNode()->getDrawOrder())
            return a->getNode()->getDrawOrder() > b->getNode()->getDrawOrder();
        if (a->getFixedPriority() != b->getFixedPriority())
            return a->getFixedPriority() < b->getFixedPriority();
        return a->order < b->order;
    });
    return found;
}

void EventDispatcher::dispatchCustom(std::string_view name, std::any data) {
    CustomEvent event(name, std::move(data));
    for (const auto& listener : inOrder<CustomListener>()) {
        if (listener->name != name || !hears(*listener))
            continue;
        listener->onEvent(event);
        if (event.isStopped())
            break;
    }
}

void EventDispatcher::touchBegan(Vec2 location) {
    // One touch is followed at a time; a new one first cancels the old, whose claimants would
    // otherwise never hear an end.
    if (touching)
        endTouch(true);
    touching = true;
    touch.id = 0;
    touch.location = touch.previousLocation = touch.startLocation = location;
    for (const auto& listener : inOrder<TouchListener>()) {
        if (!hears(*listener) || !listener->onBegan || !listener->onBegan(touch))
            continue;
        claimants.push_back(listener);
        if (listener->swallowsTouches)
            break;
    }
}

void EventDispatcher::touchMoved(Vec2 location) {
    if (!touching)
        return;
    touch.previousLocation = touch.location;
    touch.location = location;
    // Walks a copy, because a handler may call `takeOverTouch` or `remove`; the search skips those
    // that have lost their claim since.
    for (const auto& listener : std::vector(claimants))
        if (hears(*listener) && listener->onMoved &&
            std::find(claimants.begin(), claimants.end(), listener) != claimants.end())
            listener->onMoved(touch);
}

void EventDispatcher::touchEnded(Vec2 location) {
    if (!touching)
        return;
    touch.previousLocation = touch.location;
    touch.location = location;
    endTouch(false);
}

void EventDispatcher::touchCancelled() {
    if (touching)
        endTouch(true);
}

void EventDispatcher::endTouch(bool cancelled) {
    // Cleared before the handlers run, so that they find `isTouching` false and the claimants of
    // this touch already gone from the member.
    touching = false;
    const std::vector<Ptr<TouchListener>> ending = std::move(claimants);
    claimants.clear();
    for (const auto& listener : ending) {
        if (!hears(*listener))
            continue;
        const auto& handler = cancelled ? listener->onCancelled : listener->onEnded;
        if (handler)
            handler(touch);
    }
}

void EventDispatcher::takeOverTouch(TouchListener* taker) {
    std::vector<Ptr<TouchListener>> others;
    for (const auto& claimant : claimants)
        if (claimant.get() != taker)
            others.push_back(claimant);
    // The claim changes hands before the others are told, so their `onCancelled` handlers run with
    // the taker as sole claimant. The taker needn't have claimed the touch in `onBegan`.
    claimants.clear();
    claimants.emplace_back(taker);
    for (const auto& other : others)
        if (hears(*other) && other->onCancelled)
            other->onCancelled(touch);
}

void EventDispatcher::keyPressed(Key key) {
    hearKey(&KeyListener::onPressed, key);
}

void EventDispatcher::keyReleased(Key key) {
    hearKey(&KeyListener::onReleased, key);
}

// The member pointer picks `onPressed` or `onReleased`, so both share one path. A listener that
// swallows stops the key even if it has no handler for it.
void EventDispatcher::hearKey(std::function<void(Key)> KeyListener::*handler, Key key) {
    for (const auto& listener : inOrder<KeyListener>()) {
        if (!hears(*listener))
            continue;
        if (const auto& handle = (*listener).*handler)
            handle(key);
        if (listener->swallowsKeys)
            break;
    }
}

void EventDispatcher::wheel(Vec2 location, float amount) {
    for (const auto& listener : inOrder<WheelListener>())
        if (hears(*listener) && listener->onScroll && listener->onScroll(location, amount))
            break;
}

} // namespace trove
