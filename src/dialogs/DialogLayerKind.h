#pragma once

#include "app/state/State.h"

namespace trove {

class DialogView;
class DialogViewState;
class GameController;

/// What makes one dialog layer differ from another: one row of the table of layers.
struct DialogLayerKind {
    State state;
    /// Given to the layer's node; several layers share one.
    const char* nodeName;
    /// Builds the hosted box; the layer is its owner and may hand it callbacks bound to itself.
    DialogView* (*makeDialog)(DialogViewState& layer, GameController* controller);
    /// What the back key does while the layer is on top.
    void (*back)(GameController& controller);
    /// Where the box's centre stands, as a share of the visible height from its bottom.
    float (*height)(const GameController& controller);
};

/// The row of a dialog state, or null.
[[nodiscard]] const DialogLayerKind* findDialogLayerKind(State state);

} // namespace trove
