#pragma once

#include <string>
#include <vector>

namespace trove {

/// `replay FILE`: plays a level file through the real game, as an ordinary level, with as many powerups as asked
/// for and nothing saved where the player's progress lives. Reads `tap X Y`, `hammer X Y`, `wand X Y`, `bomb X Y`
/// and `undo` from standard input, one a line, and prints the state as one JSON line at the start and after each.
/// A refused file is one line on standard error and exit status 1.
int runReplay(const std::vector<std::string>& args);

} // namespace trove
