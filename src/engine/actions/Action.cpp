#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace trove {
namespace {

// Frame times add up to the length of an action only roughly: 20 frames of 1/20 s must end a one-second action.
constexpr double kTolerance = 1e-6;

} // namespace

void TimedAction::start(Node* node) {
    Action::start(node);
    elapsed = 0;
    done = false;
}

double TimedAction::step(double seconds) {
    elapsed += seconds;
    done = elapsed + kTolerance >= duration;
    update(done ? 1.0f : static_cast<float>(elapsed / duration));
    return done ? std::max(0.0, elapsed - duration) : -1.0;
}

TimedAction* TimedAction::reverse() const {
    return delay(duration);
}

} // namespace trove
