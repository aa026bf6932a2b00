// A bare GL program: one window with an OpenGL ES 2 context, as the game asks for it, two textures of the sizes of
// the game's background and of a tile, and a background with 260 tiles drawn for two seconds at 60 frames a second.
// It has no engine, no pictures from disk, no text and no sound: what it holds is what the driver and SDL take.
// Whoever starts it reads its peak resident memory from the rusage of its end.
#include "support/engine/BareQuadProgram.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

GLuint makeTexture(int width, int height, std::uint32_t rgba) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, rgba);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

/// The corners of a quad, as two triangles of x, y, u, v.
void addQuad(std::vector<float>& corners, float x, float y, float width, float height) {
    const float quad[6][4] = {
        {x, y, 0, 1},          {x + width, y, 1, 1}, {x + width, y + height, 1, 0}, {x + width, y + height, 1, 0},
        {x, y + height, 0, 0}, {x, y, 0, 1}};
    for (const auto& corner : quad)
        corners.insert(corners.end(), std::begin(corner), std::end(corner));
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_gl: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare_gl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 854, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_gl: no OpenGL ES 2: %s\n", SDL_GetError());
        return 1;
    }

    const GLuint program = trove::makeBareQuadProgram();
    const GLuint background = makeTexture(960, 1708, 0x604020ff);
    const GLuint tile = makeTexture(80, 80, 0x4080d0ff);
    std::vector<float> corners;
    addQuad(corners, 0, 0, 480, 854);
    for (int i = 0; i < 260; ++i)
        addQuad(corners, float(i % 13) * 36, float(i / 13) * 40, 40, 40);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Pixels to clip space, as a column-major matrix.
    const float projection[16] = {2.0f / 480, 0, 0, 0, 0, 2.0f / 854, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};

    for (int frame = 0; frame < 120; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        const Uint32 start = SDL_GetTicks();
        glViewport(0, 0, 480, 854);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, projection);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
        glBindTexture(GL_TEXTURE_2D, background);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glBindTexture(GL_TEXTURE_2D, tile);
        glDrawArrays(GL_TRIANGLES, 6, GLsizei(corners.size() / 4 - 6));
        SDL_GL_SwapWindow(window);
        glFinish();
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < 16)
            SDL_Delay(16 - spent);
    }

    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &background);
    glDeleteTextures(1, &tile);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
