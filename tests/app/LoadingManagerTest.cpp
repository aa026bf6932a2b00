/*
 * Checks how the loading manager walks through its steps, how it turns that into a percentage and
 * when it counts as waiting. The tests feed it small steps that append to a shared log, so the
 * order of the work can be read next to the progress after each call.
 */
#include "app/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

/// A step that writes down the sub-steps it runs, as "name0 name1".
class NotedStep final : public LoadingStep {
public:
    NotedStep(std::string name, int count, std::string& log)
        : LoadingStep(nullptr), name(std::move(name)), count(count), log(log) {}
    // The count reaches the base class only here, so the tests call init before handing the step
    // over.
    void init() override { subStepCount = count; }
    void load() override { log += (log.empty() ? "" : " ") + name + std::to_string(subStep); }

private:
    std::string name;
    int count;
    std::string& log;
};

TEST(LoadingManager, AStepOfNSubStepsTakesNPlusOneCalls) {
    LoadingManager empty;
    EXPECT_EQ(empty.getProgress(), 0);
    empty.next();
    EXPECT_FALSE(empty.isNext());

    std::string log;
    LoadingManager loading;
    for (auto [name, count] : {std::pair{"a", 2}, std::pair{"m", 1}, std::pair{"s", 3}}) {
        auto step = std::make_unique<NotedStep>(name, count, log);
        step->init();
        loading.addStep(std::move(step));
    }
    EXPECT_EQ(loading.totalSubSteps, 6);
    std::vector<std::string> calls;
    while (loading.isNext()) {
        loading.next();
        // Progress follows calls, not sub-steps run: one call of six gives 16, two give 33, four
        // give 66, cut to whole percents. The third and fifth calls add nothing to the log because
        // they close the steps "a" and "m".
        calls.push_back(log + " @" + std::to_string(loading.getProgress()));
    }
    // Loading ends on the call that starts the last step: its later sub-steps never run.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0 @16", "a0 a1 @33", "a0 a1 @50", "a0 a1 m0 @66", "a0 a1 m0 @83",
                                               "a0 a1 m0 s0 @100"}));
}

TEST(LoadingManager, TheGamesStepsCountTwentyFourSubStepsAndEndPastAHundred) {
    LoadingManager loading;
    addGameLoadingSteps(loading, nullptr);
    EXPECT_EQ(loading.steps.size(), 6u);
    EXPECT_EQ(loading.totalSubSteps, 24);
}

TEST(LoadingManager, AWaitingStepHoldsTheManager) {
    std::string log;
    LoadingManager loading;
    auto step = std::make_unique<NotedStep>("w", 2, log);
    step->init();
    // The manager takes ownership on the next line, so the raw pointer is kept to set the flag
    // later.
    LoadingStep* waiting = step.get();
    loading.addStep(std::move(step));
    EXPECT_FALSE(loading.isWaiting()) << "no current step yet";
    loading.next();
    waiting->waiting = true;
    EXPECT_TRUE(loading.isWaiting());
}

} // namespace
} // namespace trove
