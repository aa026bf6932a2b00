/*
 * Prints one row for each level of the catalogue and then a summary for each world. A level's file
 * is read and loaded into a Playground, its kinds and goals are taken from the loaded board, and
 * unless it is a tutorial it is played at random to get its ease. Those ease figures gather by
 * world in a map, which the closing table reduces to median, least and most.
 */
#include "LevelCatalogue.h"
#include "LevelCommands.h"
#include "Playground.h"
#include "RandomPlay.h"
#include "TextLines.h"
#include "model/Misc.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace trove {

namespace {

// Missions of type 0 and 2 give "clear+rescue"; a type outside 0 to 4 shows as "?" instead of
// indexing past the table.
std::string goalsOf(const Playground& play) {
    std::string goals;
    for (const auto& mission : play.getLevel().missions) {
        static const char* const kNames[] = {"clear", "remove-one", "rescue", "moves", "time"};
        goals += goals.empty() ? "" : "+";
        goals += mission->type >= 0 && mission->type <= 4 ? kNames[mission->type] : "?";
    }
    return goals;
}

// Takes its own copy, as sorting would reorder the caller's list. For 10, 20, 30 and 60 it gives
// 25, the mean of the middle two.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int runReport(const std::vector<std::string>& args) {
    int plays = 1000;
    if (args.size() == 2 && args[0] == "--plays") {
        // Text that is not a number reads as 0 and so becomes 1 play.
        plays = std::max(1, std::atoi(args[1].c_str()));
    } else if (!args.empty()) {
        std::fprintf(stderr, "usage: leveltool report [--plays N]\n");
        return 2;
    }
    LevelCatalogue catalogue;
    if (!catalogue.load(".")) {
        return 1;
    }
    std::map<int, std::vector<double>> byWorld;
    std::printf("world level file                   type  size   kinds goals               ease\n");
    for (const LevelRecipe& recipe : catalogue.recipes) {
        std::string text;
        std::string error;
        const std::string path = LevelCatalogue::levelPath(".", recipe);
        // An unreadable file leaves the error empty, so its row ends after "refused"; the report
        // goes on to the next level.
        auto play = readTextFile(path, text) ? Playground::load(text, error) : nullptr;
        if (!play) {
            std::printf("%5d %5d %-22s missing or refused %s\n", recipe.world, recipe.number, recipe.file.c_str(),
                        error.c_str());
            continue;
        }
        int kinds = 0;
        for (int count : play->kindCounts()) {
            kinds += count > 0 ? 1 : 0;
        }
        const Board& board = play->getBoard();
        std::string goals = goalsOf(*play) + (play->isShuffled() ? " shuffled" : "");
        std::string ease = "tutorial";
        if (!recipe.tutorial) {
            // World 3, level 7 gets seed 3007, whatever rows came before it.
            const auto seed = static_cast<std::uint32_t>(recipe.world * 1000 + recipe.number);
            Misc::seedTwister(seed);
            const double share = playAtRandom(*play, plays, seed).ease();
            byWorld[recipe.world].push_back(share);
            char figure[16];
            std::snprintf(figure, sizeof figure, "%5.1f", share);
            ease = figure;
        }
        std::printf("%5d %5d %-22s %4d  %2dx%-2d  %5d %-18s %s\n", recipe.world, recipe.number, recipe.file.c_str(),
                    board.boardType, board.width, board.height, kinds, goals.c_str(), ease.c_str());
        std::fflush(stdout);
    }
    std::printf("\nworld  levels  median  least  most\n");
    // Tutorials add nothing to the map, so each list here holds at least one figure and the least
    // and most can be dereferenced.
    for (const auto& [world, eases] : byWorld) {
        std::printf("%5d  %6zu  %6.1f  %5.1f  %5.1f\n", world, eases.size(), median(eases),
                    *std::min_element(eases.begin(), eases.end()), *std::max_element(eases.begin(), eases.end()));
    }
    return 0;
}

} // namespace trove
