/*
 * Draws a chequered grid once and then moves the whole node a little on each update. `setup` only
 * starts the updates; the grid exists from `initGrid` until the fade begun by `gridOut` ends, and
 * a null `grid` marks the time outside that. `gridIn` therefore has to follow `initGrid`, and a
 * call without a grid does nothing.
 */
#include "screens/extras/backgrounds/ViewBackgroundMain.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"

namespace trove {

namespace {

constexpr int kCells = 20;
constexpr float kOpacity = 75;

} // namespace

void ViewBackgroundMain::setup(GameController* gameController) {
    ViewBackground::setup(gameController);
    scheduleUpdate();
}

void ViewBackgroundMain::initGrid() {
    if (grid)
        return;
    cellWidth = cellHeight = 80;
    gridRect = {{0, 0}, {400, 400}};
    gridVelocity = {0.8f, 0.8f};
    // Half the grid's side, 20 * 80 / 2 = 800, so the cells are laid out evenly around
    // `gridPosition`.
    gridOffset = {-kCells * cellWidth / 2.0f, -kCells * cellHeight / 2.0f};
    gridPosition = {Misc::getNextFloat() * gridRect.size.width * 0.5f,
                    Misc::getNextFloat() * gridRect.size.height * 0.5f};
    grid = create<CustomDrawNode>();
    grid->setOpacity(kOpacity);
    grid->setCascadeOpacityEnabled(true);
    // Every other cell is filled; the first of the first row is empty, the first of the second filled.
    const Vec2 start = gridPosition + gridOffset;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            // An odd sum of row and column picks the filled cells, 200 of the 400.
            if ((row + column) % 2 == 0)
                continue;
            const Vec2 from = start + Vec2(float(column * cellWidth), float(row * cellHeight));
            grid->drawSolidRect(from, from + Vec2(float(cellWidth), float(cellHeight)), {1, 1, 1, 1});
        }
    addChild(grid, 0);
}

void ViewBackgroundMain::update(float) {
    // Updates run from `setup` on, so they also arrive before the grid is built and after it has
    // gone.
    if (grid && grid->isVisible())
        updateGrid();
}

void ViewBackgroundMain::updateGrid() {
    // Units a frame, as the grid has always wandered; each axis bounces by itself.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis == 0 ? gridRect.getMinX() : gridRect.getMinY();
        const float high = axis == 0 ? gridRect.getMaxX() : gridRect.getMaxY();
        gridPosition[axis] += gridVelocity[axis];
        if (gridPosition[axis] > high) {
            // Setting the position back on the limit before reversing keeps it from sticking
            // there: 399.6 + 0.8 = 400.4 becomes 400, and the next frame gives 399.2.
            gridPosition[axis] = high;
            gridVelocity[axis] = -gridVelocity[axis];
        } else if (gridPosition[axis] <= low) {
            gridPosition[axis] = low;
            gridVelocity[axis] = -gridVelocity[axis];
        }
    }
    grid->setPosition(gridPosition);
}

void ViewBackgroundMain::gridIn() {
    if (!grid)
        return;
    // The fade starts from the current opacity, and `initGrid` leaves that at its full value, so
    // it is cleared first.
    grid->setOpacity(0);
    grid->setScale(1);
    grid->setVisible(true);
    grid->runAction(sequence(fadeTo(1, kOpacity), call([this] { gridFadeInFinishedCallback(); })));
}

void ViewBackgroundMain::gridOut() {
    if (!grid)
        return;
    grid->runAction(sequence(fadeTo(1, 0), call([this] { gridFadeOutFinishedCallback(); })));
}

void ViewBackgroundMain::gridFadeOutFinishedCallback() {
    grid->removeFromParent(true);
    // Clearing the pointer stops `update` from touching the removed node and lets `initGrid` build
    // a new grid.
    grid = nullptr;
}

TimedAction* ViewBackgroundMain::getActionIn(TimedAction* action) {
    // Fast at first and slowing to the end; `getActionOut` is the reverse, with a slow start.
    return easeQuadOut(action);
}

TimedAction* ViewBackgroundMain::getActionOut(TimedAction* action) {
    return easeQuadIn(action);
}

} // namespace trove
