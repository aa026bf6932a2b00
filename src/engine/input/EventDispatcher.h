#pragma once

#include "engine/input/Listeners.h"

#include <any>
#include <string_view>
#include <vector>

namespace trove {

/// Hands touches, keys, the wheel and named events to listeners. Listeners with a negative fixed priority come
/// first (lowest first), then those tied to nodes, from the node drawn on top down, then positive fixed priorities.
/// A listener may add or remove listeners, itself too, while it hears: what it removes hears no more.
class EventDispatcher {
public:
    explicit EventDispatcher(Node*& scene) : scene(scene) {}
    ~EventDispatcher();

    /// Ties the listener to a node.
    void add(EventListener* listener, Node* node);
    /// A fixed priority other than 0.
    void add(EventListener* listener, int fixedPriority);
    void remove(EventListener* listener);
    void removeAllOf(Node* node);
    /// A custom listener for the name with a fixed priority of 1, for a short `add`.
    CustomListener* addCustom(std::string name, std::function<void(CustomEvent&)> onEvent);

    void dispatchCustom(std::string_view name, std::any data = {});
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void keyPressed(Key key);
    void keyReleased(Key key);
    void wheel(Vec2 location, float amount);

    /// Gives the current touch to one listener alone: the others that claimed it hear it cancelled.
    void takeOverTouch(TouchListener* taker);
    [[nodiscard]] bool isTouching() const { return touching; }

private:
    /// The listeners of a kind that hear now, in order.
    template <typename Kind>
    [[nodiscard]] std::vector<Ptr<Kind>> inOrder() const;
    [[nodiscard]] bool hears(const EventListener& listener) const;
    void endTouch(bool cancelled);
    void hearKey(std::function<void(Key)> KeyListener::*handler, Key key);

    Node*& scene;
    std::vector<Ptr<EventListener>> listeners;
    std::vector<Ptr<TouchListener>> claimants;
    Touch touch;
    bool touching = false;
    unsigned added = 0;
};

} // namespace trove
