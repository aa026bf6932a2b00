#include "support/engine/Stage.h"

#include "engine/scene/Node.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Under the sanitizers, Mesa's unloaded drivers and libdbus leave a few kilobytes that only look lost: a dlclose that
// keeps libraries loaded and one suppression silence just those, while our own leaks are still caught. After the
// dozens of GL contexts of a test run, the leak check at exit may also trip over the dynamic thread-local blocks of
// those drivers; it leaves them out, as our code keeps nothing there.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace trove {

Stage::Stage(PixelSize window, EngineSettings settings) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    settings.window.size = window;
    settings.window.fitToDisplay = false;
    engine = Engine::start(settings);
    if (!engine) {
        std::fprintf(stderr, "No engine offscreen: %s\n", errors.empty() ? "" : errors.back().c_str());
        std::abort();
    }
    root = create<Node>();
    root->setContentSize(engine->getVisibleSize());
    engine->setScene(root);
}

Stage::~Stage() {
    engine.reset();
}

void Stage::frame(double seconds) {
    clock.advance(seconds);
    engine->frame();
}

void Stage::play(double seconds, double framesPerSecond) {
    const auto frames = static_cast<long>(std::lround(seconds * framesPerSecond));
    for (long i = 0; i < frames; ++i)
        frame(1 / framesPerSecond);
}

Stage::Picture Stage::capture() {
    const View& view = engine->getView();
    return {engine->readPixels(), view.getPixelSize(), view.getPixelScale()};
}

std::array<int, 3> Stage::Picture::colorAt(Vec2 point) const {
    const int x = std::clamp(static_cast<int>(point.x * scale), 0, size.width - 1);
    const int y = std::clamp(static_cast<int>(point.y * scale), 0, size.height - 1);
    const std::size_t at = (std::size_t(y) * size.width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

void Stage::saveFrame(const std::string& name) {
    if (const char* folder = std::getenv("TROVE_FRAMES"))
        (void)engine->saveFrame(std::string(folder) + "/" + name + ".png");
}

void Stage::putPicture(const std::string& name, PixelSize size, std::uint32_t rgba, std::uint32_t rightRgba) const {
    putPicture(name, size, [&](int x, int) { return rightRgba && x >= size.width / 2 ? rightRgba : rgba; });
}

void Stage::putPicture(const std::string& name, PixelSize size,
                       const std::function<std::uint32_t(int x, int y)>& colorAt) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t color = colorAt(x, y);
            auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>(color >> (24 - 8 * c));
        }
    const std::string path = folder + "assets/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

} // namespace trove
