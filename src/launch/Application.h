#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace trove {

class CustomListener;
class Engine;
class GameController;
class Node;
class ViewBackgroundDirector;

/// The game as one object: it starts the engine, makes the controller and the screens' scene, whose boot screen runs
/// the loading. The engine tells it when the app goes to the background and comes back, and when it is about to end, so
/// that what the player earned is saved however the app is closed.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The engine and the first scene. False, and logged, without a display or GL ES 2.
    [[nodiscard]] bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    /// Frames until the app ends.
    void run();

    [[nodiscard]] GameController* getController() const { return controller.get(); }
    [[nodiscard]] Engine* getEngine() const { return engine.get(); }

    /// The design resolution in units.
    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 854;

private:
    void listen();

    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameController> controller;
    Ptr<Node> scene;
    /// Under the screens, following the state changes; no flow gives it a layer.
    Ptr<ViewBackgroundDirector> background;
    Ptr<CustomListener> pausedListener;
    Ptr<CustomListener> resumedListener;
    Ptr<CustomListener> quittingListener;
};

} // namespace trove
