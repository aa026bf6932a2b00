#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace trove {

/// What one sprite draws with in place of the standard program: a program from the cache by name, its float and
/// two-float uniforms and a second texture. Sprites may share one; the cache keeps one shared state a program.
class ProgramState : public RefCounted {
public:
    /// Looks the program up in the engine's cache. A name that no program has is logged and draws as standard.
    explicit ProgramState(std::string_view programName);

    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Vec2 value);
    /// 0 for a uniform not set, or set to two floats.
    [[nodiscard]] float getUniform(const std::string& name) const;
    /// A texture for the program's second sampler, which has the given name.
    void setSecondTexture(Texture* texture, std::string samplerName = "u_texture1");

    [[nodiscard]] const std::string& getProgramName() const { return programName; }
    [[nodiscard]] Program* getProgram() const;
    /// Sets the uniforms and binds the second texture; the program is in use.
    void apply() const;

private:
    std::string programName;
    std::map<std::string, std::variant<float, Vec2>, std::less<>> uniforms;
    Ptr<Texture> secondTexture;
    std::string secondSampler;
};

} // namespace trove
