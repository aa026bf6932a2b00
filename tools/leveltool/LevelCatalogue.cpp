/*
 * Reads the plan and the shape drawings below a root folder, turns them into recipes, and names
 * the file that each recipe's level is written to.
 */
#include "LevelCatalogue.h"

#include "TextLines.h"

#include <cstdio>

namespace trove {

bool LevelCatalogue::load(const std::string& root) {
    std::string plan;
    std::string drawings;
    std::string error;
    if (!readTextFile(root + "/art/levels/worlds.txt", plan) ||
        !readTextFile(root + "/art/levels/shapes.txt", drawings)) {
        std::fprintf(stderr, "cannot read art/levels/worlds.txt and shapes.txt below %s\n", root.c_str());
        return false;
    }
    if (!parseWorldPlans(plan, worlds, error) || !shapes.parse(drawings, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    // Comes last because it needs both parsed inputs; when load answers false, the recipes are
    // left as they were.
    recipes = planLevels(worlds, shapes);
    return true;
}

std::string LevelCatalogue::levelPath(const std::string& root, const LevelRecipe& recipe) {
    return root + "/assets/levels/world_" + std::to_string(recipe.world) + "/" + recipe.file;
}

} // namespace trove
