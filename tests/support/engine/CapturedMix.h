#pragma once

#include "support/Sandbox.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trove {

/// While one lives, an engine started after it mixes its sound into a file of the sandbox through SDL's disk driver,
/// as a device would play it: on the device's own thread, at the pace of real sound. How much is mixed in a stretch
/// of the clock on the wall depends on the machine's load, so a test waits for an amount of sound, never for a time.
class CapturedMix {
public:
    explicit CapturedMix(const Sandbox& sandbox);
    /// Engines started after it are silent again.
    ~CapturedMix();
    CapturedMix(const CapturedMix&) = delete;
    CapturedMix& operator=(const CapturedMix&) = delete;

    /// How many bytes of sound the device has given so far.
    [[nodiscard]] std::size_t size() const;

    /// Waits, while an engine's device is open, until it has given as many seconds of sound more than now. False
    /// if it gave less within a minute.
    [[nodiscard]] bool waitFor(double seconds) const;

    /// The samples given from the byte `from` on, every channel's in turn.
    [[nodiscard]] std::vector<std::int16_t> samplesFrom(std::size_t from) const;

    const std::string file;
};

} // namespace trove
