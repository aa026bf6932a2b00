#pragma once

#include "engine/widgets/Widget.h"

namespace trove {

class GameController;
class LevelView;
class ScrollView;

/// The level grid of the current world that both choice screens show: one button a level in rows of equal gaps,
/// under the top panel, in a vertical scroll view of the visible size. It opens with the current level in the
/// middle of the view, or at the top or the end of the grid near either end.
struct LevelGrid {
    /// The columns that fit buttons of that width into the width, with at least 16 units beside each; at least one.
    [[nodiscard]] static int columnsFor(float width, float buttonWidth);

    /// Builds the buttons and the view, placed at the visible origin. `topSpace` is what covers the grid's top: the
    /// panel's whole-number height and any strip over the top inset.
    [[nodiscard]] static ScrollView* build(GameController* controller, float topSpace,
                                           const Widget::TouchCallback& onTouch);
};

} // namespace trove
