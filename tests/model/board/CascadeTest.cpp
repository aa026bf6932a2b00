/*
 * Plays a table of taps on cascade boards, where fields can slide sideways or diagonally as well
 * as fall straight. Each case gives a drawn board, its regions, the tap, the steps expected in
 * order and the board afterwards. The shared tap check compares them and then undoes the action.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

using G = BoardRegion;

TEST(Cascade, EachWaveIsAStepOfItsOwn) {
    // Paths within one step belong to one wave, and a new "fall" string is a new wave. In the
    // first case the 3 drops to (2, 2) and the 2 follows to (2, 1); only then does the 2 slide to
    // (1, 2), preferring left although (3, 2) is free too. One field may also own several paths in
    // a step, as with "0,0>1,0 1,0>1,1", whereas a walk through holes is a single path of many
    // points.
    const TapCase cases[] = {
        {"slides past an obstacle after the straight fall, left first",
         BoardTypeNormalCascade,
         {"# 1 2 1", "# 1 3 1", "# 1 1 1"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 3,0 1,1 3,1 1,2 2,2 3,2", "fall 2,1>2,2 2,0>2,1", "fall 2,1>1,2"},
         {"# . . .", "# . . .", "# 2 3 ."}},
        {"slides where the free cells below end in a hole",
         BoardTypeNormalCascade,
         {"# 1 2", "# 1 #"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 1,1", "fall 2,0>1,1"},
         {"# . .", "# 2 #"}},
        {"an even column moves along its row before any diagonal",
         BoardTypeVerticalCascade,
         {"1 1 2", "4 3 3"},
         {{G::GravityDown}},
         {0, 0},
         {"chain 0,0 1,0", "fall 2,0>1,0"},
         {". 2 .", "4 3 3"}},
        {"a field moved right along its row falls on in the same sweep",
         BoardTypeVerticalCascade,
         {"2 1", "3 1"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 1,1", "fall 0,0>1,0 1,0>1,1"},
         {". .", "3 2"}},
        {"staggered rows walk through holes in one step",
         BoardTypeHorizontalCascade,
         {"1 2", "# 2", "# 2", ". 2"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 1,1 1,2 1,3", "fall 0,0>0,1>0,2>0,3"},
         {". .", "# .", "# .", "1 ."}},
        {"a walk that reaches no cell moves nothing",
         BoardTypeHorizontalCascade,
         {"1 2", "# 2"},
         {{G::GravityDown}},
         {1, 0},
         {"chain 1,0 1,1"},
         {"1 .", "# ."}},
        {"staggered rows climb through a hole one row a step",
         BoardTypeHorizontalCascade,
         {". 2", "# 2", "1 2"},
         {{G::GravityUp}},
         {1, 0},
         {"chain 1,0 1,1 1,2", "fall 0,2>0,1", "fall 0,1>0,0"},
         {"1 .", "# .", ". ."}},
        {"rising and falling regions play their waves together",
         BoardTypeNormalCascade,
         {". 3 6", "2 4 6", "5 . 1"},
         {{G::GravityUp, 0, 1}, {G::GravityDown, 1, 2}},
         {2, 0},
         {"chain 2,0 2,1", "fall 0,1>0,0 0,2>0,1 1,1>1,2 1,0>1,1"},
         {"2 . .", "5 3 .", ". 4 1"}},
        {"side regions still shift straight",
         BoardTypeNormalCascade,
         {"1 2", "1 2"},
         {{G::GravityLeft}},
         {0, 0},
         {"chain 0,0 0,1", "shift 1,0>0,0 1,1>0,1"},
         {"2 .", "2 ."}},
    };
    // The cases share no board, so their order does not matter.
    for (const TapCase& c : cases) {
        expectTap(c);
    }
}

} // namespace
} // namespace trove
