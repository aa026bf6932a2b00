#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace trove {

class Program;
class ProgramCache;
class ProgramState;

/// A corner of what is drawn: a point in design units, already in the scene's space, its place in the texture and
/// its colour with the opacity multiplied in.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

enum class BlendMode {
    Normal,   // over what is there, by the picture's alpha
    Additive, // adds light
};

/// How triangles draw: everything that, when it changes, ends a batch.
struct DrawState {
    const Texture* texture = nullptr; // none draws in plain colour
    const ProgramState* programState = nullptr;
    BlendMode blend = BlendMode::Normal;

    [[nodiscard]] bool operator==(const DrawState&) const = default;
};

/// Collects triangles into as few GL draws as their states allow. Made and used inside one frame of the engine.
class Renderer {
public:
    explicit Renderer(ProgramCache& programs);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void beginFrame(const glm::mat4& projection);
    /// The corners go round the quad: bottom left, bottom right, top right, top left.
    void addQuad(const DrawState& state, const Vertex (&corners)[4]);
    void addTriangles(const DrawState& state, std::span<const Vertex> shape, std::span<const std::uint16_t> indices);
    /// Draws what is collected; also before anything else touches GL.
    void flush();

    /// Drawing from here on is cut to a rectangle of the window's pixels, until the matching pop.
    void pushClip(int x, int y, int width, int height);
    void popClip();

    [[nodiscard]] int getDrawCalls() const { return drawCalls; }
    [[nodiscard]] const glm::mat4& getProjection() const { return projection; }

    /// Makes the GL objects anew in a new context.
    void recreate();

private:
    void reserve(const DrawState& state, std::size_t vertexCount);
    void applyClip() const;

    ProgramCache& programs;
    Ptr<Texture> white;
    unsigned buffers[2] = {0, 0};
    glm::mat4 projection{1};
    DrawState current;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    struct Clip {
        int x, y, width, height;
    };
    std::vector<Clip> clips;
    int drawCalls = 0;
};

} // namespace trove
