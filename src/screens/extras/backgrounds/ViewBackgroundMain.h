#pragma once

#include "screens/extras/backgrounds/ViewBackground.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class TimedAction;

/// A backdrop of a faint white chequered grid that wanders slowly, 0.8 units a frame on each axis, bouncing
/// inside a square of 400 units. The grid fades in and out over a second.
class ViewBackgroundMain : public ViewBackground {
public:
    void setup(GameController* gameController) override;
    /// Builds the grid unless there is one.
    void initGrid();
    void gridIn();
    void gridOut();
    void updateGrid();
    void update(float seconds) override;
    void gridFadeInFinishedCallback() {}
    /// The grid has faded out: it goes.
    void gridFadeOutFinishedCallback();
    [[nodiscard]] static TimedAction* getActionIn(TimedAction* action);
    [[nodiscard]] static TimedAction* getActionOut(TimedAction* action);
    void initDetails() {}
    void detailsIn() {}
    void detailsOut() {}

    CustomDrawNode* grid = nullptr;
    Rect gridRect{};
    int cellWidth = 0;
    int cellHeight = 0;
    Vec2 gridVelocity{0, 0};
    Vec2 gridOffset{0, 0};
    Vec2 gridPosition{0, 0};
};

} // namespace trove
