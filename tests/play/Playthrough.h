#pragma once

#include "ScriptedActivity.h"
#include "app/state/State.h"
#include "engine/scene/Node.h"
#include "launch/Application.h"
#include "support/Sandbox.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trove {

class BoardView;
class Game;
class ViewStateManager;

/// Someone playing the whole game: the real application, offscreen and silent, on the sandbox's clock, over an
/// empty data folder. They only look at the screen, touch it and press back; the scripted activity stands in for
/// the ad network and the store page. Quitting and launching again keeps the data folder, as a phone does.
class Playthrough {
public:
    Playthrough();
    ~Playthrough();

    /// Starts the application; false without a display.
    [[nodiscard]] bool launch();
    /// Closes the window, as the player does, and the application with it.
    void quit();

    /// Frames of 1/60 s for as long, or until the application ends.
    void play(double seconds);
    /// Plays frames until the condition holds; false when it still fails after the seconds.
    bool playUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Plays until the screen or dialog of the state is on top and has come in.
    [[nodiscard]] bool waitFor(State state, double seconds = 10);

    /// Plays until the game screen shows that level of the current world, settled.
    [[nodiscard]] bool waitForLevel(int level, double seconds = 10);

    /// A finger down and up on the middle of a node, a frame apart.
    void tap(const Node* node);
    void pressBack();

    /// The first node of that kind in the scene that is shown, or nothing.
    template <typename Kind>
    [[nodiscard]] Kind* find() const {
        Kind* found = nullptr;
        visit([&found](Node& node) {
            if (!found)
                found = dynamic_cast<Kind*>(&node);
        });
        return found;
    }

    /// The state of the layer on top of the screen.
    [[nodiscard]] State shownState() const;
    [[nodiscard]] Game& game() const;
    [[nodiscard]] BoardView* board() const;

    /// Through the privacy notice of a first launch to the main menu.
    [[nodiscard]] bool acceptPrivacy();
    /// From the main menu through the first world's chest to a level's button, and on to its board.
    [[nodiscard]] bool openLevel(int number);
    /// From the main menu through the tutorial, as its briefing and hints say, to the second level, settled.
    [[nodiscard]] bool playTutorial();
    /// Taps what the tutorial's hints point at until it is won; answers how many there were.
    int followHints();
    /// Taps cells, given as column and row, letting each move play out.
    void playMoves(const std::vector<std::pair<int, int>>& taps);

    /// Taps the field on a cell of the board.
    void tapCell(int x, int y);
    /// Taps the cell that the tutorial's hint points at; false when there is none.
    bool tapHint();
    /// The winning taps written in the current level's file.
    [[nodiscard]] std::vector<std::pair<int, int>> solution() const;

    Sandbox sandbox;
    ScriptedActivity activity;
    std::unique_ptr<Application> application;
    /// The application has ended its last frame.
    bool ended = false;

private:
    [[nodiscard]] ViewStateManager* manager() const;
    void visit(const std::function<void(Node&)>& each) const;
};

} // namespace trove
