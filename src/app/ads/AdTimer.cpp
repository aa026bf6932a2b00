/*
 * Runs a single delay on the node's scheduler, with a flag that makes repeated starts and stops
 * harmless.
 */
#include "app/ads/AdTimer.h"

namespace trove {

namespace {
constexpr const char* kTimerKey = "adTimer";
}

AdTimer::AdTimer(AdTimerCallback* callback, float delay) : callback(callback), delay(delay) {
    onEnter();
}

AdTimer::~AdTimer() {
    onExit();
    stop();
}

void AdTimer::start() {
    if (timerRunning)
        return;
    timerRunning = true;
    scheduleOnce(kTimerKey, delay, [this](float elapsed) {
        // Clears the flag before the callback, which may therefore call start() for another round.
        stop();
        if (callback)
            callback->onAdTimer(elapsed);
    });
}

void AdTimer::stop() {
    if (!timerRunning)
        return;
    timerRunning = false;
    unschedule(kTimerKey);
}

} // namespace trove
