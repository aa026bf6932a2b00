#pragma once

#include "engine/actions/Action.h"

namespace trove {

// Easings bend the progress of a timed action. Ease-in of rate r is t^r, ease-out t^(1/r); the back easings overshoot
// by 1.70158.

[[nodiscard]] TimedAction* easeIn(TimedAction* action, float rate);
[[nodiscard]] TimedAction* easeOut(TimedAction* action, float rate);
[[nodiscard]] TimedAction* easeInOut(TimedAction* action, float rate);
[[nodiscard]] TimedAction* easeSineIn(TimedAction* action);
[[nodiscard]] TimedAction* easeSineOut(TimedAction* action);
[[nodiscard]] TimedAction* easeSineInOut(TimedAction* action);
[[nodiscard]] TimedAction* easeBackIn(TimedAction* action);
[[nodiscard]] TimedAction* easeBackOut(TimedAction* action);
[[nodiscard]] TimedAction* easeBackInOut(TimedAction* action);
[[nodiscard]] TimedAction* easeQuadIn(TimedAction* action);
[[nodiscard]] TimedAction* easeQuadOut(TimedAction* action);
[[nodiscard]] TimedAction* easeQuadInOut(TimedAction* action);

enum class Easing {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    QuadIn,
    QuadOut,
    QuadInOut
};

/// The bent progress, for a progress of 0 to 1.
[[nodiscard]] float ease(Easing easing, float t, float rate = 2);

} // namespace trove
