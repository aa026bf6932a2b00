#pragma once

#include "platform/activity/Activity.h"

#include <map>
#include <string>
#include <vector>

namespace trove {

/// An activity that writes down every call (not the questions), as "name" or "name 3 1" or "name text", and answers the
/// questions from a script: `answers["isInterstitialReady"] = true`. Installed for as long as it lives.
class ScriptedActivity {
public:
    ScriptedActivity();
    ~ScriptedActivity();
    ScriptedActivity(const ScriptedActivity&) = delete;
    ScriptedActivity& operator=(const ScriptedActivity&) = delete;

    /// The calls since the last `take`, and forgets them.
    std::vector<std::string> take();
    /// Whether the method was called since the last `take`.
    [[nodiscard]] bool called(const std::string& method) const;

    std::vector<std::string> calls;
    std::map<std::string, int, std::less<>> answers;
};

} // namespace trove
