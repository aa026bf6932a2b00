#pragma once

#include "LevelDesign.h"

#include <random>

namespace trove {

// The fields of a level: the kinds its cells are filled with, and its stars.

/// Fills every cell but the stars with kinds 1 to `kinds`: each cell, taken in random order, copies a filled
/// neighbour's kind with the chance `cluster`, else takes any kind; a negative `cluster` is the chance to take a kind
/// that no filled neighbour has. Every kind appears, and none on one cell only.
void fillKinds(LevelDesign& design, int kinds, double cluster, std::mt19937& random);

/// Puts `count` stars on cells away from the targets, toward the start of their column's fall.
void placeStars(LevelDesign& design, int count, std::mt19937& random);

} // namespace trove
