#pragma once

#include "app/state/State.h"

namespace trove {

class GameController;
class ViewState;

/// Builds the full screen of a state: constructed, initialised, autoreleased and set up with the controller.
/// Nothing, and a log line, for a state that has no screen or whose screen fails to build.
[[nodiscard]] ViewState* buildScreen(State state, GameController* controller);

/// The same for the dialog layer of a pushed state; nothing for a state that pushes no dialog, with a log line
/// for a dialog state that has no layer.
[[nodiscard]] ViewState* buildDialog(State state, GameController* controller);

} // namespace trove
