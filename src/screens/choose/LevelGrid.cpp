/*
 * Turns the current world's levels into a scrollable grid. The buttons are made first, because the
 * size of the first one decides the columns, the gaps and the height of the inner container. A
 * second pass places them row by row from the top down, and the view then jumps to the current
 * level.
 */
#include "screens/choose/LevelGrid.h"

#include "app/controller/GameController.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "screens/VisibleArea.h"
#include "screens/choose/LevelView.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

constexpr float kEdge = 16;
constexpr float kRowGap = 30;
constexpr float kTopGap = 15;

} // namespace

// For a width of 480 and buttons of 100, filled runs through 116, 232, 348 and 464, then stops at
// 580, past the limit of 464: four columns.
int LevelGrid::columnsFor(float width, float buttonWidth) {
    int columns = 0;
    for (float filled = std::floor(buttonWidth) + kEdge; filled <= width - kEdge && buttonWidth > 0;
         filled = std::floor(filled + buttonWidth) + kEdge)
        ++columns;
    return std::max(columns, 1);
}

ScrollView* LevelGrid::build(GameController* controller, float topSpace, const Widget::TouchCallback& onTouch) {
    const VisibleArea area = VisibleArea::get();
    const float W = area.size.width;
    const float H = area.size.height;

    auto* view = create<ScrollView>();
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({W, H});
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
    view->setCascadeOpacityEnabled(true);
    view->setPosition(area.origin);

    Game* game = controller->getGame();
    World* world = game ? game->getCurrentWorld() : nullptr;
    // Without a world the caller still gets a view, an empty one, that it can add to the screen.
    if (!world)
        return view;
    const int current = game->getPlayer()->getCurrentLevelId();
    const int count = world->getLevelCount();
    const int maxLevel = world->getMaxLevel();

    std::vector<LevelView*> buttons;
    for (int k = 1; k <= count; ++k) {
        // Level 1 is open even when maxLevel is 0.
        const bool unlocked = k == 1 || k <= maxLevel;
        LevelView* button =
            LevelView::create(controller, k, static_cast<GameStars>(Level::getStarsCount(world->worldId, k)),
                              k == current, unlocked, false, onTouch);
        if (button)
            buttons.push_back(button);
    }
    if (buttons.empty())
        return view;

    const Size button = buttons.front()->getContentSize();
    const int columns = columnsFor(W, button.width);
    // A button wider than the room makes the gap negative, which centres the one column on the screen.
    const float gap = std::trunc((W - static_cast<float>(columns) * button.width) / (columns + 1));
    const int rows = count / columns + 1;
    const float innerHeight = std::max(H, static_cast<float>(rows) * (button.height + kRowGap) + topSpace);

    float x = 0;
    float y = innerHeight - topSpace - kTopGap + button.height;
    // Starting past the last column sends the first button into the new-row branch, which sets x
    // and brings y down from one row above the grid.
    int column = columns + 1;
    float currentY = 0;
    for (LevelView* level : buttons) {
        const Size size = level->getContentSize();
        if (column < columns) {
            x += gap + size.width;
        } else {
            column = 0;
            x = size.width / 2 + gap;
            y -= size.height + kRowGap;
        }
        level->setPosition(x, y);
        view->addContent(level);
        ++column;
        if (level->isCurrent())
            currentY = y;
    }

    view->setInnerContainerSize({W, innerHeight});
    // The offset runs from H - innerHeight at the top of the grid to 0 at its end. With H 854,
    // innerHeight 1500 and currentY 1000 it is -573; a currentY of 1300 gives -873, which is held
    // at -646.
    view->jumpTo({0, std::clamp(H / 2 - currentY, H - innerHeight, 0.0f)});
    return view;
}

} // namespace trove
