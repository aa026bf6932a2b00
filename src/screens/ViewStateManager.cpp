/*
 * Listens to the controller's state stack and carries out its changes on the director's view
 * stack, while animation phases travel back to the controller as listener calls. A full screen
 * reached through a curtain arrives in two rounds: the curtain state shows the curtain, and the
 * state that follows takes the screen built behind it. Each change of view ends by moving the
 * touch shield to the layer now in focus. Input listeners hold bare pointers to the manager, so
 * they are taken out of the engine before it goes.
 */
#include "screens/ViewStateManager.h"

#include "app/controller/GameController.h"
#include "app/state/ViewState.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "model/store/Storage.h"
#include "model/store/StorageConfig.h"
#include "platform/Log.h"
#include "screens/ScreenFactory.h"
#include "screens/ViewStateLoading.h"
#include "screens/loader/ViewStateLoader.h"

#include <algorithm>
#include <limits>

namespace trove {
namespace {

/// The curtain state that leads to each full screen.
State curtainBefore(State screen) {
    // A further screen reached through a curtain needs a case here and entries in targetOf,
    // onStateChanged, buildScreen and the curtain's passage table.
    switch (screen) {
    case StateMainMenu:
        return StateLoadingMainMenu;
    case StatePlay:
        return StateLoadingPlay;
    case StateChooseWorld:
        return StateLoadingChooseWorld;
    case StateChooseLevel:
        return StateLoadingChooseLevel;
    default:
        return StateNone;
    }
}

// Searches curtainBefore backwards, so the pairs are written once: StateLoadingPlay matches at
// StatePlay. A state that is no curtain gives StateNone.
State targetOf(State curtain) {
    for (const State screen : {StateMainMenu, StatePlay, StateChooseWorld, StateChooseLevel})
        if (curtainBefore(screen) == curtain)
            return screen;
    return StateNone;
}

} // namespace

ViewStateManager* ViewStateManager::create(GameController* controller) {
    auto* manager = trove::create<ViewStateManager>();
    return manager->init(controller) ? manager : nullptr;
}

ViewStateManager::~ViewStateManager() {
    removeInputListeners();
    terminateLayers();
}

// The loop runs over a copy that holds references, so a layer leaving the scene in onTerm neither
// upsets the iteration nor dies midway.
void ViewStateManager::terminateLayers() {
    // A layer's animation, queued or running, may hold the layer itself: only its end or a stop lets go of it.
    for (const Ptr<Node>& child : std::vector(getChildren()))
        if (auto* layer = dynamic_cast<ViewLayer*>(child.get())) {
            layer->onTerm();
            layer->cleanup();
        }
}

bool ViewStateManager::init(GameController* gameController) {
    auto* scene = trove::create<PhysicsWorld>();
    if (!scene)
        return false;
    scene->setContentSize({480, 854});
    scene->addChild(this, 0);
    mainScene = scene;

    if (Engine* engine = Engine::find()) {
        keyAfterLayers = trove::create<KeyListener>();
        // The flag is set anew for each key, so only one that onKeyReleased used up is swallowed.
        keyAfterLayers->onReleased = [this](Key key) { keyAfterLayers->swallowsKeys = onKeyReleased(key); };
        engine->getEvents().add(keyAfterLayers.get(), 1);
    }

    controller = gameController;
    // The link runs both ways: the manager hears state changes, and the controller hears animation
    // phases.
    if (controller) {
        controller->addListener(this);
        addListener(controller);
    }
    scheduleUpdate();
    return true;
}

void ViewStateManager::onEnter() {
    ViewDirector::onEnter();
    Engine* engine = Engine::find();
    // Entering the scene again must not register a second guard and key listener. Without an
    // engine the flag stays false, so a later entry can still do it.
    if (entered || !engine)
        return;
    entered = true;
    guard = trove::create<TouchListener>();
    guard->swallowsTouches = true;
    guard->onBegan = [this](const Touch&) { return onTouchBegan(); };
    guard->onMoved = [](const Touch&) {};
    guard->onEnded = [](const Touch&) {};
    engine->getEvents().add(guard.get(), -1);
    keyFirst = trove::create<KeyListener>();
    keyFirst->onReleased = [this](Key key) { keyFirst->swallowsKeys = onKeyReleased(key); };
    engine->getEvents().add(keyFirst.get(), -1);
}

void ViewStateManager::removeInputListeners() {
    Engine* engine = Engine::find();
    for (EventListener* listener :
         {static_cast<EventListener*>(guard.get()), static_cast<EventListener*>(keyFirst.get()),
          static_cast<EventListener*>(keyAfterLayers.get())})
        if (listener && engine)
            engine->getEvents().remove(listener);
    // doExit and the destructor both come through here; the emptied pointers make the second pass
    // do nothing.
    guard.reset();
    keyFirst.reset();
    keyAfterLayers.reset();
}

void ViewStateManager::removeListener(ViewStateListener* listener) {
    std::erase(listeners, listener);
}

bool ViewStateManager::onTouchBegan() const {
    return controller && controller->getAnimationCount() > 0;
}

bool ViewStateManager::onKeyReleased(Key key) {
    if (key != Key::Back)
        return false;
    // While animations are counted, the back key is used up without reaching a layer.
    if (controller && controller->getAnimationCount() > 0)
        return true;
    auto* top = dynamic_cast<ViewState*>(getCurrentView());
    return top && top->handleBackButton();
}

void ViewStateManager::update(float seconds) {
    if (controller)
        controller->refresh(seconds);
}

void ViewStateManager::doExit() {
    // removeFromParent may drop the last reference to the manager, so this one keeps it alive to
    // the end.
    const Ptr<Node> keep(this);
    removeInputListeners();
    terminateLayers();
    removeFromParent();
    if (!Storage::getInstance()->save() || !StorageConfig::getInstance()->save())
        logError("The progress or the settings could not be saved on leaving");
    if (Engine* engine = Engine::find())
        engine->quit();
}

void ViewStateManager::onStateChanged() {
    if (!controller)
        return;
    const State current = controller->getCurrentState();
    const State previous = controller->getPreviousState();
    switch (current) {
    case StateLoader:
    case StateMainMenu:
    case StatePlay:
    case StateChooseWorld:
    case StateChooseLevel:
        // In the check that follows a miss, the StateNone test matters for the boot screen: it has
        // no curtain, and a previous StateNone would otherwise match and be logged.
        if (ViewState* prepared = findPreparedView(current))
            return changeView(prepared, true);
        // The boot screen builds the first main menu ahead, as the curtain builds every other screen.
        if ((curtainBefore(current) != StateNone && previous == curtainBefore(current)) ||
            (current == StateMainMenu && previous == StateLoader))
            logError("No screen was prepared for state ", static_cast<int>(current), "; building one now");
        if (ViewState* screen = buildScreen(current, controller))
            changeView(screen, true);
        return;
    case StateExit:
        return doExit();
    case StateLoadingMainMenu:
    case StateLoadingChooseLevel:
    case StateLoadingChooseWorld:
    case StateLoadingPlay:
        return showCurtain(targetOf(current));
    default:
        return;
    }
}

void ViewStateManager::showCurtain(State target) {
    ViewStateLoading* curtain = ViewStateLoading::create(controller->getCurrentState());
    if (!curtain)
        return;
    // Has to come before changeView, because the curtain reads the controller and the target while
    // it sets up its in-animation.
    curtain->setup(controller, target);
    changeView(curtain, true);
}

ViewState* ViewStateManager::findPreparedView(State state) const {
    ViewState* prepared = nullptr;
    if (auto* curtain = dynamic_cast<ViewStateLoading*>(getCurrentView()))
        prepared = curtain->getPreparedView();
    else if (auto* loader = dynamic_cast<ViewStateLoader*>(getCurrentView()))
        prepared = loader->getPreparedView();
    // The match is against the screen really built: if play failed and the curtain fell back, only
    // StateMainMenu finds it. A screen with a parent is already in a scene and can't be inserted
    // again.
    return prepared && prepared->getStateId() == state && !prepared->getParent() ? prepared : nullptr;
}

void ViewStateManager::onStatePushed() {
    if (!controller)
        return;
    if (ViewState* dialog = buildDialog(controller->getCurrentState(), controller))
        pushView(dialog, true);
}

void ViewStateManager::onStatePopped() {
    popView(true);
}

// The shield follows the focus, so it is placed after the director has changed its views; pushView
// and popView keep the same order.
void ViewStateManager::changeView(ViewLayer* layer, bool animated) {
    ViewDirector::changeView(layer, animated);
    shieldFocusedLayer();
}

void ViewStateManager::pushView(ViewLayer* layer, bool animated) {
    ViewDirector::pushView(layer, animated);
    shieldFocusedLayer();
}

void ViewStateManager::popView(bool animated) {
    ViewDirector::popView(animated);
    shieldFocusedLayer();
}

// A layer on its way out counts until it leaves the manager's children. A menu with a dialog over
// it gives 2 and true; a menu alone gives 1 and false.
bool ViewStateManager::coversAnotherLayer() const {
    int layers = 0;
    for (const Ptr<Node>& child : getChildren())
        layers += dynamic_cast<const ViewLayer*>(child.get()) != nullptr;
    return layers > 1;
}

void ViewStateManager::shieldFocusedLayer() {
    ViewLayer* focused = getCurrentView();
    // The last test is needed because a detached shield has a null parent, which would equal a
    // null focus.
    if (shield && shield->getParent() == focused && focused)
        return;
    if (shield)
        shield->removeFromParent();
    shield.reset();
    Engine* engine = Engine::find();
    if (!focused || !engine)
        return;
    // Drawn before every other node of the focused layer, so those hear first; what they leave stops here while
    // another layer lies under it. A layer alone in the scene lets its touches go on to the listeners of fixed
    // priority, such as the board's.
    shield = trove::create<Node>();
    auto* listener = trove::create<TouchListener>();
    listener->swallowsTouches = true;
    // Asked at each touch, so the shield needs no replacing when the layers underneath leave.
    listener->onBegan = [this](const Touch&) { return coversAnotherLayer(); };
    engine->getEvents().add(listener, shield.get());
    focused->addChild(shield.get(), std::numeric_limits<int>::min());
}

// Layers that are no ViewState are passed over. The loop goes over a copy of the list, so
// listeners may add or remove themselves during a call; one removed midway still hears this phase.
void ViewStateManager::tell(void (ViewStateListener::*phase)(ViewState*), ViewLayer* layer) {
    auto* view = dynamic_cast<ViewState*>(layer);
    if (!view)
        return;
    const Ptr<ViewLayer> keep(layer);
    for (ViewStateListener* listener : std::vector(listeners))
        (listener->*phase)(view);
}

// The director handles the phase before the listeners hear of it; the other phase methods keep
// this order.
void ViewStateManager::onAnimationStart(ViewLayer* layer) {
    ViewDirector::onAnimationStart(layer);
    tell(&ViewStateListener::onAnimationStart, layer);
}

void ViewStateManager::onAnimationEnd(ViewLayer* layer) {
    ViewDirector::onAnimationEnd(layer);
    tell(&ViewStateListener::onAnimationEnd, layer);
}

void ViewStateManager::onAnimationInStart(ViewLayer* layer) {
    ViewDirector::onAnimationInStart(layer);
    tell(&ViewStateListener::onAnimationInStart, layer);
}

void ViewStateManager::onAnimationInEnd(ViewLayer* layer) {
    const Ptr<ViewLayer> keep(layer);
    ViewDirector::onAnimationInEnd(layer);
    tell(&ViewStateListener::onAnimationInEnd, layer);
}

void ViewStateManager::onAnimationOutStart(ViewLayer* layer) {
    ViewDirector::onAnimationOutStart(layer);
    tell(&ViewStateListener::onAnimationOutStart, layer);
}

void ViewStateManager::onAnimationOutEnd(ViewLayer* layer) {
    // The layer may leave the scene in the base call, and without this reference it could be gone
    // before tell takes its own.
    const Ptr<ViewLayer> keep(layer);
    ViewDirector::onAnimationOutEnd(layer);
    tell(&ViewStateListener::onAnimationOutEnd, layer);
}

} // namespace trove
