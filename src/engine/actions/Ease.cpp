/*
 * Wraps a timed action so that the progress it receives follows a curve instead of a straight
 * line. The factories build the wrapper, which keeps the inner duration, passes start and stop
 * straight through, and sends each update through `ease` first. Reversing it reverses the inner
 * action and swaps the curve for its counterpart, keeping the rate.
 */
#include "engine/actions/Ease.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace trove {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The easing that runs the other way: what an ease-in reversed is.
Easing mirrored(Easing easing) {
    switch (easing) {
    case Easing::In:
        return Easing::Out;
    case Easing::Out:
        return Easing::In;
    case Easing::SineIn:
        return Easing::SineOut;
    case Easing::SineOut:
        return Easing::SineIn;
    case Easing::BackIn:
        return Easing::BackOut;
    case Easing::BackOut:
        return Easing::BackIn;
    case Easing::QuadIn:
        return Easing::QuadOut;
    case Easing::QuadOut:
        return Easing::QuadIn;
    // The in-out curves are symmetric about their middle, so they are their own counterparts.
    default:
        return easing;
    }
}

// Only progress is bent, never the time: both actions last equally long. With a back easing the
// inner action can be given progress below 0 or above 1.
class Eased : public TimedAction {
public:
    Eased(TimedAction* action, Easing easing, float rate)
        : TimedAction(action->getDuration()), action(action), easing(easing), rate(rate) {}

    void start(Node* node) override {
        TimedAction::start(node);
        action->start(node);
    }
    void update(float progress) override { action->update(ease(easing, progress, rate)); }
    void stop() override { action->stop(); }
    TimedAction* reverse() const override { return create<Eased>(action->reverse(), mirrored(easing), rate); }

private:
    Ptr<TimedAction> action;
    Easing easing;
    float rate;
};

// The rate matters only to the power curves; the sine, back and quad ones ignore it. The action
// must not be null.
TimedAction* make(TimedAction* action, Easing easing, float rate = 2) {
    return create<Eased>(action, easing, rate);
}

} // namespace

float ease(Easing easing, float t, float rate) {
    constexpr auto pi = glm::pi<float>();
    switch (easing) {
    case Easing::In:
        // At rate 2, halfway gives 0.25 here and about 0.71 for `Out`. A negative `t` with a
        // fractional exponent would give NaN.
        return std::pow(t, rate);
    case Easing::Out:
        return std::pow(t, 1 / rate);
    case Easing::InOut:
        // Each half runs its own power curve, and they meet at 0.5. At rate 2, 0.25 gives 0.125
        // and 0.75 gives 0.875.
        t *= 2;
        return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    case Easing::SineIn:
        return 1 - std::cos(t * pi / 2);
    case Easing::SineOut:
        return std::sin(t * pi / 2);
    case Easing::SineInOut:
        return -0.5f * (std::cos(pi * t) - 1);
    case Easing::BackIn:
        // Dips below 0 before it rises: halfway gives about -0.088.
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Easing::BackOut:
        // Shifting `t` to run from -1 to 0 turns the ease-in curve round, so it passes 1 and
        // settles back: halfway gives about 1.088.
        t -= 1;
        return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
    case Easing::BackInOut: {
        // The overshoot is enlarged because each half covers only half the distance. Progress 0.25
        // gives about -0.1.
        constexpr float overshoot = kOvershoot * 1.525f;
        t *= 2;
        if (t < 1)
            return t * t * ((overshoot + 1) * t - overshoot) / 2;
        t -= 2;
        return (t * t * ((overshoot + 1) * t + overshoot)) / 2 + 1;
    }
    case Easing::QuadIn:
        return t * t;
    case Easing::QuadOut:
        // Halfway gives 0.75, the counterpart of 0.25 for `QuadIn`.
        return -t * (t - 2);
    case Easing::QuadInOut:
        t *= 2;
        if (t < 1)
            return t * t / 2;
        t -= 1;
        // Continues from 0.5, where the first half ends: progress 0.75 makes `t` 0.5 here and
        // gives 0.875.
        return -0.5f * (t * (t - 2) - 1);
    }
    return t;
}

TimedAction* easeIn(TimedAction* action, float rate) {
    return make(action, Easing::In, rate);
}
TimedAction* easeOut(TimedAction* action, float rate) {
    return make(action, Easing::Out, rate);
}
TimedAction* easeInOut(TimedAction* action, float rate) {
    return make(action, Easing::InOut, rate);
}
TimedAction* easeSineIn(TimedAction* action) {
    return make(action, Easing::SineIn);
}
TimedAction* easeSineOut(TimedAction* action) {
    return make(action, Easing::SineOut);
}
TimedAction* easeSineInOut(TimedAction* action) {
    return make(action, Easing::SineInOut);
}
TimedAction* easeBackIn(TimedAction* action) {
    return make(action, Easing::BackIn);
}
TimedAction* easeBackOut(TimedAction* action) {
    return make(action, Easing::BackOut);
}
TimedAction* easeBackInOut(TimedAction* action) {
    return make(action, Easing::BackInOut);
}
TimedAction* easeQuadIn(TimedAction* action) {
    return make(action, Easing::QuadIn);
}
TimedAction* easeQuadOut(TimedAction* action) {
    return make(action, Easing::QuadOut);
}
TimedAction* easeQuadInOut(TimedAction* action) {
    return make(action, Easing::QuadInOut);
}

} // namespace trove
