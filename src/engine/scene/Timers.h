#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// A node's functions to call later, by key: every so many seconds, or once after a delay. A function may add, stop
/// or replace any timer, itself too.
class Timers {
public:
    using Function = std::function<void(float elapsed)>;

    /// Every `interval` seconds, or every frame for 0. A key already taken is given the new timer.
    void schedule(std::string_view key, float interval, Function function);
    void scheduleOnce(std::string_view key, float delay, Function function);
    void unschedule(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    [[nodiscard]] bool isEmpty() const { return timers.empty(); }
    void clear() { timers.clear(); }

    /// Moves time on and calls what is due, for as long as `goOn` answers true.
    void run(double seconds, const std::function<bool()>& goOn);

private:
    struct Timer {
        std::string key;
        float interval = 0;
        double elapsed = 0;
        bool once = false;
        Function function;
    };

    std::vector<Timer> timers;
};

} // namespace trove
