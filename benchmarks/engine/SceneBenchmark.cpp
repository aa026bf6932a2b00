#include "engine/render/Gl.h"
#include "engine/scene/Sprite.h"
#include "support/engine/BareGl.h"
#include "support/engine/Stage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <chrono>
#include <vector>

// A board's worth of sprites over a background, drawn by the engine, against a bare GL loop that draws the same
// quads from the same textures. Both finish every frame, so that the time is what the GPU and the processor take,
// not what was merely queued. The ratio of the two is what counts.

namespace trove {
namespace {

constexpr int kSprites = 260;

/// Where the quads go: the background first, then a grid of tiles that overlap a little.
Rect placeOf(int index) {
    if (index == 0)
        return {{0, 0}, {480, 854}};
    const int tile = index - 1;
    return {{float(tile % 13) * 36, float(tile / 13) * 40}, {40, 40}};
}

void buildScene(Stage& stage) {
    stage.putPicture("tile.png", {80, 80}, 0xd08040ff);
    stage.putPicture("background.png", {960, 1708}, 0x204060ff);
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = create<Sprite>(i == 0 ? "background.png" : "tile.png");
        const Rect place = placeOf(i);
        sprite->setPosition(place.getCenter());
        sprite->setScale(place.size.width / sprite->getContentSize().width,
                         place.size.height / sprite->getContentSize().height);
        stage.scene().addChild(sprite);
    }
}

/// The quads with nothing but GL: one program, one buffer, two textures, one draw for each.
class BareLoop {
public:
    explicit BareLoop(Stage& stage) {
        program = makeBareQuadProgram();
        background = stage.engine->getTextures().getTexture("background.png");
        tile = stage.engine->getTextures().getTexture("tile.png");
        std::vector<float> corners;
        std::vector<std::uint16_t> indices;
        for (int i = 0; i < kSprites; ++i) {
            const Rect place = placeOf(i);
            const auto first = static_cast<std::uint16_t>(corners.size() / 4);
            for (const auto [x, y, u, v] : {std::array{place.getMinX(), place.getMinY(), 0.0f, 1.0f},
                                            {place.getMaxX(), place.getMinY(), 1.0f, 1.0f},
                                            {place.getMaxX(), place.getMaxY(), 1.0f, 0.0f},
                                            {place.getMinX(), place.getMaxY(), 0.0f, 0.0f}})
                corners.insert(corners.end(), {x, y, u, v});
            for (const int corner : {0, 1, 2, 2, 3, 0})
                indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
        this->corners = std::move(corners);
        this->indices = std::move(indices);
        glGenBuffers(2, buffers);
        window = stage.engine->getWindow().getHandle();
    }

    ~BareLoop() {
        glDeleteBuffers(2, buffers);
        glDeleteProgram(program);
    }

    void frame() {
        glViewport(0, 0, 480, 854);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        const glm::mat4 projection = glm::ortho(0.0f, 480.0f, 0.0f, 854.0f);
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, glm::value_ptr(projection));
        // The buffers are filled every frame, as a scene that moves has to.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
        glBindTexture(GL_TEXTURE_2D, background->getId());
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glBindTexture(GL_TEXTURE_2D, tile->getId());
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size() - 6), GL_UNSIGNED_SHORT, reinterpret_cast<void*>(12));
        SDL_GL_SwapWindow(window);
        glFinish();
    }

private:
    GLuint program = 0;
    GLuint buffers[2] = {0, 0};
    Texture* background = nullptr;
    Texture* tile = nullptr;
    std::vector<float> corners;
    std::vector<std::uint16_t> indices;
    SDL_Window* window = nullptr;
};

/// Frames of the two, taken in turns so that the machine's other work weighs on both alike. The counters give each
/// one's mean time a frame and their ratio.
void EngineAgainstBareGl(benchmark::State& state) {
    Stage stage;
    buildScene(stage);
    stage.frame();
    BareLoop bare(stage);
    Node* moved = stage.scene().getChildren().back();
    double engineSeconds = 0;
    double bareSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        moved->setPositionX(moved->getPosition().x == 0 ? 1.0f : 0.0f);
        stage.frame();
        glFinish();
        const auto middle = Clock::now();
        bare.frame();
        engineSeconds += std::chrono::duration<double>(middle - start).count();
        bareSeconds += std::chrono::duration<double>(Clock::now() - middle).count();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["engine ms"] = engineSeconds / frames * 1000;
    state.counters["bare ms"] = bareSeconds / frames * 1000;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["draw calls"] = stage.engine->getDrawCalls();
}
BENCHMARK(EngineAgainstBareGl)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
} // namespace trove
