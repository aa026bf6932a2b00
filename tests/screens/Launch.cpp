/*
 * Builds a whole game on a test stage and drives it frame by frame. The constructor works in a
 * fixed order: clean stores, search path and resolution policy, saved files, the state log, the
 * view manager, and last the loading itself, which needs all the others in place. Touches and keys
 * are injected into the engine and followed by a frame that handles them. The waiting helpers play
 * frames until the view stack has the wanted shape.
 */
#include "Launch.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Node.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace trove {

// Keeps the states for the tests to search. A pop adds nothing, so closing a dialog does not by
// itself enter the uncovered screen's state a second time.
class Launch::StateLog : public StateListener {
public:
    StateLog(GameController& controller, std::vector<State>& states) : controller(controller), states(states) {}
    void onStateChanged() override { states.push_back(controller.getCurrentState()); }
    void onStatePushed() override { states.push_back(controller.getCurrentState()); }
    void onStatePopped() override {}

private:
    GameController& controller;
    std::vector<State>& states;
};

Launch::Launch(PixelSize window, EngineSettings settings, const Saves& saves) : Stage(window, std::move(settings)) {
    // The stores live as long as the process; a launch reads them afresh from its own folder.
    resetStores();
    // As the application object does: pictures are looked for in "gfx" first, and a screen relatively wider than
    // the design keeps its height whole.
    Files::setSearchPaths({"gfx"});
    // The larger ratio tells which side has room to spare. A visible size of 1200 by 1600 gives
    // 2.5 against about 1.87, so the height is fixed; 480 by 854 gives 1 against 1, and the tie
    // goes to the fixed width.
    const Size visible = engine->getVisibleSize();
    engine->getView().setPolicy(visible.width / 480 > visible.height / 854 ? ResolutionPolicy::FixedHeight
                                                                           : ResolutionPolicy::FixedWidth);
    for (const auto& [name, bytes] : saves)
        putSave(name, bytes);
    // The log listens before the loading starts, so that the boot screen's state is its first
    // entry.
    log = std::make_unique<StateLog>(controller, states);
    controller.addListener(log.get());
    manager = ViewStateManager::create(&controller);
    engine->setScene(manager->getMainScene());
    controller.doLoading();
    frame();
}

Launch::~Launch() {
    // The scene goes while the controller that its screens call is still there.
    engine->setScene(create<Node>());
    frame();
    controller.term();
}

std::string Launch::readSave(const std::string& name) const {
    std::ifstream file(folder + "saves/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Launch::tap(Vec2 point) {
    engine->injectTouch(TouchPhase::Began, point);
    frame();
    engine->injectTouch(TouchPhase::Ended, point);
    frame();
}

Vec2 Launch::centreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void Launch::pressBack() {
    engine->injectKey(Key::Back);
    frame();
}

bool Launch::playUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame. Ten seconds make about 600 frames.
    for (double played = 0; played < seconds; played += 1.0 / 60) {
        if (condition())
            return true;
        frame();
    }
    return condition();
}

bool Launch::settledOn(State state) const {
    // Without a current view the cast gives null and the answer is false. The single child rules
    // out a curtain, a dialog or a leaving screen that is still attached.
    const auto* layer = dynamic_cast<ViewState*>(manager->getCurrentView());
    return layer && layer->getStateId() == state && manager->getChildren().size() == 1 && !layer->isAnimatingIn();
}

void Launch::reachMainMenu() {
    // A launch whose saves already accept the notice has no popup, and then there is just the
    // wait.
    if (auto* loader = top<ViewStateLoader>(); loader && loader->getPopup() && loader->getPopup()->isVisible())
        tap(centreOf(loader->getItemOk()));
    playUntil([this] { return settledOn(StateMainMenu); });
    play(0.4);
}

} // namespace trove
