#include "launch/Application.h"

#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "model/Misc.h"
#include "platform/Files.h"
#include "platform/desktop/System.h"
#include "screens/ViewBackgroundDirector.h"
#include "screens/ViewStateManager.h"

namespace trove {

Application::Application() = default;

Application::~Application() {
    for (Ptr<CustomListener>* listener : {&pausedListener, &resumedListener, &quittingListener}) {
        if (*listener && engine)
            engine->getEvents().remove(listener->get());
        listener->reset();
    }
    // The screens call the controller as they leave the scene, so the scene goes first.
    if (engine) {
        engine->setScene(create<Node>());
        (void)engine->frame();
    }
    scene.reset();
    controller.reset();
    background.reset();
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

    // The background hears the state changes before the screens do, so it is made first.
    background = create<ViewBackgroundDirector>();
    (void)background->init();
    background->setController(controller.get());

    // The screens' manager makes the scene and the boot screen, which runs the loading.
    ViewStateManager* manager = ViewStateManager::create(controller.get());
    if (!manager)
        return false;
    scene = manager->getMainScene();
    scene->addChild(background.get(), -1);
    engine->setScene(scene.get());
    listen();
    controller->doLoading();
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
