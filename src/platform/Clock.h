#pragma once

#include <cstdint>

namespace trove {

/// The program's one source of time. It is the machine's, unless a `ManualClock` is alive.
class Clock {
public:
    /// Seconds since some fixed moment. Never goes back.
    [[nodiscard]] static double seconds();
    [[nodiscard]] static std::int64_t milliseconds();

    /// The calendar's whole seconds since 1970.
    [[nodiscard]] static std::int64_t secondsSinceEpoch();
};

/// While one lives, `Clock` stands still but for its `advance`. The newest one counts.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double seconds) { elapsed += seconds; }

private:
    friend class Clock;

    ManualClock* previous;
    double elapsed = 0;
};

} // namespace trove
