/*
 * Answers from the newest `ManualClock` while one is alive, else from the system: the steady clock
 * for spans of time, the calendar clock for dates.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace trove {
namespace {

ManualClock* manual = nullptr;

} // namespace

double Clock::seconds() {
    if (manual)
        return manual->elapsed;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::milliseconds() {
    return std::llround(seconds() * 1000);
}

std::int64_t Clock::secondsSinceEpoch() {
    return manual ? static_cast<std::int64_t>(manual->elapsed) : std::time(nullptr);
}

// The clocks form a stack through `previous`, so they must end in the reverse order of their
// making.
ManualClock::ManualClock() : previous(std::exchange(manual, this)) {}

ManualClock::~ManualClock() {
    manual = previous;
}

} // namespace trove
