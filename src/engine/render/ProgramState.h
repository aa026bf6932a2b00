#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace trove {

/// What one sprite draws with in place of the standard program: a program from the cache by name, its float
/// uniforms and a second texture. Sprites may share one.
class ProgramState : public RefCounted {
public:
    /// Looks the program up in the engine's cache. A name that no program has is logged and draws as standard.
    explicit ProgramState(std::string_view programName);

    void setUniform(const std::string& name, float value);
    [[nodiscard]] float getUniform(const std::string& name) const;
    void setSecondTexture(Texture* texture);

    [[nodiscard]] const std::string& getProgramName() const { return programName; }
    [[nodiscard]] Program* getProgram() const;
    /// Sets the uniforms and binds the second texture; the program is in use.
    void apply() const;

private:
    std::string programName;
    std::map<std::string, float, std::less<>> uniforms;
    Ptr<Texture> secondTexture;
};

} // namespace trove
