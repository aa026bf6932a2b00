#pragma once

#include "app/controller/GameController.h"
#include "board/BoardView.h"
#include "model/game/CustomEventListener.h"
#include "support/engine/Stage.h"

#include <cmath>
#include <string>
#include <vector>

namespace trove {

/// A level drawn as text, one string a row from the top, blanks ignored: 1 to 6 a field, * a star on a cell, + a star
/// on a target cell, o a target cell with a field of kind 1, # no cell. Goals as in the level files, their lines
/// joined by spaces ("3 10" is a limit of ten moves).
struct BoardSketch {
    std::vector<std::string> rows;
    int boardType = 0;
    std::vector<std::string> goals = {"0"};
    bool refill = false;
};

/// Writes down the events of the game's bus, with the stage's time at which each came.
struct EventLog : CustomEventListener {
    struct Entry {
        int event;
        double time;
    };
    void onEvent(CustomEventType type, int) override { entries.push_back({static_cast<int>(type), *clock}); }
    [[nodiscard]] std::vector<double> timesOf(int event) const;
    const double* clock = nullptr;
    std::vector<Entry> entries;
};

/// An engine offscreen with the shipped pictures, a controller over a game of sketched levels, and the board view
/// of the level being played, in a play area of 480 x 600 at the bottom of the screen.
class BoardStage : public Stage {
public:
    BoardStage();
    ~BoardStage();

    /// Plays the levels' first in one world of the location, showing it in the layout of its board type.
    BoardView& play(const std::vector<BoardSketch>& levels, int location = 1, bool tutorial = false);
    BoardView& play(const BoardSketch& level, int location = 1) { return play(std::vector{level}, location); }
    /// Makes a view of the right layout for the game's board, builds it and puts it on the stage.
    BoardView& showBoard();

    /// A finger down and up on the cell's sprite, or on a point of the scene.
    void tap(int x, int y);
    void touch(Vec2 point);
    [[nodiscard]] Vec2 pointOf(int x, int y) const;
    /// Plays long enough for every effect to end.
    void settle() { play(6); }
    /// What is wrong with the board at rest: every field has exactly one sprite, on its cell, at its base scale and
    /// look. Nothing when all is well.
    [[nodiscard]] std::string checkAtRest() const;
    /// What is wrong with the view's grid at any moment: it must hold a sprite of each field on the field's cell.
    [[nodiscard]] std::string checkGrid() const;

    [[nodiscard]] Game& game() const { return *controller.game; }
    [[nodiscard]] double now() const { return time; }
    void play(double seconds) {
        const long frames = std::lround(seconds * 60);
        for (long i = 0; i < frames; ++i) {
            time += 1.0 / 60;
            frame(1.0 / 60);
        }
    }

    GameController controller;
    /// Where the board is laid out, in the view's space.
    Rect area{{0, 0}, {480, 600}};
    BoardView* view = nullptr;
    EventLog events;

private:
    double time = 0;
};

} // namespace trove
