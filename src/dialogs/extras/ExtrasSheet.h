#pragma once

namespace trove {

/// The pictures of the views that the game's flows don't open (the welcomes, briefings, bonus results, the settings
/// screen and the stars timer) live in a sheet of their own, which each of those views reads on first use.
/// False, and logged by the texture cache, when the sheet can't be read.
[[nodiscard]] bool loadExtrasSheet();

} // namespace trove
