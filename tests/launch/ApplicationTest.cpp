/*
 * Launches the real program without a display or sound and steps it frame by frame, to check
 * loading, saving on quit and pausing. The fixture sets the environment and resets the stores
 * before a test calls applicationDidFinishLaunching. From there play moves the sandbox's clock by
 * hand and runs one engine frame per step, so the seconds in the tests are counted, not waited
 * for.
 */
#include "launch/Application.h"

#include "app/controller/GameController.h"
#include "engine/Engine.h"
#include "engine/widgets/MenuItem.h"
#include "model/store/StorageConfig.h"
#include "platform/Files.h"
#include "screens/loader/ViewStateLoader.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trove {
namespace {

/// The first node of that kind in the tree, depth first.
template <typename Kind>
Kind* findChild(Node* node) {
    if (auto* found = dynamic_cast<Kind*>(node))
        return found;
    for (const Ptr<Node>& child : node->getChildren())
        if (auto* found = findChild<Kind>(child.get()))
            return found;
    return nullptr;
}

/// The whole program offscreen, on the sandbox's clock.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        resetStores();
    }

    /// Frames of 1/60 s for as long.
    void play(double seconds) {
        // The cast drops a part frame: play(1.5) runs 90 frames. A failed ASSERT_TRUE leaves play
        // alone, not the test that called it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            sandbox.clock.advance(1.0 / 60);
            ASSERT_TRUE(application.getEngine()->frame());
        }
    }

    // Declared before the application, so it is built first and destroyed last.
    Sandbox sandbox;
    Application application;
};

TEST_F(ApplicationTest, LoadingWaitsForTheNoticeThenRunsItsStepsAndEndsOnTheMainMenu) {
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    GameController& controller = *application.getController();
    EXPECT_EQ(controller.getCurrentState(), StateLoader);
    play(3.0);
    EXPECT_EQ(controller.getCurrentState(), StateLoader) << "a first launch asks about privacy before it loads";
    EXPECT_EQ(controller.game, nullptr);

    auto* loader = findChild<ViewStateLoader>(application.getEngine()->getScene());
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->getItemOk(), nullptr);
    loader->getItemOk()->activate();
    // 26 steps of 0.1 s take about 2.6 s: after 2.0 s the loader is still at work, and the 1.5 s
    // that follow carry it past the end.
    play(2.0);
    EXPECT_EQ(controller.getCurrentState(), StateLoader) << "26 steps, one every 0.1 s";
    play(1.5);
    EXPECT_EQ(controller.getCurrentState(), StateMainMenu);
    EXPECT_NE(controller.game, nullptr);
    EXPECT_NE(application.getEngine()->getPrograms().get("shaderStatusMask"), nullptr);
}

TEST_F(ApplicationTest, ClosingTheWindowSavesWhatChanged) {
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    play(3.0);
    // No call here saves the value; quitting has to do it, and the frame after quit answers false.
    StorageConfig::getInstance()->setGotPowerup(1, 1);
    application.getEngine()->quit();
    EXPECT_FALSE(application.getEngine()->frame());

    resetStores();
    StorageConfig::getInstance()->load();
    EXPECT_EQ(StorageConfig::getInstance()->gotPowerup(1), 1);
}

TEST_F(ApplicationTest, GoingToTheBackgroundPausesTheFramesAndComingBackResumesThem) {
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    application.applicationDidEnterBackground();
    EXPECT_TRUE(application.getEngine()->isPaused());
    application.applicationWillEnterForeground();
    EXPECT_FALSE(application.getEngine()->isPaused());
}

} // namespace
} // namespace trove
