/*
 * Compiles two short shaders from strings, links them into one program and hands its name to the
 * caller.
 */
#include "support/engine/BareQuadProgram.h"

#include <GLES2/gl2.h>

#include <type_traits>
#include <utility>

namespace trove {

static_assert(std::is_same_v<GLuint, unsigned>, "the header names GL's objects as unsigned");

unsigned makeBareQuadProgram() {
    const char* vertexSource = "attribute vec2 p; attribute vec2 t; uniform mat4 m; varying vec2 v;"
                               "void main() { gl_Position = m * vec4(p, 0.0, 1.0); v = t; }";
    // GLSL ES gives floats in a fragment shader no default precision, so the source has to name
    // one.
    const char* fragmentSource = "precision mediump float; uniform sampler2D s; varying vec2 v;"
                                 "void main() { gl_FragColor = texture2D(s, v); }";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Bound locations take effect at the next link, so both calls must come before glLinkProgram.
    // BareQuads::frame feeds the attributes by these numbers without asking the program.
    glBindAttribLocation(program, 0, "p");
    glBindAttribLocation(program, 1, "t");
    glLinkProgram(program);
    return program;
}

} // namespace trove
