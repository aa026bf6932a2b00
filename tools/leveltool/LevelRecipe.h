#pragma once

#include "ShapeBook.h"
#include "WorldPlan.h"

#include <string>
#include <vector>

namespace trove {

/// What one level of the catalogue is to be, decided from the plan before any board is filled: its grid, its
/// outline, its gravity, its kinds and goals, and the ease it aims at.
struct LevelRecipe {
    enum class Outline { Plain, Holes, Drawn };

    int world = 0;
    /// The level's number within its world, from 1.
    int number = 0;
    std::string file;
    bool tutorial = false;
    int boardType = 0;
    Outline outline = Outline::Plain;
    /// The silhouette of a drawn outline, and whether it is drawn mirrored.
    const Shape* shape = nullptr;
    bool mirrored = false;
    /// One of: down, up, right, rise, still, split, halves.
    std::string gravity = "down";
    int kinds = 3;
    bool stars = false;
    bool shuffle = false;
    bool refill = false;
    /// The share of random plays it should win, in per cent, and the least share it may have.
    double ease = 50;
    double leastEase = 2.0;
    /// The idea this level brings in, empty for none.
    std::string idea;
};

/// Lays out every level of the plan, world after world, in catalogue order. The same plan and shapes always give
/// the same recipes.
[[nodiscard]] std::vector<LevelRecipe> planLevels(const std::vector<WorldPlan>& worlds, const ShapeBook& shapes);

/// Whether a shape fits a board type: at most 9 columns on staggered columns, 12 rows on either staggered grid, and
/// no gap in the rim.
[[nodiscard]] bool shapeFits(const Shape& shape, bool mirrored, int boardType);

/// The largest board of a type, in columns and rows.
[[nodiscard]] int maxColumns(int boardType);
[[nodiscard]] int maxRows(int boardType);

} // namespace trove
