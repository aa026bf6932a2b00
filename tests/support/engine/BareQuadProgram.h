#pragma once

namespace trove {

/// The one GL program of the bare floors that drawing and memory are measured against: textured quads with positions
/// in attribute 0 ("p"), texture coordinates in attribute 1 ("t"), the projection in "m" and the texture in "s".
/// Needs a current GL context; the caller deletes the program.
[[nodiscard]] unsigned makeBareQuadProgram();

} // namespace trove
