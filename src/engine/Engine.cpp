/*
 * Runs the main loop on top of SDL and GL: start opens the window and makes the one engine, run
 * repeats frame, and frame takes input, queued functions, time and drawing in that order. A shared
 * flag, set through noteChange and cleared by render, decides whether a frame draws. Another
 * thread reaches the engine through a locked queue and an SDL event that ends the loop's sleep.
 * Scenes are reference counted, and what is autoreleased during a frame goes when the pool is
 * drained at its end.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/Ref.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Gl.h"
#include "engine/scene/Node.h"
#include "engine/text/FontCache.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/desktop/System.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

#include <algorithm>
#include <thread>

namespace trove {
namespace {

Engine* running = nullptr;
// Kept outside the engine because noteChange is static and may be called while no engine exists.
bool sceneChanged = true;
Uint32 wakeEvent = 0;

constexpr double kFrameTime = 1.0 / 60;
// A longer pause, as when the window was dragged, is stepped as this much.
constexpr double kLongestStep = 0.5;

Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return Key::Other;
    }
}

} // namespace

std::unique_ptr<Engine> Engine::start(const EngineSettings& settings) {
    if (running) {
        logError("An engine runs already");
        return nullptr;
    }
    // Pictures are decoded through buffers of many megabytes that live for a moment. With a fixed threshold, each
    // block of a megabyte or more is mapped on its own and goes back to the system when freed; left to itself, the
    // allocator raises the threshold after the first such block and keeps the later ones in the heap, resident.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::unique_ptr<Window> window = Window::open(settings.window);
    if (!window)
        return nullptr;
    return std::unique_ptr<Engine>(new Engine(std::move(window), settings));
}

Engine::Engine(std::unique_ptr<Window> openWindow, const EngineSettings& settings) : window(std::move(openWindow)) {
    // From here on Engine::get answers this engine, although its caches are still null until the
    // lines below have made them.
    running = this;
    language = settings.language.empty() ? getSystemLanguage() : settings.language;
    view.setPolicy(settings.policy);
    view.setInsets(settings.insets);
    view.setPixelSize(window->getPixelSize());
    programs = std::make_unique<ProgramCache>();
    renderer = std::make_unique<Renderer>(*programs);
    fonts = std::make_unique<FontCache>();
    audio = std::make_unique<Audio>();
    // SDL hands out a new number at each registration, so the first one is kept for engines
    // started later in the same process.
    if (!wakeEvent)
        wakeEvent = SDL_RegisterEvents(1);
    lastTime = Clock::seconds();
    sceneChanged = true;
}

// The scene goes first, while the caches its nodes may use still exist, and the pool is drained so
// that autoreleased nodes go with it. The GL objects follow while the context lives: the window is
// the first member declared and so the last destroyed. The running pointer is cleared at the end,
// so that nodes released here can still have their listeners removed.
Engine::~Engine() {
    if (scene) {
        if (scene->isRunning())
            scene->onExit();
        scene->release();
        scene = nullptr;
    }
    drainAutoreleasePool();
    audio.reset();
    textures.clear();
    fonts.reset();
    renderer.reset();
    programs.reset();
    drainAutoreleasePool();
    running = nullptr;
}

Engine& Engine::get() {
    return *running;
}

Engine* Engine::find() {
    return running;
}

void Engine::noteChange() {
    sceneChanged = true;
}

void Engine::forgetListenersOf(Node* node) {
    // A node may outlive the engine; then there is no dispatcher left to clean.
    if (running)
        running->events.removeAllOf(node);
}

void Engine::setScene(Node* newScene) {
    if (newScene == scene)
        return;
    // Retained before the old scene exits, in case that exit drops the last other reference to the
    // new one.
    if (newScene)
        newScene->retain();
    if (scene) {
        if (scene->isRunning())
            scene->onExit();
        // The old scene may be what called: it goes at the end of the frame.
        autorelease(scene);
    }
    // Set before onEnter, so that getScene already answers the new scene to whatever runs there.
    scene = newScene;
    if (scene)
        scene->onEnter();
    noteChange();
}

void Engine::runOnEngineThread(std::function<void()> function) {
    {
        const std::lock_guard lock(queueLock);
        queue.push_back(std::move(function));
    }
    // The function is in the queue before the event is pushed, so a loop woken by the event finds
    // it. The event itself carries nothing and falls through to the default case in handle.
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

void Engine::runQueued() {
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard lock(queueLock);
        // The swap keeps the lock short and lets a queued function queue another without blocking
        // on the same mutex. The newcomer waits for the next frame.
        functions.swap(queue);
    }
    for (auto& function : functions)
        function();
    if (!functions.empty())
        noteChange();
}

bool Engine::frame() {
    ++framesRun;
    handleEvents();
    runQueued();
    const double now = Clock::seconds();
    // A gap of 3 seconds counts as 0.5, and a clock that went backwards counts as 0.
    const double seconds = std::clamp(now - lastTime, 0.0, kLongestStep);
    lastTime = now;
    bool worked = false;
    if (!paused && scene) {
        // Holds the scene through its own tick, even if an action inside it replaces the scene.
        const Ptr<Node> shown(scene);
        worked = scene->tick(seconds);
    }
    // While paused or with drawing off the flag stays set, so the change is drawn once both allow
    // it.
    const bool drew = sceneChanged && !paused && drawing;
    if (drew)
        draw();
    atRest = !worked && !drew;
    drainAutoreleasePool();
    return !quitting;
}

void Engine::run() {
    while (frame()) {
        // With a null argument SDL_WaitEvent leaves the event in the queue, and the next frame
        // handles it.
        if (atRest || paused) {
            // Nothing to step or draw: sleep until input, and count none of the sleep as play.
            SDL_WaitEvent(nullptr);
            lastTime = Clock::seconds();
            continue;
        }
        // Counted from the start of the frame, so the work done is part of the interval: after 5
        // ms of work about 11.7 ms are slept, and after more than 16.7 ms none.
        const double next = lastTime + kFrameTime;
        const double left = next - Clock::seconds();
        if (left > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

void Engine::quit() {
    if (quitting)
        return;
    // Listeners run before the flag is set and so still see isQuitting as false. The frame under
    // way is finished, then frame answers false.
    events.dispatchCustom(kQuitting);
    quitting = true;
}

void Engine::pause() {
    if (paused)
        return;
    paused = true;
    audio->pauseAll();
    events.dispatchCustom(kPaused);
}

void Engine::resume() {
    if (!paused)
        return;
    paused = false;
    // Without this the first step after the pause would include time spent paused, up to the
    // longest step.
    lastTime = Clock::seconds();
    audio->resumeAll();
    events.dispatchCustom(kResumed);
    noteChange();
}

void Engine::draw() {
    render();
    window->swapBuffers();
    ++framesDrawn;
}

void Engine::render() {
    // Cleared before the scene is visited, so that a change noted during the drawing brings
    // another frame.
    sceneChanged = false;
    const PixelSize pixels = window->getPixelSize();
    view.setPixelSize(pixels);
    glViewport(0, 0, pixels.width, pixels.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const Rect visible = view.getVisibleRect();
    renderer->beginFrame(glm::ortho(visible.getMinX(), visible.getMaxX(), visible.getMinY(), visible.getMaxY()));
    if (scene)
        scene->visit(DrawContext{*renderer});
    renderer->flush();
}

void Engine::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void Engine::handle(const SDL_Event& event) {
    const auto design = [this](int x, int y) {
        // Mouse positions come in the window's points; GL draws in pixels.
        const PixelSize points = window->getSize();
        const PixelSize pixels = window->getPixelSize();
        // In a window 480 points and 960 pixels wide the scale is 2, so the point (100, 50)
        // becomes the pixel (200, 100). A width of zero falls back to 1 to avoid the division.
        const float scale = points.width > 0 ? float(pixels.width) / float(points.width) : 1;
        return view.toDesign(Vec2(float(x), float(y)) * scale);
    };
    switch (event.type) {
    case SDL_QUIT:
        quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Only the press looks at the pause. A drag that began before it still gets its moves and
        // its end, so that a touch isn't left open.
        if (event.button.button == SDL_BUTTON_LEFT && !paused) {
            mouseDown = true;
            events.touchBegan(design(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown)
            events.touchMoved(design(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
            mouseDown = false;
            events.touchEnded(design(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        events.wheel(design(x, y), event.wheel.preciseY);
        break;
    }
    case SDL_KEYDOWN:
        // Repeats of a held key are dropped, so listeners get one press for each release.
        if (!event.key.repeat)
            events.keyPressed(keyOf(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        events.keyReleased(keyOf(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            pause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            resume();
            break;
        case SDL_WINDOWEVENT_RESIZED:
            window->keepProportions();
            [[fallthrough]];
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            view.setPixelSize(window->getPixelSize());
            noteChange();
            break;
        // A scene at rest doesn't draw by itself, so an uncovered window has to ask for a frame.
        case SDL_WINDOWEVENT_EXPOSED:
            noteChange();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void Engine::injectTouch(TouchPhase phase, Vec2 location) {
    switch (phase) {
    case TouchPhase::Began:
        events.touchBegan(location);
        break;
    case TouchPhase::Moved:
        events.touchMoved(location);
        break;
    case TouchPhase::Ended:
        events.touchEnded(location);
        break;
    }
}

void Engine::injectKey(Key key) {
    events.keyPressed(key);
    events.keyReleased(key);
}

void Engine::resize(PixelSize points) {
    window->resize(points);
    view.setPixelSize(window->getPixelSize());
    noteChange();
}

bool Engine::saveFrame(const std::string& path) {
    return savePng(path, readPixels(), view.getPixelSize());
}

std::vector<std::uint8_t> Engine::readPixels() {
    // What was swapped to the screen can't be read back: the scene draws again, into the back buffer.
    const bool unshown = sceneChanged;
    render();
    // This drawing was never swapped to the screen, so a change that was waiting must still count
    // as undrawn.
    sceneChanged = unshown;
    return readDrawnPixels(view.getPixelSize());
}

bool Engine::recreateRenderer() {
    if (!window->makeNewContext())
        return false;
    // Textures and programs belong to the lost context and are remade before the renderer. The
    // event follows them, so that its listeners can already use all three.
    Texture::reloadAll();
    programs->rebuildAll();
    renderer->recreate();
    events.dispatchCustom(kRendererRecreated);
    noteChange();
    return true;
}

} // namespace trove
