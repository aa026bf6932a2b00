#pragma once

#include "LevelDesign.h"
#include "LevelRecipe.h"

#include <random>

namespace trove {

/// The cells of a level before it is filled: a rectangle, a rectangle with holes, or a drawn silhouette, with its
/// gravity regions and, on star levels, the target cells at the ends the fields fall to.
/// `cells` is the size wished for a rectangle; drawn outlines keep their own.
[[nodiscard]] LevelDesign drawOutline(const LevelRecipe& recipe, int cells, std::mt19937& random);

} // namespace trove
