/*
 * Keeps compiled programs and their shared states by name. A ProgramState holds just the name and
 * asks get for the program whenever it draws, so replacing an entry reaches the states that use
 * it.
 */
#include "engine/render/ProgramCache.h"

#include "platform/Log.h"

namespace trove {
namespace {

const char* const kSpriteFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

} // namespace

ProgramCache::ProgramCache() {
    if (!add("sprite", kSpriteFragment))
        logError("The engine's own sprite program does not build");
    standard = get("sprite");
}

bool ProgramCache::add(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    Ptr<Program> program = Program::build(vertexSource, fragmentSource);
    // On failure the map is not touched, so a program already under this name stays.
    if (!program) {
        logError("The shader program ", name, " does not build");
        return false;
    }
    programs[name] = program;
    return true;
}

Program* ProgramCache::get(std::string_view name) const {
    const auto found = programs.find(name);
    return found == programs.end() ? nullptr : found->second.get();
}

ProgramState* ProgramCache::getSharedState(const std::string& name) {
    // The lookup itself makes an empty entry for a new name, and the reference lets the state be
    // stored straight into it.
    Ptr<ProgramState>& state = sharedStates[name];
    if (!state)
        state = create<ProgramState>(name);
    return state.get();
}

// Each program is rebuilt in place, so pointers handed out by get still hold.
void ProgramCache::rebuildAll() {
    for (auto& [name, program] : programs)
        if (!program->rebuild())
            logError("The shader program ", name, " no longer builds");
}

} // namespace trove
