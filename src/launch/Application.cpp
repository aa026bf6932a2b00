#include "launch/Application.h"

#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/LoadingRunner.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "model/Misc.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/System.h"

namespace trove {

Application::Application() = default;

Application::~Application() {
    loadingRunner.reset();
    loading.reset();
    for (Ptr<CustomListener>* listener : {&pausedListener, &resumedListener, &quittingListener}) {
        if (*listener && engine)
            engine->getEvents().remove(listener->get());
        listener->reset();
    }
    controller.reset();
    scene.reset();
    engine.reset();
    Misc::term();
}

bool Application::applicationDidFinishLaunching() {
    Files::setSearchPaths({"gfx"});
    EngineSettings settings;
    engine = Engine::start(settings);
    if (!engine)
        return false;
    // A screen relatively wider than the design keeps its height whole; any other its width.
    const Size visible = engine->getVisibleSize();
    engine->getView().setPolicy(visible.width / kDesignWidth > visible.height / kDesignHeight
                                    ? ResolutionPolicy::FixedHeight
                                    : ResolutionPolicy::FixedWidth);
    Misc::init();
    keepScreenOn();

    controller = std::make_unique<GameController>(AudioInterfaceTypeEx);
    (void)controller->init();
    controller->designSize = {kDesignWidth, kDesignHeight};

    scene = create<Node>();
    scene->setContentSize({kDesignWidth, kDesignHeight});
    engine->setScene(scene.get());
    listen();
    controller->doLoading();
    startLoading();
    return true;
}

void Application::listen() {
    EventDispatcher& events = engine->getEvents();
    pausedListener = events.addCustom(Engine::kPaused, [this](CustomEvent&) { applicationDidEnterBackground(); });
    resumedListener = events.addCustom(Engine::kResumed, [this](CustomEvent&) { applicationWillEnterForeground(); });
    // Closing the window ends the app as leaving it through its menu does: nothing earned is lost.
    quittingListener = events.addCustom(Engine::kQuitting, [this](CustomEvent&) {
        if (controller)
            controller->saveAll();
    });
}

void Application::startLoading() {
    controller->doPreloadStep();
    loading = std::make_unique<LoadingManager>();
    addGameLoadingSteps(*loading, controller.get());
    loadingRunner = std::make_unique<LoadingRunner>(*scene, *loading);
    loadingRunner->start([](int percent) { logDebug("loading: ", percent, "%"); },
                         [this] {
                             controller->setMainMenuPrepared();
                             controller->doStart();
                         });
}

void Application::applicationDidEnterBackground() {
    if (engine)
        engine->pause();
    if (controller && controller->audioManager)
        controller->audioManager->pauseAll();
}

void Application::applicationWillEnterForeground() {
    if (engine)
        engine->resume();
    if (controller && controller->audioManager)
        controller->audioManager->resumeAll();
}

void Application::run() {
    if (engine)
        engine->run();
}

} // namespace trove
