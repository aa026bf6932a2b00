#pragma once

#include "app/state/StateListener.h"
#include "ui/views/ViewDirector.h"

namespace trove {

class GameController;

/// A second director under the screens, for background layers that follow the state changes. When the game
/// heads for a level or the level grid, every background layer animates out. No flow of the game puts a layer on it
/// yet.
class ViewBackgroundDirector : public ViewDirector, public StateListener {
public:
    [[nodiscard]] bool init() { return true; }
    /// Keeps the controller and hears its state changes.
    void setController(GameController* gameController);

    void onStateChanged() override;
    void onStatePushed() override {}
    void onStatePopped() override {}

private:
    GameController* controller = nullptr;
};

} // namespace trove
