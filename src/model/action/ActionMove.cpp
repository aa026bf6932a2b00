/*
 * Joins two steps by moving path ownership; clearing the source drops its emptied pointers.
 */
#include "model/action/ActionMove.h"

#include <iterator>

namespace trove {

void ActionMove::mergePaths(ActionMove& source) {
    paths.insert(paths.end(), std::make_move_iterator(source.paths.begin()),
                 std::make_move_iterator(source.paths.end()));
    source.paths.clear();
}

} // namespace trove
