/*
 * Loads one level file, searches it for a three-star win and prints the taps on one line, such as
 * "solution 3,4 0,2". The exit status is 0 for a solution, 1 when the file is refused or no
 * solution is found, and 2 for wrong arguments.
 */
#include "LevelCommands.h"
#include "Playground.h"
#include "Solver.h"
#include "TextLines.h"

#include <cstdio>

namespace trove {

int runSolve(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: leveltool solve FILE\n");
        return 2;
    }
    std::string text;
    std::string error;
    if (!readTextFile(args.front(), text)) {
        std::fprintf(stderr, "%s: cannot be read\n", args.front().c_str());
        return 1;
    }
    // A shuffled level is solved on its file's own layout.
    auto play = Playground::load(text, error, false);
    if (!play) {
        std::fprintf(stderr, "%s: %s\n", args.front().c_str(), error.c_str());
        return 1;
    }
    // The solver also returns nothing for a refill level; testing here gives that case its own
    // message.
    if (play->isRefill()) {
        std::fprintf(stderr, "%s: a refill level has no fixed solution\n", args.front().c_str());
        return 1;
    }
    const auto taps = Solver(2'000'000).solve(*play, 1);
    if (!taps) {
        std::printf("no three-star solution found\n");
        return 1;
    }
    std::printf("solution");
    for (const auto& [x, y] : *taps) {
        std::printf(" %d,%d", x, y);
    }
    std::printf("\n");
    return 0;
}

} // namespace trove
