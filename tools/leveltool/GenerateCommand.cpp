#include "LevelCatalogue.h"
#include "LevelCommands.h"
#include "LevelGenerator.h"
#include "TextLines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace trove {

namespace {

// Makes every level that `pick` selects by its recipe and its place in the catalogue; false when one could not be
// made.
template <typename Pick>
bool generateLevels(const LevelCatalogue& catalogue, Pick pick) {
    bool whole = true;
    for (size_t index = 0; index < catalogue.recipes.size(); ++index) {
        const LevelRecipe& recipe = catalogue.recipes[index];
        if (recipe.tutorial || !pick(recipe, index)) {
            continue;
        }
        std::string report;
        const auto seed = static_cast<std::uint32_t>(recipe.world * 1000 + recipe.number);
        // A recipe that no fill could meet is eased step by step: one kind fewer, then a plain board.
        auto level = LevelGenerator().generate(recipe, seed, report);
        for (int relief = 1; !level && relief <= 3; ++relief) {
            LevelRecipe eased = recipe;
            eased.kinds = std::max(3, recipe.kinds - 1);
            if (relief >= 2) {
                eased.outline = relief == 2 ? LevelRecipe::Outline::Holes : LevelRecipe::Outline::Plain;
                eased.shape = nullptr;
            }
            if (relief == 3) {
                eased.gravity = "down";
            }
            level = LevelGenerator().generate(eased, seed + 7919U * static_cast<std::uint32_t>(relief), report);
        }
        if (level) {
            // The title line is not read by the game; it tells a reader what the level is and how it plays.
            char ease[32];
            std::snprintf(ease, sizeof ease, ", ease %.1f", level->ease);
            level->design.title += ease;
        }
        const std::string path = LevelCatalogue::levelPath(".", recipe);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!level || !writeTextFile(path, level->design.text())) {
            std::fprintf(stderr, "world %d level %d (%s): not made: %s\n", recipe.world, recipe.number,
                         recipe.file.c_str(), report.c_str());
            whole = false;
            continue;
        }
        std::printf("world %2d level %2d  type %d  aim %5.1f  ease %5.1f  %s\n", recipe.world, recipe.number,
                    recipe.boardType, recipe.ease, level->ease, level->design.title.c_str());
        std::fflush(stdout);
    }
    return whole;
}

} // namespace

int runGenerate(const std::vector<std::string>& args) {
    int jobs = 1;
    int only = 0;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--jobs") {
            jobs = std::max(1, std::atoi(args[i + 1].c_str()));
        } else if (args[i] == "--world") {
            only = std::atoi(args[i + 1].c_str());
        } else {
            std::fprintf(stderr, "usage: leveltool generate [--jobs N] [--world N]\n");
            return 2;
        }
    }
    LevelCatalogue catalogue;
    if (!catalogue.load(".")) {
        return 1;
    }
    const auto inWorld = [&](const LevelRecipe& recipe) { return only == 0 || recipe.world == only; };
    if (jobs == 1) {
        return generateLevels(catalogue, [&](const LevelRecipe& recipe, size_t) { return inWorld(recipe); }) ? 0 : 1;
    }
    // Each job takes every jobs-th level; a level depends only on its recipe and seed, so the files are the same
    // however the levels are shared out.
    for (int job = 0; job < jobs; ++job) {
        if (fork() == 0) {
            const bool whole = generateLevels(catalogue, [&](const LevelRecipe& recipe, size_t index) {
                return inWorld(recipe) && static_cast<int>(index % static_cast<size_t>(jobs)) == job;
            });
            std::fflush(stdout);
            _exit(whole ? 0 : 1);
        }
    }
    bool whole = true;
    for (int job = 0; job < jobs; ++job) {
        int status = 0;
        wait(&status);
        whole = whole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return whole ? 0 : 1;
}

} // namespace trove
