#pragma once

#include "platform/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// A private world for one test: an empty writable folder, a folder of assets that are found before the shipped
/// ones, a clock that stands still, and the log in lists. One lives at a time. The language is English, whatever the
/// machine's, but for one that the test puts in the LANGUAGE variable before the sandbox; the sandbox's end brings
/// English back.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Adds an asset, or covers a shipped one. Answers its full path.
    std::string putAsset(std::string_view name, std::string_view bytes) const;

    /// Puts a file in the writable folder. Answers its full path.
    std::string putSave(std::string_view name, std::string_view bytes) const;

    /// From now on only what `putAsset` gave is found.
    void hideShippedAssets() const;

    /// A temporary folder that goes with the sandbox. Ends in a slash.
    const std::string folder;

    ManualClock clock;
    std::vector<std::string> errors;
    std::vector<std::string> debugLines;
};

} // namespace trove
