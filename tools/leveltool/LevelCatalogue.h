#pragma once

#include "LevelRecipe.h"
#include "ShapeBook.h"
#include "WorldPlan.h"

#include <string>
#include <vector>

namespace trove {

/// The level plan and shapes, read from art/levels/ under a repository folder, and the recipes they give.
struct LevelCatalogue {
    std::vector<WorldPlan> worlds;
    ShapeBook shapes;
    std::vector<LevelRecipe> recipes;

    /// False, with the reason on standard error, when a file is missing or garbled.
    [[nodiscard]] bool load(const std::string& root);

    /// Where a level's file lives, below the root.
    [[nodiscard]] static std::string levelPath(const std::string& root, const LevelRecipe& recipe);
};

} // namespace trove
