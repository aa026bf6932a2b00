/*
 * Runs the monkey once, with its seed, its number of inputs and its share of drawn frames taken
 * from the environment, and turns its figures into test results. While the run lasts, progress
 * goes to the error stream; the summary goes to standard output before the run is judged, so the
 * figures are there even when the test fails. Faults are reported one by one ahead of the
 * assertion that ends the test.
 */
#include "Monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace trove {
namespace {

// A variable that is unset or set to nothing gives the fallback. Text that starts with no number
// makes std::stol throw, which fails the test.
long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : fallback;
}

/// The memory that the process holds.
long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The first two numbers of statm are the total and the resident size, both in pages. If the
    // file can't be opened, both stay 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // Multiplied before it is divided, to lose less: 5000 pages of 4096 bytes are 20480000 bytes,
    // given as 19.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void report(const MonkeyFigures& figures, std::uint32_t seed, double seconds) {
    std::cout << "seed " << seed << ": " << figures.inputs << " inputs, " << figures.frames << " frames, "
              << figures.launches << " launches, " << figures.returns << " returns to the main menu (at most "
              << figures.mostPresses << " presses), " << figures.fewestNodes << " to " << figures.mostNodes
              << " nodes on the main menu and at most " << figures.mostNodesAnywhere << " anywhere, " << seconds
              << " s\n";
    std::cout << "  on top after an input (state: inputs):";
    for (const auto& [state, times] : figures.shown)
        std::cout << ' ' << state << ": " << times;
    std::cout << '\n';
    for (const auto& [input, times] : figures.given)
        std::cout << "  " << times << " x " << input << '\n';
    for (const auto& [line, times] : figures.errors)
        std::cout << "  logged " << times << " x: " << line << '\n';
}

// MONKEY_INPUTS=1000000 MONKEY_SEED=7 build/check/bin/monkey_tests runs as long as asked; MONKEY_DRAWN_ONE_IN=50
// draws fewer of its inputs.
TEST(Monkey, FindsNoCrashNoDeadEndAndNoGrowingScene) {
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("MONKEY_SEED", 20270104));
    const long inputs = fromEnvironment("MONKEY_INPUTS", 3000);
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(seed, static_cast<int>(fromEnvironment("MONKEY_DRAWN_ONE_IN", 10)));
    const bool clean = monkey.run(inputs, [&](const MonkeyFigures& figures) {
        std::cerr << figures.inputs << " inputs, " << figures.launches << " launches, "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s, "
                  << residentMegabytes() << " MB" << std::endl;
    });
    report(monkey.figures, seed, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (const std::string& fault : monkey.figures.faults)
        ADD_FAILURE() << fault;
    // The checks below count on a finished run, so a run cut short by a fault ends here.
    ASSERT_TRUE(clean);
    EXPECT_EQ(monkey.figures.inputs, inputs);
    // Strictly more: 3000 inputs at 150 to a return give 20, so at least 21 returns are needed.
    EXPECT_GT(monkey.figures.returns, inputs / Monkey::kInputsPerReturn) << "every trip back reached the main menu";
    // The main menu is the same screen each time: what the run left behind would pile up in it.
    EXPECT_LE(monkey.figures.mostNodes, monkey.figures.fewestNodes * 3 / 2);
}

} // namespace
} // namespace trove
