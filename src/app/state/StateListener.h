#pragma once

namespace trove {

/// Told of every change of `GameController`'s state stack, after the change: a listener reads the new top with
/// `GameController::getCurrentState` and the screen before it with `getPreviousState`. Listeners are called in the
/// order they registered.
class StateListener {
public:
    virtual ~StateListener() = default;

    /// The whole stack was replaced by one screen.
    virtual void onStateChanged() = 0;
    /// A dialog was pushed.
    virtual void onStatePushed() = 0;
    /// The top dialog was taken off.
    virtual void onStatePopped() = 0;
};

} // namespace trove
