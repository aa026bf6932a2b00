/*
 * Compiles and links a pair of shader sources into a GL program and remembers where its uniforms
 * are. build makes the object and runs rebuild once; later calls to rebuild make the GL program
 * again from the kept sources. Attribute slots and texture units are fixed here, and
 * Renderer::flush relies on them.
 */
#include "engine/render/Program.h"

#include "engine/render/Gl.h"
#include "platform/Log.h"

#include <vector>

namespace trove {
namespace {

std::string getLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. With no log at all, one zero byte still makes a valid
    // empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        logError("A shader does not compile: ", getLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

const std::string& Program::getStandardVertexSource() {
    static const std::string source = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";
    return source;
}

Ptr<Program> Program::build(const std::string& vertexSource, const std::string& fragmentSource) {
    Ptr<Program> program(new Program(vertexSource, fragmentSource));
    // The Ptr keeps the program alive from here on, so the reference that came with new is given
    // up.
    program->release();
    if (!program->rebuild())
        return nullptr;
    return program;
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    if (id)
        glDeleteProgram(id);
}

bool Program::rebuild() {
    // Locations hold for one linked program only. With the map empty and id at 0, a failed build
    // makes getUniformLocation answer -1.
    locations.clear();
    id = 0;
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one attempt logs the errors of both.
    // glDeleteShader ignores 0, so only a stage that did compile is deleted.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slots take effect at the next link, so they are bound before it. Renderer::flush feeds
    // position, texture place and colour through 0, 1 and 2 whatever the program.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError("A shader program does not link: ", getLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id = program;
    // glUniform1i sets the program in use, so this must come first. The samplers then read units 0
    // and 1 for good; GL ignores the -1 of a sampler that the program lacks.
    glUseProgram(id);
    projection = glGetUniformLocation(id, "u_projection");
    glUniform1i(glGetUniformLocation(id, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(id, "u_texture1"), 1);
    checkGl("program build");
    return true;
}

void Program::use() const {
    glUseProgram(id);
}

int Program::getUniformLocation(const std::string& name) const {
    const auto found = locations.find(name);
    if (found != locations.end())
        return found->second;
    const int location = id ? glGetUniformLocation(id, name.c_str()) : -1;
    // A miss is stored as -1 too, so GL is asked about each name once per build.
    locations.emplace(name, location);
    return location;
}

} // namespace trove
