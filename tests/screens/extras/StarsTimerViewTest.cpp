/*
 * Runs a ten-second star timer inside a launched game and compares three things that must agree:
 * the star count stored on the player, the lit and dark sprites, and the elapsed time. TimerStage
 * starts the clock in its constructor, so the times in a test count from there. The tests move
 * time on with play() and stop just before or after a threshold.
 */
#include "screens/extras/StarsTimerView.h"

#include "../Launch.h"
#include "MissingAssets.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

/// A timer of ten seconds on the main menu, whose stars go dark at 3, 6 and 9 seconds.
struct TimerStage : Launch {
    TimerStage() {
        reachMainMenu();
        timer = StarsTimerView::create(&controller);
        timer->setPosition(240, 600);
        Engine::get().getScene()->addChild(timer, 50);
        timer->setTimes(10, 3, 6, 9);
        timer->startTimer();
    }
    [[nodiscard]] GameStars stars() const { return controller.game->getPlayer()->lastStars; }
    // A star counts as dark only when its dark sprite shows and its lit one is hidden, so two
    // overlapping sprites are not counted.
    [[nodiscard]] int darkStars() const {
        int count = 0;
        for (int star = 0; star < 3; ++star)
            count += timer->dark[star]->isVisible() && !timer->lit[star]->isVisible();
        return count;
    }
    StarsTimerView* timer = nullptr;
};

TEST(StarsTimer, StarsGoDarkOnTimeAndTheClockStopsAtTheEnd) {
    TimerStage stage;
    ASSERT_NE(stage.timer, nullptr);
    EXPECT_EQ(stage.stars(), GameStarsThree);
    // Each star stands where its time falls on the bar.
    const float width = stage.timer->getContentSize().width;
    // Positions are measured from the middle of the bar: 3 of 10 seconds gives -0.2 of the width,
    // 9 of 10 gives 0.4.
    EXPECT_NEAR(stage.timer->lit[0]->getPosition().x, -0.5f * width + 0.3f * width, 0.01f);
    EXPECT_NEAR(stage.timer->lit[2]->getPosition().x, -0.5f * width + 0.9f * width, 0.01f);

    struct Step {
        double until;
        GameStars lit;
    };
    double now = 0;
    for (const Step step : {Step{2.9, GameStarsThree}, Step{3.1, GameStarsTwo}, Step{5.9, GameStarsTwo},
                            Step{6.1, GameStarsOne}, Step{9.1, GameStarsNone}}) {
        // play() takes a duration, not a moment: from 2.9 to 3.1 it runs 0.2 seconds.
        stage.play(step.until - now);
        now = step.until;
        SCOPED_TRACE(now);
        EXPECT_EQ(stage.stars(), step.lit);
        // Relies on the enum's values being the number of lit stars: GameStarsTwo leaves 3 - 2 = 1
        // dark.
        EXPECT_EQ(stage.darkStars(), 3 - step.lit);
        if (step.lit == GameStarsOne)
            stage.saveFrame("extras_stars_timer");
    }
    EXPECT_LT(stage.timer->progressInner->getScaleX(), 0.1f);
    EXPECT_EQ(missingAssets(stage), std::vector<std::string>{});
    // 9.1 + 1.5 passes the end, yet the elapsed time must stop at exactly 10.
    stage.play(1.5);
    EXPECT_FALSE(stage.timer->isRunning());
    EXPECT_FLOAT_EQ(stage.timer->getElapsed(), 10);
}

TEST(StarsTimer, MovesGiveTimeBackButADarkStarStaysDarkUntilARestart) {
    TimerStage stage;
    stage.play(3.2);
    ASSERT_EQ(stage.stars(), GameStarsTwo);
    stage.timer->charge();
    EXPECT_LT(stage.timer->getElapsed(), 3);
    EXPECT_EQ(stage.darkStars(), 1);

    stage.timer->pauseTimer();
    const float held = stage.timer->getElapsed();
    stage.play(2);
    // While paused, neither time nor a charge in either direction may move the clock.
    stage.timer->charge();
    stage.timer->chargeUndo();
    EXPECT_FLOAT_EQ(stage.timer->getElapsed(), held);
    stage.timer->resumeTimer();

    stage.timer->restartTimer();
    EXPECT_EQ(stage.stars(), GameStarsThree);
    EXPECT_EQ(stage.darkStars(), 0);
    stage.play(0.3);
    // Only about 0.3 seconds have run, less than a charge gives back, so the result is held at 0.
    stage.timer->charge();
    EXPECT_FLOAT_EQ(stage.timer->getElapsed(), 0);
    stage.play(9.8);
    for (int undo = 0; undo < 5; ++undo)
        stage.timer->chargeUndo();
    EXPECT_LE(stage.timer->getElapsed(), 10);
}

} // namespace
} // namespace trove
