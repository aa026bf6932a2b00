#pragma once

#include "engine/View.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "platform/desktop/Window.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

union SDL_Event;

namespace trove {

class Node;
class FontCache;
class Audio;

enum class TouchPhase { Began, Moved, Ended };

struct EngineSettings {
    WindowSettings window;
    ResolutionPolicy policy = ResolutionPolicy::FixedWidth;
    Insets insets;
    /// Two letters; empty takes the system's.
    std::string language;
};

/// The engine: the window, the scene that it shows, the caches, the input and the frames. One runs at a time, on the
/// thread that made it. Time comes from `Clock`, so that tests drive it with a `ManualClock`.
///
/// A frame handles input, runs what other threads queued, steps updates and actions, and draws, but only if
/// something changed. With nothing to step and nothing changed the scene is at rest, and `run` sleeps until input
/// comes.
class Engine {
public:
    /// The event that follows a new GL context, once textures and programs are made anew.
    static constexpr const char* kRendererRecreated = "event_renderer_recreated";
    /// The window was minimised, and restored.
    static constexpr const char* kPaused = "event_app_paused";
    static constexpr const char* kResumed = "event_app_resumed";
    /// The app is about to end: its window was closed or it was asked to stop.
    static constexpr const char* kQuitting = "event_app_quitting";

    /// Nothing, and one log line, without a display or GL ES 2.
    [[nodiscard]] static std::unique_ptr<Engine> start(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; there must be one.
    [[nodiscard]] static Engine& get();
    [[nodiscard]] static Engine* find();
    /// Something in the scene changed: the next frame draws.
    static void noteChange();
    static void forgetListenersOf(Node* node);

    /// Shows a scene in place of the one before; it is retained until replaced.
    void setScene(Node* scene);
    [[nodiscard]] Node* getScene() const { return scene; }

    [[nodiscard]] View& getView() { return view; }
    /// The user's language in two letters, such as "en".
    [[nodiscard]] const std::string& getLanguage() const { return language; }
    [[nodiscard]] Size getVisibleSize() const { return view.getVisibleSize(); }
    [[nodiscard]] Rect getSafeArea() const { return view.getSafeArea(); }
    [[nodiscard]] Window& getWindow() { return *window; }
    [[nodiscard]] TextureCache& getTextures() { return textures; }
    [[nodiscard]] ProgramCache& getPrograms() { return *programs; }
    [[nodiscard]] EventDispatcher& getEvents() { return events; }
    [[nodiscard]] FontCache& getFonts() { return *fonts; }
    [[nodiscard]] Audio& getAudio() { return *audio; }

    /// Any thread may queue a function for the engine's thread; it runs at the start of the next frame.
    void runOnEngineThread(std::function<void()> function);

    /// One frame. False once the app is to end.
    bool frame();
    /// Frames until the app is to end, about 60 a second, sleeping while the scene is at rest.
    void run();
    void quit();
    [[nodiscard]] bool isQuitting() const { return quitting; }
    [[nodiscard]] bool isPaused() const { return paused; }
    void pause();
    void resume();

    /// Whether the last frame found nothing to step and nothing to draw.
    [[nodiscard]] bool isAtRest() const { return atRest; }
    [[nodiscard]] long getFramesDrawn() const { return framesDrawn; }
    /// Frames run, drawn or not.
    [[nodiscard]] long getFramesRun() const { return framesRun; }
    [[nodiscard]] int getDrawCalls() const { return renderer->getDrawCalls(); }
    /// Frames that step time but draw nothing, for tests that play minutes in a blink.
    void setDrawing(bool on) { drawing = on; }

    /// Draws the scene now and saves it as a PNG. False, and logged, when the file can't be written.
    [[nodiscard]] bool saveFrame(const std::string& path);
    /// Draws the scene now and answers its pixels, bottom row first, four bytes a pixel: red, green, blue, alpha.
    [[nodiscard]] std::vector<std::uint8_t> readPixels();

    /// Drops the GL context and makes everything anew in a new one, as after a lost context.
    [[nodiscard]] bool recreateRenderer();

    /// Input as the window would bring it, in design units.
    void injectTouch(TouchPhase phase, Vec2 location);
    void injectKey(Key key);
    void resize(PixelSize points);

private:
    explicit Engine(std::unique_ptr<Window> window, const EngineSettings& settings);
    void handleEvents();
    void handle(const SDL_Event& event);
    void runQueued();
    /// Draws the scene into the back buffer.
    void render();
    void draw();

    std::unique_ptr<Window> window;
    View view;
    std::string language;
    std::unique_ptr<ProgramCache> programs;
    TextureCache textures;
    std::unique_ptr<Renderer> renderer;
    Node* scene = nullptr;
    EventDispatcher events{scene};
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<Audio> audio;

    std::mutex queueLock;
    std::vector<std::function<void()>> queue;

    double lastTime = 0;
    bool changed = true;
    bool atRest = false;
    bool drawing = true;
    bool quitting = false;
    bool paused = false;
    bool mouseDown = false;
    long framesDrawn = 0;
    long framesRun = 0;
};

} // namespace trove
