/*
 * Holds the uniforms and second texture that a sprite's program draws with, and hands them to GL
 * when the renderer flushes a batch. The setters only store values and tell the engine of a
 * change; no GL call happens until apply. Renderer::flush must put the program in use before
 * apply, because glUniform calls act on the program in use.
 */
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

void ProgramState::setUniform(const std::string& name, Vec2 value) {
    // One name holds one value, so this replaces a float set earlier, and getUniform then answers
    // 0.
    uniforms[name] = value;
    Engine::noteChange();
}

float ProgramState::getUniform(const std::string& name) const {
    const auto found = uniforms.find(name);
    if (found == uniforms.end())
        return 0;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : 0;
}

void ProgramState::setSecondTexture(Texture* texture, std::string samplerName) {
    secondTexture = texture;
    secondSampler = std::move(samplerName);
    Engine::noteChange();
}

void ProgramState::apply() const {
    const Program* program = getProgram();
    if (!program)
        return;
    for (const auto& [name, value] : uniforms) {
        const int location = program->getUniformLocation(name);
        // The program has no such uniform, perhaps because the GL compiler dropped it as unused.
        if (location < 0)
            continue;
        if (const float* number = std::get_if<float>(&value))
            glUniform1f(location, *number);
        else
            glUniform2f(location, std::get<Vec2>(value).x, std::get<Vec2>(value).y);
    }
    if (secondTexture) {
        // Program::rebuild points only u_texture1 at unit 1; a sampler of another name is pointed
        // there now.
        if (const int location = program->getUniformLocation(secondSampler); location >= 0)
            glUniform1i(location, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, secondTexture->getId());
        // Unit 0 is made active again so that a later bind, such as the one in Texture::upload,
        // does not replace the second texture.
        glActiveTexture(GL_TEXTURE0);
    }
}

} // namespace trove
