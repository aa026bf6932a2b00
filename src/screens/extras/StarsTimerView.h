#pragma once

#include "engine/scene/Node.h"

namespace trove {

class GameController;
class ParticleSystem;
class Sprite;

/// A bar that runs down over a level's time and carries three stars. Each star goes dark, with a short burst, once
/// its time has passed, and the stars still lit are the level's stars (the player's `lastStars`). A move gives half
/// a second back and undoing it takes the half second again; a star once dark stays dark until the timer restarts.
/// Runs on the engine thread; the controller outlives it.
class StarsTimerView : public Node {
public:
    /// The view, or null when it can't be built.
    [[nodiscard]] static StarsTimerView* create(GameController* controller);

    /// The bar's length and the times at which the third, second and first star go dark; places the stars on the
    /// bar. The total must be above 0.
    void setTimes(float total, float third, float second, float first);

    void startTimer();
    void stopTimer();
    void pauseTimer() { paused = true; }
    void resumeTimer() { paused = false; }
    /// Lights all three stars again and starts from the beginning.
    void restartTimer();
    /// Half a second back for a move.
    void charge();
    /// The half second taken again when the move is undone.
    void chargeUndo();
    /// Puts each star where its time falls on the bar.
    void layout();

    void update(float seconds) override;

    [[nodiscard]] bool isRunning() const { return running; }
    [[nodiscard]] bool isPaused() const { return paused; }
    [[nodiscard]] float getElapsed() const { return elapsed; }
    [[nodiscard]] float getTotalTime() const { return totalTime; }

    /// The lit stars and their dark twins, third first.
    Sprite* lit[3] = {};
    Sprite* dark[3] = {};
    Sprite* progressBackground = nullptr;
    Sprite* progressInner = nullptr;
    ParticleSystem* particles = nullptr;

private:
    explicit StarsTimerView(GameController* controller) : controller(controller) {}
    [[nodiscard]] bool init();
    void initParticles();
    void updateProgress();
    /// Star 0 is the third: dark at `times[0]`, leaving two.
    void darken(int star);
    static void animStarsOut(Sprite* star);
    static void animStarsIn(Sprite* star);

    GameController* controller;
    bool running = false;
    bool paused = false;
    float totalTime = 0;
    float elapsed = 0;
    /// When the third, second and first star go dark.
    float times[3] = {};
};

} // namespace trove
