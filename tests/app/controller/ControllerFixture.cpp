/*
 * Builds and drives a game controller for tests without any screens. A launch writes the level
 * files, creates the controller and runs its loading steps in a fixed order, then clears the logs
 * so that a test sees only what it caused itself. Later helpers make the calls the screens would
 * make, and the state stack is rendered as text for comparison.
 */
#include "ControllerFixture.h"

#include "app/ads/AdsManager.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StorageBase.h"
#include "platform/activity/AdHelper.h"

namespace trove {

void StackLog::note() {
    std::string line;
    for (const State state : controller.getStates())
        line += (line.empty() ? "" : " ") + std::to_string(static_cast<int>(state));
    stacks += (stacks.empty() ? "" : " | ") + line;
}

std::string StackLog::take() {
    return std::exchange(stacks, {});
}

ControllerTest::ControllerTest() {
    resetStores();
}

ControllerTest::~ControllerTest() {
    // The journal is built on the controller's game, so it goes first. The stack log is left to
    // the members' own teardown, since the controller holds a pointer to it as a listener.
    journal.reset();
    controller.reset();
}

void ControllerTest::launch(const std::vector<LevelSketch>& levels, bool untilMainMenu) {
    journal.reset();
    controller.reset();
    resetStores();
    // Files are numbered from 1 while the vector starts at 0, so the first sketch becomes
    // level_1.txt.
    for (std::size_t n = 0; n < levels.size(); ++n)
        sandbox.putAsset("levels/world_1/level_" + std::to_string(n + 1) + ".txt", levelText(levels[n]));

    controller = std::make_unique<GameController>();
    // The queue is set before the ads manager's init further down, so that callbacks from there on
    // wait for runQueue.
    controller->adsManager->setTaskQueue([this](std::function<void()> task) { queue.push_back(std::move(task)); });
    stacks = std::make_unique<StackLog>(*controller);
    controller->addListener(stacks.get());
    controller->doLoading();
    controller->doPreloadStep();
    controller->loadStorage();
    controller->loadStoragePoints();
    controller->adsManager->init();
    auto worlds = std::make_unique<WorldsManager>();
    worlds->addWorld(std::make_unique<SketchWorld>(1, static_cast<int>(levels.size()), SkinEgypt, false));
    controller->loadGame(std::move(worlds));
    journal = std::make_unique<Journal>(game());
    game().addListener(journal.get());
    controller->loadAudioManager();
    controller->loadSkinManager();
    controller->loadOthers();
    controller->loadGameData();
    game().getWorldsManager()->getWorld(1)->forceUnlock();
    if (untilMainMenu) {
        controller->setMainMenuPrepared();
        controller->doStart();
    }
    runQueue();
    (void)stacks->take();
    (void)journal->take();
    (void)activity.take();
}

void ControllerTest::quit() {
    controller->saveAll();
}

void ControllerTest::adsReady() {
    AdHelper::initialized();
    runQueue();
}

void ControllerTest::runQueue() {
    // The queue is emptied before its tasks run. A task that queues another does not disturb the
    // loop, and the new one waits for the next run.
    for (auto& task : std::exchange(queue, {}))
        task();
}

void ControllerTest::playLevel(int levelId) {
    controller->doLoadingPlayLevel();
    game().setCurrentLevel(levelId);
    controller->doPlayLevel();
    ASSERT_TRUE(game().playLevel(levelId));
}

void ControllerTest::tap(int x, int y) {
    tapOnly(x, y);
    animationEnds();
}

void ControllerTest::animationEnds() {
    // The animation is reset before the controller looks for states to push, so that a finished
    // move can bring up its dialog.
    controller->resetAnimation();
    controller->checkForPushedStates();
    controller->doTutorial();
}

std::string ControllerTest::stack() const {
    // The format matches one entry of the stack log, so the same strings serve for both; an empty
    // stack gives an empty string.
    std::string line;
    for (const State state : controller->getStates())
        line += (line.empty() ? "" : " ") + std::to_string(static_cast<int>(state));
    return line;
}

} // namespace trove
