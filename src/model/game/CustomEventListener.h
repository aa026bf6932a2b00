#pragma once

namespace trove {

/// The numbered events that screens, dialogs, bursts and the board view post on the game's event bus. The model
/// only carries them; the application defines their values.
enum CustomEventType : int;

/// Receives the events of the bus, each with one integer value. Never deleted through this interface.
class CustomEventListener {
public:
    virtual void onEvent(CustomEventType type, int value) = 0;

protected:
    ~CustomEventListener() = default;
};

} // namespace trove
