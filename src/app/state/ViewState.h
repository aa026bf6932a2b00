#pragma once

#include "app/state/State.h"
#include "ui/views/ViewLayer.h"

namespace trove {

class GameController;

/// A screen or a dialog layer: an animated layer of the view stack that stands for one state of the controller
/// and answers the back key. A subclass names its state in its constructor and builds its nodes in `setup`, not in
/// `init`, which only names the node and sets its placement flag.
class ViewState : public ViewLayer {
public:
    [[nodiscard]] virtual bool init() { return true; }
    /// Keeps the controller, which outlives every layer. A subclass calls this first, then builds its nodes.
    virtual void setup(GameController* gameController) { controller = gameController; }
    /// The back key was released while this layer is on top; true when it was handled.
    [[nodiscard]] virtual bool handleBackButton() { return false; }

    [[nodiscard]] State getStateId() const { return stateId; }
    [[nodiscard]] GameController* getController() const { return controller; }

protected:
    explicit ViewState(State stateId = StateNone) : stateId(stateId) {}

    State stateId;
    GameController* controller = nullptr;
};

} // namespace trove
