#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace trove {

class Node;

/// One finger on the screen; the mouse's left button is one too. Points are in design units.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
    Vec2 startLocation{0, 0};
};

enum class Key { Back, Enter, Space, Other };

/// A named event with whatever its sender attaches. A listener may stop it from reaching the ones after it.
class CustomEvent {
public:
    CustomEvent(std::string_view name, std::any data) : name(name), data(std::move(data)) {}

    [[nodiscard]] std::string_view getName() const { return name; }
    [[nodiscard]] const std::any& getData() const { return data; }
    void stop() { stopped = true; }
    [[nodiscard]] bool isStopped() const { return stopped; }

private:
    std::string_view name;
    std::any data;
    bool stopped = false;
};

/// The base of every listener. A listener tied to a node hears only while its node is in the scene and shown, and
/// goes with it; the others hear by their fixed priority.
class EventListener : public RefCounted {
public:
    void setEnabled(bool on) { enabled = on; }
    [[nodiscard]] bool isEnabled() const { return enabled; }
    [[nodiscard]] Node* getNode() const { return node; }
    [[nodiscard]] int getFixedPriority() const { return fixedPriority; }

private:
    friend class EventDispatcher;
    Node* node = nullptr;
    int fixedPriority = 0;
    unsigned order = 0;
    bool enabled = true;
    bool removed = false;
};

/// Hears a touch from beginning to end if `onBegan` claims it. One that swallows keeps a claimed touch from the
/// listeners after it.
class TouchListener : public EventListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowsTouches = false;
};

/// One that swallows keeps keys from the listeners after it.
class KeyListener : public EventListener {
public:
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
    bool swallowsKeys = false;
};

/// The mouse wheel, turned over a point: positive `amount` scrolls the content up. Answering true uses it up.
class WheelListener : public EventListener {
public:
    std::function<bool(Vec2 location, float amount)> onScroll;
};

class CustomListener : public EventListener {
public:
    CustomListener(std::string name, std::function<void(CustomEvent&)> onEvent)
        : name(std::move(name)), onEvent(std::move(onEvent)) {}

    const std::string name;
    std::function<void(CustomEvent&)> onEvent;
};

} // namespace trove
