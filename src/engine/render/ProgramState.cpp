#include "engine/render/ProgramState.h"

#include "engine/Engine.h"
#include "engine/render/Gl.h"
#include "platform/Log.h"

namespace trove {

ProgramState::ProgramState(std::string_view programName) : programName(programName) {
    if (!getProgram())
        logError("There is no shader program named ", this->programName);
}

Program* ProgramState::getProgram() const {
    // Looked up at every use: a program built anew under the same name takes over.
    return Engine::get().getPrograms().get(programName);
}

void ProgramState::setUniform(const std::string& name, float value) {
    uniforms[name] = value;
    Engine::noteChange();
}

float ProgramState::getUniform(const std::string& name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? 0.0f : found->second;
}

void ProgramState::setSecondTexture(Texture* texture) {
    secondTexture = texture;
    Engine::noteChange();
}

void ProgramState::apply() const {
    const Program* program = getProgram();
    if (!program)
        return;
    for (const auto& [name, value] : uniforms)
        if (const int location = program->getUniformLocation(name); location >= 0)
            glUniform1f(location, value);
    if (secondTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, secondTexture->getId());
        glActiveTexture(GL_TEXTURE0);
    }
}

} // namespace trove
