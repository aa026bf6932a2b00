/*
 * Collects quads as corners and indices in plain vectors, which each frame uploads whole and draws
 * in two calls. The first quad is drawn with the background's texture and the rest with the
 * sheet's, so the order of adding decides which texture a quad gets.
 */
#include "support/engine/BareGl.h"

#include "engine/Engine.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "support/engine/BareQuadProgram.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace trove {

BareQuads::BareQuads(Engine& engine, Texture* background, Texture* sheet)
    : engine(engine), background(background), sheet(sheet), program(makeBareQuadProgram()) {
    glGenBuffers(2, buffers);
}

BareQuads::~BareQuads() {
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
}

void BareQuads::add(Rect place, float u0, float u1, float v0, float v1) {
    // A corner is four floats, so this is the number of corners so far: the third quad starts at
    // 32 / 4 = 8. Indices of 16 bits have room for 16384 quads.
    const auto first = static_cast<std::uint16_t>(corners.size() / 4);
    // The lower corners take v1 and the upper ones v0, as v runs down the screen while y runs up.
    for (const auto [x, y, u, v] : {std::array{place.getMinX(), place.getMinY(), u0, v1},
                                    {place.getMaxX(), place.getMinY(), u1, v1},
                                    {place.getMaxX(), place.getMaxY(), u1, v0},
                                    {place.getMinX(), place.getMaxY(), u0, v0}})
        corners.insert(corners.end(), {x, y, u, v});
    for (const int corner : {0, 1, 2, 2, 3, 0})
        indices.push_back(static_cast<std::uint16_t>(first + corner));
}

void BareQuads::frame() {
    glViewport(0, 0, 480, 854);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // A source factor of one expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    const glm::mat4 projection = glm::ortho(0.0f, 480.0f, 0.0f, 854.0f);
    glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, glm::value_ptr(projection));
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // A corner takes 16 bytes: the position first, the texture coordinates from byte 8. Locations
    // 0 and 1 are those that makeBareQuadProgram binds.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    glBindTexture(GL_TEXTURE_2D, background->getId());
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, sheet->getId());
    // The background's six indices of two bytes each come first, so the sheet's begin at byte 12.
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size() - 6), GL_UNSIGNED_SHORT, reinterpret_cast<void*>(12));
    SDL_GL_SwapWindow(engine.getWindow().getHandle());
    finishDrawing();
}

void finishDrawing() {
    glFinish();
}

} // namespace trove
