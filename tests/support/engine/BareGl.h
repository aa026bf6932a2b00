#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace trove {

class Engine;
class Texture;

/// The floor that drawing benchmarks measure the engine against: a background and any number of quads of one sheet,
/// drawn with nothing but GL, one program, two buffers and a draw for each texture. Lives within the engine that
/// made the GL context, and holds the textures without keeping them.
class BareQuads {
public:
    BareQuads(Engine& engine, Texture* background, Texture* sheet);
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    /// Adds a quad showing the part u0 to u1, v0 to v1 of its texture. The first one added is the background.
    void add(Rect place, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1);
    /// Draws every quad, filling the buffers anew as a scene that moves has to, shows the frame and waits for the GPU.
    void frame();

private:
    Engine& engine;
    Texture* background;
    Texture* sheet;
    unsigned program = 0;
    unsigned buffers[2] = {0, 0};
    std::vector<float> corners;
    std::vector<std::uint16_t> indices;
};

/// Waits until the GPU has drawn all that it was given, so that a frame's time is what drawing takes, not what was
/// merely queued.
void finishDrawing();

} // namespace trove
