#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace trove {

/// A GL shader program built from the sources of its two stages. Every program takes the same inputs, so that any
/// sprite can draw with any program:
///
///     attribute vec2 a_position;   attribute vec2 a_texCoord;   attribute vec4 a_color;  (premultiplied)
///     uniform mat4 u_projection;   uniform sampler2D u_texture;  uniform sampler2D u_texture1;
///
/// Textures hold premultiplied alpha, and so does the vertex colour. A program keeps its sources, so that it can be
/// built anew in a new GL context.
class Program : public RefCounted {
public:
    /// Nothing, and the compiler's log, when the sources do not build.
    [[nodiscard]] static Ptr<Program> build(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() override;

    /// The vertex stage that draws a textured, coloured quad, for programs that only bring a fragment stage.
    [[nodiscard]] static const std::string& getStandardVertexSource();

    void use() const;
    /// -1 for a uniform the program does not have.
    [[nodiscard]] int getUniformLocation(const std::string& name) const;
    [[nodiscard]] int getProjectionLocation() const { return projection; }

    /// Builds the program anew in the current context. False, and logged, if it no longer builds.
    [[nodiscard]] bool rebuild();

private:
    Program(std::string vertexSource, std::string fragmentSource);

    std::string vertexSource;
    std::string fragmentSource;
    unsigned id = 0;
    int projection = -1;
    mutable std::unordered_map<std::string, int> locations;
};

} // namespace trove
