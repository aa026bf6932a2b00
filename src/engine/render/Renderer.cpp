/*
 * Gathers quads and triangles in memory and sends them to GL in batches. Each add goes through
 * reserve, which flushes the waiting batch when the new shape can't join it. flush then picks the
 * program, texture and blending from the current state, uploads the vertices and indices and draws
 * them once. Clip changes flush first as well, so each batch is drawn under the clip it was
 * collected in.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace trove {
namespace {

// As many vertices as a 16-bit index can tell apart, 0 to 65535.
constexpr std::size_t kMostVertices = 65536;

} // namespace

Renderer::Renderer(ProgramCache& programs) : programs(programs) {
    // The standard program multiplies texture by colour, so a white pixel leaves the plain vertex
    // colour.
    white = Texture::fromPixels({1, 1}, {255, 255, 255, 255});
    recreate();
}

Renderer::~Renderer() {
    glDeleteBuffers(2, buffers);
}

// The old names are overwritten, not deleted, as they mean nothing in a new context.
void Renderer::recreate() {
    glGenBuffers(2, buffers);
}

void Renderer::beginFrame(const glm::mat4& frameProjection) {
    projection = frameProjection;
    drawCalls = 0;
    clips.clear();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void Renderer::reserve(const DrawState& state, std::size_t vertexCount) {
    // With 65532 vertices waiting, a quad makes 65536 and still fits; with 65534 it would make
    // 65538, so the batch is drawn first. A shape with a program state starts a new batch even
    // when the state is equal.
    if (!(state == current) || vertices.size() + vertexCount > kMostVertices || state.programState)
        flush();
    // Set only after the flush, which must still draw the old batch with its own state.
    current = state;
}

void Renderer::addQuad(const DrawState& state, const Vertex (&corners)[4]) {
    reserve(state, 4);
    // Read after reserve, because a flush there empties the vertices and the count starts again at
    // 0. With 8 vertices waiting, the quad's indices become 8, 9, 10 and 10, 11, 8.
    const auto first = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    for (const std::uint16_t corner : {0, 1, 2, 2, 3, 0})
        indices.push_back(static_cast<std::uint16_t>(first + corner));
}

void Renderer::addTriangles(const DrawState& state, std::span<const Vertex> shape,
                            std::span<const std::uint16_t> shapeIndices) {
    // A shape this large can't be indexed even in an empty batch, so it is skipped.
    if (shape.size() > kMostVertices)
        return;
    reserve(state, shape.size());
    const auto first = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), shape.begin(), shape.end());
    for (const std::uint16_t index : shapeIndices)
        indices.push_back(static_cast<std::uint16_t>(first + index));
}

void Renderer::flush() {
    if (indices.empty())
        return;
    const Program* program = current.programState ? current.programState->getProgram() : nullptr;
    // A state whose name no program has draws as standard.
    if (!program)
        program = &programs.getStandard();
    program->use();
    glUniformMatrix4fv(program->getProjectionLocation(), 1, GL_FALSE, glm::value_ptr(projection));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (current.texture ? current.texture : white.get())->getId());
    if (current.programState)
        current.programState->apply();
    // Colours are premultiplied, so the source is added at full weight in both modes; Normal first
    // dims what is there by one minus alpha.
    if (current.blend == BlendMode::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // While an array buffer is bound, these pointers are read as byte offsets into it. Colour
    // bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    checkGl("draw");
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

void Renderer::pushClip(int x, int y, int width, int height) {
    flush();
    if (!clips.empty()) {
        // Within the clip around it.
        const Clip& outer = clips.back();
        // The far edges are worked out before x and y move. Inside an outer clip of 0, 0, 100,
        // 100, a clip at 80, 50 of 40 by 20 gets right 100 and top 70, so it becomes 20 by 20.
        const int right = std::min(x + width, outer.x + outer.width);
        const int top = std::min(y + height, outer.y + outer.height);
        x = std::max(x, outer.x);
        y = std::max(y, outer.y);
        // Clips that don't overlap would give a negative size, which glScissor rejects; at 0
        // nothing is drawn.
        width = std::max(0, right - x);
        height = std::max(0, top - y);
    }
    clips.push_back({x, y, width, height});
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips.empty())
        clips.pop_back();
    applyClip();
}

void Renderer::applyClip() const {
    if (clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(clips.back().x, clips.back().y, clips.back().width, clips.back().height);
}

} // namespace trove
