#pragma once

#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"

#include <map>
#include <string>
#include <string_view>

namespace trove {

/// Programs by name. The engine's own "sprite" program (texture times colour) is always there.
class ProgramCache {
public:
    ProgramCache();

    /// Builds and names a program; a name already taken is given the new one. False, and logged, if it does not build.
    [[nodiscard]] bool add(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    [[nodiscard]] bool add(const std::string& name, const std::string& fragmentSource) {
        return add(name, Program::getStandardVertexSource(), fragmentSource);
    }

    /// Nothing for a name that no program has.
    [[nodiscard]] Program* get(std::string_view name) const;
    [[nodiscard]] Program& getStandard() const { return *standard; }
    /// The one state of a program that the nodes which draw alike share; made on first use.
    [[nodiscard]] ProgramState* getSharedState(const std::string& name);

    /// Builds every program anew, after the GL context was lost.
    void rebuildAll();

private:
    std::map<std::string, Ptr<Program>, std::less<>> programs;
    std::map<std::string, Ptr<ProgramState>, std::less<>> sharedStates;
    Program* standard = nullptr;
};

} // namespace trove
