#pragma once

#include "model/game/CustomEventListener.h"
#include "model/game/ListenerList.h"

namespace trove {

/// The event bus of the game: the application, the audio and the game screen listen, and everyone posts through
/// the application. The bus never looks at what an event means.
class CustomEventsManager {
public:
    virtual ~CustomEventsManager() = default;

    void addListener(CustomEventListener* listener) { listeners.add(listener); }
    void removeListener(CustomEventListener* listener) { listeners.remove(listener); }
    void removeAllListeners() { listeners.clear(); }
    void clean() { listeners.clear(); }

    void dispatch(CustomEventType type, int value) {
        listeners.notify([&](CustomEventListener& listener) { listener.onEvent(type, value); });
    }

private:
    ListenerList<CustomEventListener> listeners;
};

} // namespace trove
