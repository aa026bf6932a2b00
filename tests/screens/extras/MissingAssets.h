#pragma once

#include "support/Sandbox.h"

#include <string>
#include <vector>

namespace trove {

/// The log lines of pictures, sheets, fonts and skeletons that could not be read or were not there.
inline std::vector<std::string> missingAssets(const Sandbox& sandbox) {
    std::vector<std::string> missing;
    for (const std::string& line : sandbox.errors)
        if (line.starts_with("Can't read") || line.starts_with("There is no") || line.starts_with("The skeleton") ||
            line.starts_with("The sprite sheet"))
            missing.push_back(line);
    return missing;
}

} // namespace trove
