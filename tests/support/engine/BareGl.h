#pragma once

#include "engine/render/Gl.h"

namespace trove {

/// The program of a bare GL loop, the floor that drawing benchmarks measure the engine against: textured quads with
/// positions in attribute 0 ("p"), texture coordinates in attribute 1 ("t"), the projection in "m" and the texture
/// in "s". The caller deletes it.
[[nodiscard]] GLuint makeBareQuadProgram();

} // namespace trove
