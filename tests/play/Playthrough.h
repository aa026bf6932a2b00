#pragma once

#include "ScriptedActivity.h"
#include "app/state/State.h"
#include "engine/scene/Node.h"
#include "launch/Application.h"
#include "platform/Value.h"
#include "support/Sandbox.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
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

    /// Frames for as long, or until the application ends.
    void play(double seconds);
    /// Plays frames until the condition holds; false when it still fails after the seconds.
    bool playUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Plays until the screen or dialog of the state is on top and has come in.
    [[nodiscard]] bool waitFor(State state, double seconds = 10);

    /// Plays until the game screen shows that level of the current world, settled.
    [[nodiscard]] bool waitForLevel(int level, double seconds = 10);

    /// A finger down and up on the middle of a node, a frame apart.
    void tap(const Node* node);
    /// A finger drawn across the screen, from one point to another, over a few frames.
    void swipe(Vec2 from, Vec2 to);
    void pressBack();

    /// The first node of that kind in the scene that is shown, or nothing.
    template <typename Kind>
    [[nodiscard]] Kind* find() const {
        Kind* found = nullptr;
        visit([&found](Node& node) {
            found = dynamic_cast<Kind*>(&node);
            return found != nullptr;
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
    /// On the world choice: swipes the chests along to the world's and taps it, until its level grid is shown.
    [[nodiscard]] bool chooseWorld(int world);
    /// On a level grid: taps the level's button, and plays until its board is shown.
    [[nodiscard]] bool chooseLevel(int number);
    /// From the main menu through the tutorial, as its briefing and hints say, to the second level, settled.
    [[nodiscard]] bool playTutorial();
    /// Taps what the tutorial's hints point at until it is won; answers how many there were.
    int followHints();
    /// Taps cells, given as column and row, letting each move play out.
    void playMoves(const std::vector<std::pair<int, int>>& taps);
    /// Plays the current level's written solution, answering the notices that come up, until the level-finished
    /// dialog is in; false when it doesn't come.
    [[nodiscard]] bool playSolution();
    /// From the level-finished dialog on to the next level, answering the notices on the way, until its board is
    /// shown; false when that level doesn't come.
    [[nodiscard]] bool goOnTo(int level);
    /// The game screen is alone and the pieces of its board stand still: every move played out, every piece in place.
    [[nodiscard]] bool boardSettled() const;
    /// Plays until the board stands still, the ending of a level included; false when it still moves after the
    /// seconds.
    bool settle(double seconds = 10);

    /// Taps the field on a cell of the board.
    void tapCell(int x, int y);
    /// Taps the cell that the tutorial's hint points at; false when there is none.
    bool tapHint();
    /// The winning taps written in the current level's file.
    [[nodiscard]] std::vector<std::pair<int, int>> solution() const;
    /// Taps that clear the board as it started, found by the level tools' solver: for a shuffled level, whose
    /// written solution is for its file's layout. Empty when the search gives up.
    [[nodiscard]] std::vector<std::pair<int, int>> solveShownBoard() const;
    /// A cell of a group on the board as it stands, any one as likely as the next, as the ease of a level is
    /// measured; nothing when no group is left. For refill levels, which no fixed solution wins.
    [[nodiscard]] std::optional<std::pair<int, int>> anyGroup();
    /// A store's file as the game last saved it, or nothing.
    [[nodiscard]] std::optional<ValueMap> saved(const std::string& file) const;
    /// Puts a store's file in the data folder, as a returning player's game left it.
    void prepare(const std::string& file, const ValueMap& values) const;

    /// Taps the button of a notice or question on top of the screen that a player only has to take note of, and
    /// plays until it has gone; false when none is there.
    bool answerNotice();

    Sandbox sandbox;
    ScriptedActivity activity;
    std::unique_ptr<Application> application;
    /// The application has ended its last frame.
    bool ended = false;
    /// The time between frames: a 60 Hz screen's.
    double frameSeconds = 1.0 / 60;
    /// Frames played since the launch.
    long frames = 0;

private:
    [[nodiscard]] ViewStateManager* manager() const;
    /// The current level's file.
    [[nodiscard]] std::string levelText() const;
    /// Walks the visible nodes of the scene, each before its children, until `each` answers true.
    void visit(const std::function<bool(Node&)>& each) const;

    /// The choices of `anyGroup`, the same in every run.
    std::minstd_rand chance{1};
};

} // namespace trove
