#pragma once

#include "LevelDesign.h"
#include "LevelRecipe.h"

#include <random>

namespace trove {

/// The cells of a level before it is filled: a rectangle, a rectangle with holes, or a drawn silhouette, with its
/// gravity regions and, on star levels, the target cells at the ends the fields fall to.
/// `cells` is the size wished for a rectangle; drawn outlines keep their own.
[[nodiscard]] LevelDesign drawOutline(const LevelRecipe& recipe, int cells, std::mt19937& random);

/// Fills every cell but the stars with kinds 1 to `kinds`: each cell, taken in random order, copies a filled
/// neighbour's kind with the chance `cluster`, else takes any kind; a negative `cluster` is the chance to take a kind
/// that no filled neighbour has. Every kind appears, and none on one cell only.
void fillKinds(LevelDesign& design, int kinds, double cluster, std::mt19937& random);

/// Puts `count` stars on cells away from the targets, toward the start of their column's fall.
void placeStars(LevelDesign& design, int count, std::mt19937& random);

} // namespace trove
