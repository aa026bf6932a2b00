#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace trove {

// The timed actions. Each is fresh from `create` and is meant to be run once:
//
//     sprite->runAction(sequence(delay(wait), easeSineIn(scaleTo(0.15f, 1.3f)), call([this] { done = true; })));
//
// Moves running side by side on one node add up, a move-to beside a move-by too: each moves the node by its own share
// of the way from wherever the others have put it.

[[nodiscard]] TimedAction* moveBy(float duration, Vec2 offset);
[[nodiscard]] TimedAction* moveTo(float duration, Vec2 position);
[[nodiscard]] TimedAction* scaleTo(float duration, float scale);
[[nodiscard]] TimedAction* scaleTo(float duration, float scaleX, float scaleY);
[[nodiscard]] TimedAction* scaleBy(float duration, float factor);
[[nodiscard]] TimedAction* rotateTo(float duration, float degrees);
[[nodiscard]] TimedAction* rotateBy(float duration, float degrees);
/// Opacity from 0 to 255.
[[nodiscard]] TimedAction* fadeTo(float duration, float opacity);
[[nodiscard]] TimedAction* fadeIn(float duration);
[[nodiscard]] TimedAction* fadeOut(float duration);
[[nodiscard]] TimedAction* tintTo(float duration, Rgb color);
[[nodiscard]] TimedAction* delay(float duration);

[[nodiscard]] TimedAction* call(std::function<void()> function);
[[nodiscard]] TimedAction* show();
[[nodiscard]] TimedAction* hide();
[[nodiscard]] TimedAction* removeSelf();

/// One after the other; time left over by one goes to the next, so that a long frame skips nothing.
[[nodiscard]] TimedAction* sequence(const std::vector<TimedAction*>& steps);
template <typename... Steps>
[[nodiscard]] TimedAction* sequence(TimedAction* first, Steps*... rest) {
    return sequence(std::vector<TimedAction*>{first, rest...});
}
/// All at once; it lasts as long as the longest.
[[nodiscard]] TimedAction* spawn(const std::vector<TimedAction*>& actions);
template <typename... Actions>
[[nodiscard]] TimedAction* spawn(TimedAction* first, Actions*... rest) {
    return spawn(std::vector<TimedAction*>{first, rest...});
}
[[nodiscard]] TimedAction* repeat(TimedAction* action, int times);
[[nodiscard]] Action* repeatForever(TimedAction* action);
/// Runs the action on another node, as part of this node's sequence.
[[nodiscard]] TimedAction* targeted(Node* node, TimedAction* action);

/// An action with a tag, for `stopActionByTag`.
template <typename Kind>
Kind* tagged(int tag, Kind* action) {
    action->setTag(tag);
    return action;
}

} // namespace trove
