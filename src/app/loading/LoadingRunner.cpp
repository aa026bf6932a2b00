/*
 * Drives a loading manager with a one-shot timer: `start` makes the first step at once, and each
 * `step` schedules its successor until the manager has nothing next.
 */
#include "app/loading/LoadingRunner.h"

#include "engine/scene/Node.h"

namespace trove {

namespace {
constexpr const char* kStepKey = "loadingStep";
}

LoadingRunner::~LoadingRunner() {
    // The timer's callback holds `this`, and the node lives on after the runner.
    node.unschedule(kStepKey);
}

void LoadingRunner::start(std::function<void(int)> progress, std::function<void()> finished) {
    onProgress = std::move(progress);
    onDone = std::move(finished);
    step();
}

void LoadingRunner::stepAfter(float seconds) {
    node.scheduleOnce(kStepKey, seconds, [this](float) { step(); });
}

void LoadingRunner::step() {
    if (done)
        return;
    if (manager.isWaiting())
        return stepAfter(kWaitDelay);
    if (manager.isNext())
        manager.next();
    if (onProgress)
        onProgress(manager.getProgress());
    if (manager.isNext())
        return stepAfter(kStepDelay);
    // Set before `onDone` runs, so that any further `step` returns at once.
    done = true;
    if (onDone)
        onDone();
}

} // namespace trove
