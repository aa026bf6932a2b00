#pragma once

#include "../ScriptedActivity.h"
#include "GameFixture.h"
#include "app/controller/GameController.h"
#include "app/state/StateListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trove {

/// Writes down the state stack after every change, as "3 16" (bottom first).
class StackLog : public StateListener {
public:
    explicit StackLog(const GameController& controller) : controller(controller) {}
    void onStateChanged() override { note(); }
    void onStatePushed() override { note(); }
    void onStatePopped() override { note(); }

    /// The stacks since the last call, separated by " | ".
    [[nodiscard]] std::string take();

private:
    void note();
    const GameController& controller;
    std::string stacks;
};

/// The application controller of a game whose levels are sketches, driven as the screens would drive it, with a
/// scripted activity and the ad callbacks queued for the engine thread. A launch runs the loading steps in order and
/// starts the main menu; later launches read what the ones before saved.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest();
    ~ControllerTest() override;

    /// Everything up to the main menu, over world 1 of these levels. `untilMainMenu` false stops on the boot screen
    /// with the game loaded and the main menu not yet built.
    void launch(const std::vector<LevelSketch>& levels, bool untilMainMenu = true);
    /// Ends the run as closing the window does.
    void quit();
    /// The activity reports its ads ready.
    void adsReady();
    /// The ad callbacks queued so far reach the controller.
    void runQueue();

    /// Through the curtain into level n.
    void playLevel(int levelId);
    /// A tap on a cell, and the board's animation of the move to its end.
    void tap(int x, int y);
    /// The tap alone: the board is still animating.
    void tapOnly(int x, int y) { game().touchDown(x, y); }
    void animationEnds();
    /// The top dialog has animated out.
    void dialogGone() { controller->onAnimationOutEnd(nullptr); }

    [[nodiscard]] std::string stack() const;
    Game& game() const { return *controller->game; }
    Player& player() const { return *game().getPlayer(); }

    Sandbox sandbox;
    ScriptedActivity activity;
    std::unique_ptr<GameController> controller;
    std::unique_ptr<StackLog> stacks;
    std::unique_ptr<Journal> journal;
    std::vector<std::function<void()>> queue;
};

} // namespace trove
