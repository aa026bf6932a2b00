/*
 * Keeps a list of keyed timers and moves them on by the time passed. Scheduling first drops the
 * timer that holds the key, so a key names at most one timer and a replacement starts from zero at
 * the end of the list. Running walks a snapshot of the keys and looks each one up again, so timers
 * added during a run wait for the next.
 */
#include "engine/scene/Timers.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// Frame times add up to an interval only roughly.
constexpr double kTolerance = 1e-6;

} // namespace

void Timers::schedule(std::string_view key, float interval, Function function) {
    unschedule(key);
    timers.push_back({std::string(key), interval, 0, false, std::move(function)});
}

void Timers::scheduleOnce(std::string_view key, float delay, Function function) {
    unschedule(key);
    timers.push_back({std::string(key), delay, 0, true, std::move(function)});
}

void Timers::unschedule(std::string_view key) {
    std::erase_if(timers, [&](const Timer& timer) { return timer.key == key; });
}

bool Timers::isScheduled(std::string_view key) const {
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& timer) { return timer.key == key; });
}

void Timers::run(double seconds, const std::function<bool()>& goOn) {
    // By key, since a timer's function may stop or replace any timer.
    std::vector<std::string> keys;
    for (const Timer& timer : timers)
        keys.push_back(timer.key);
    for (const std::string& key : keys) {
        auto found = std::find_if(timers.begin(), timers.end(), [&](const Timer& timer) { return timer.key == key; });
        if (found == timers.end() || !goOn())
            continue;
        found->elapsed += seconds;
        if (found->elapsed + kTolerance < found->interval)
            continue;
        const auto elapsed = static_cast<float>(found->elapsed);
        // Copied out, since the stored function may be destroyed by the erase below or by its own
        // call.
        Function function = found->function;
        // The list is settled before the call. With interval 0.5 and 1.2 elapsed, the function is
        // called once with 1.2 and 0.2 is carried over; missed rounds are not made up. The max
        // covers a timer that came due a hair early through the tolerance.
        if (found->once)
            timers.erase(found);
        else if (found->interval > 0)
            found->elapsed = std::fmod(std::max(0.0, found->elapsed - found->interval), double(found->interval));
        else
            found->elapsed = 0;
        function(elapsed);
    }
}

} // namespace trove
