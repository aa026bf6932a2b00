#include "engine/scene/Sprite.h"
#include "support/engine/BareGl.h"
#include "support/engine/Stage.h"

#include <benchmark/benchmark.h>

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

/// Frames of the two, taken in turns so that the machine's other work weighs on both alike. The counters give each
/// one's mean time a frame and their ratio.
void EngineAgainstBareGl(benchmark::State& state) {
    Stage stage;
    buildScene(stage);
    stage.frame();
    // The same quads with nothing but GL.
    TextureCache& textures = stage.engine->getTextures();
    BareQuads bare(*stage.engine, textures.getTexture("background.png"), textures.getTexture("tile.png"));
    for (int i = 0; i < kSprites; ++i)
        bare.add(placeOf(i));
    Node* moved = stage.scene().getChildren().back();
    double engineSeconds = 0;
    double bareSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts, _ is never read
        const auto start = Clock::now();
        moved->setPositionX(moved->getPosition().x == 0 ? 1.0f : 0.0f);
        stage.frame();
        finishDrawing();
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
