// leveltool COMMAND ARGUMENTS...: tools for the authors of level files.

#include "LevelCommands.h"
#include "ReplayCommand.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A command's name, its line in the usage text, and the function that gets the remaining arguments
// and returns the exit status.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const std::vector<std::string>& args);
};

// Both the lookup and the usage text walk this table, so a new command needs only a row here.
constexpr Command commands[] = {
    {"replay", "replay FILE    plays the level through the game, taking commands from standard input",
     trove::runReplay},
    {"generate", "generate [--jobs N] [--world N]    makes the catalogue's level files from art/levels/",
     trove::runGenerate},
    {"solve", "solve FILE    prints taps that win the level with three stars", trove::runSolve},
    {"report", "report [--plays N]    a row a level: type, size, kinds, goals, ease", trove::runReport},
};

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& command : commands) {
            // The whole name must match. With no further arguments argv + 2 equals argv + argc, so
            // the command gets an empty list.
            if (command.name == argv[1])
                return command.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    // Reached with no command or an unknown one.
    std::cerr << "usage: leveltool COMMAND ...\n";
    for (const Command& command : commands)
        std::cerr << "  " << command.usage << "\n";
    return 2;
}
