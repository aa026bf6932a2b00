/*
 * Checks a level file, then plays the commands from standard input on it, writing one line of JSON
 * for the start and one after each line that is not blank. Complaints go to standard error, which
 * keeps standard output pure JSON. The result is 2 for wrong usage, 1 for a level that cannot be
 * used and 0 otherwise.
 */
#include "ReplayCommand.h"

#include "LevelReplay.h"
#include "model/level/Level.h"
#include "platform/Files.h"

#include <iostream>

namespace trove {

int runReplay(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: leveltool replay FILE < COMMANDS\n";
        return 2;
    }
    const std::string& path = args[0];
    const std::optional<std::string> text = Files::read(path);
    if (!text || text->empty()) {
        std::cerr << path << ":1: " << (text ? "the file is empty" : "the file cannot be read") << "\n";
        return 1;
    }
    // Read once here, to tell the author where the file goes wrong.
    Level check(nullptr, 1, 1);
    if (!check.parse(*text)) {
        std::cerr << path << ":" << check.getFault()->line << ": " << check.getFault()->reason << "\n";
        return 1;
    }
    const std::unique_ptr<LevelReplay> replay = LevelReplay::open(*text);
    if (!replay) {
        std::cerr << path << ":1: the level cannot be started\n";
        return 1;
    }
    std::cout << replay->describe() << "\n";
    std::string line;
    // Blank lines are counted too, so the number matches the input.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        if (!replay->run(line))
            std::cerr << "input line " << number << ": not a command: " << line << "\n";
        // Refused lines are answered as well, and endl flushes, so a program at the other end of a
        // pipe can wait for each reply.
        std::cout << replay->describe() << std::endl;
    }
    return 0;
}

} // namespace trove
