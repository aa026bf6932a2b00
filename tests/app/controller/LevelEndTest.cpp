/*
 * Plays short levels to a win or a loss and checks what the controller does next, read from the
 * screen stack (as state numbers), the game's journal and the platform's activity log. A result
 * passes two waits: it stays pending until the board's animation ends, and the button pressed in
 * its dialog acts fully only once the dialog has gone. The tests step through both waits by hand,
 * so the order of calls in them matters. Taking from a log also empties it, which is how a test
 * separates what one step caused from what came before.
 */
#include "ControllerFixture.h"
#include "app/state/CustomEventType.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"
#include "platform/activity/AdHelper.h"

namespace trove {
namespace {

// The pair of 1s is the whole board, so one tap at (0, 0) clears it and wins.
const LevelSketch kWonInOneTap{.rows = {"1 1"}, .goals = {"0"}};
/// One move allowed, and a goal the move can't meet.
const LevelSketch kLostInOneTap{.rows = {"1 1 2 2"}, .goals = {"1 2 9", "3 1"}};

TEST_F(ControllerTest, TheLevelFinishedDialogWaitsForTheBoardThenNextGoesOn) {
    launch({kWonInOneTap, kWonInOneTap});
    playLevel(1);
    EXPECT_EQ(stacks->take(), "14 | 3");
    // Unlike tap, tapOnly leaves the board still animating, so the result is held as the pending
    // state.
    tapOnly(0, 0);
    EXPECT_EQ(stack(), "3") << "not while the board animates the move";
    EXPECT_EQ(controller->getPendingState(), StateDialogLevelFinished);
    animationEnds();
    EXPECT_EQ(stacks->take(), "3 16");

    controller->doDialogCancel();
    EXPECT_EQ(stack(), "3 16") << "cancel does not close a level's result";
    controller->doNextLevel();
    EXPECT_EQ(stacks->take(), "3");
    (void)journal->take();
    // The journal was emptied after doNextLevel, so a "next" found below can only come from the
    // dialog having gone.
    dialogGone();
    EXPECT_NE(journal->take().find("next"), std::string::npos);
    EXPECT_EQ(player().getCurrentLevelId(), 2);
    EXPECT_EQ(activity.take(),
              (std::vector<std::string>{"logLevelStart 1", "logLevelEnd 1 1", "logLevelStart 2", "logLevelStart 2"}));
}

TEST_F(ControllerTest, EachActionOfTheResultDialogRunsOnceTheDialogHasGone) {
    const struct {
        const char* name;
        void (GameController::*action)();
        const char* atOnce;   ///< heard from the game when the button is pressed
        const char* onceGone; ///< heard when the dialog has animated out
    } cases[] = {
        {"repeat", &GameController::doRepeatLevel, "", "restarted player started"},
        {"new try", &GameController::doNewLevel, "", "restartedNew player started"},
        {"undo", &GameController::doUndo, "resumed", "undoStart player undoMove"},
    };
    // Every case launches again, since the action before it has changed the level and the stack.
    for (const auto& c : cases) {
        launch({kWonInOneTap});
        playLevel(1);
        tap(0, 0);
        ASSERT_EQ(stack(), "3 16") << c.name;
        (void)journal->take();
        (controller.get()->*c.action)();
        EXPECT_EQ(stack(), "3") << c.name;
        EXPECT_EQ(journal->take(), c.atOnce) << c.name;
        dialogGone();
        EXPECT_EQ(journal->take(), c.onceGone) << c.name;
        // A second end of the dialog must find nothing left to run, or a level would restart
        // twice.
        dialogGone();
        EXPECT_EQ(journal->take(), "") << c.name << ": the action runs once";
    }
}

// The win is still pending when the level is undone, restarted or left. If the pending state
// survived that, the end of the animation would put dialog 16 over a level that is no longer
// finished.
TEST_F(ControllerTest, APendingResultIsDroppedWhenItsLevelIsGoneBeforeTheBoardHasPlayedTheMove) {
    const struct {
        const char* name;
        void (GameController::*during)();
        const char* stackAfter;
    } cases[] = {
        {"undo", &GameController::doUndo, "3"},
        {"restart", &GameController::doRepeatLevel, "3"},
        {"new try", &GameController::doNewLevel, "3"},
        {"leaving for the main menu", &GameController::doLoadingMainMenu, "11"},
    };
    for (const auto& c : cases) {
        launch({kWonInOneTap});
        playLevel(1);
        tapOnly(0, 0);
        (controller.get()->*c.during)();
        animationEnds();
        EXPECT_EQ(stack(), c.stackAfter) << c.name;
        EXPECT_EQ(controller->getPendingState(), StateNone) << c.name;
    }
}

// Reason 3 grants moves and reason 4 grants time, scaled by the goal's limit: 100 moves give 11
// more, and a time limit of 60 gives 16. Limits of 20 give 3 moves or 10 of time, the same as a
// level with no limit at all. Reason 1 grants nothing, even where moves are limited.
TEST_F(ControllerTest, AFailedLevelGrantsMovesOrTimeForTheNextTry) {
    const struct {
        const char* goal;
        int failReason;
        int extraMoves;
        float extraTime;
    } cases[] = {
        {"3 30", 3, 3, 0},  {"3 20", 3, 3, 0}, {"3 100", 3, 11, 0}, {"4 60", 4, 0, 16},
        {"4 20", 4, 0, 10}, {"0", 3, 3, 0},    {"0", 4, 0, 10},     {"3 30", 1, 0, 0},
    };
    for (const auto& c : cases) {
        launch({LevelSketch{.rows = {"1 1 2 2"}, .goals = {c.goal}}});
        playLevel(1);
        // Set before onLevelFailed, which chooses the grant by it; no move has to be played.
        game().failReason = c.failReason;
        controller->onLevelFailed();
        EXPECT_EQ(player().extraMoves, c.extraMoves) << c.goal << " failed by " << c.failReason;
        EXPECT_EQ(player().extraTime, c.extraTime) << c.goal << " failed by " << c.failReason;
    }
}

TEST_F(ControllerTest, UndoFromTheFailedDialogResumesAtOnceAndUndoesOnceItHasGone) {
    launch({kLostInOneTap});
    playLevel(1);
    tap(0, 0);
    ASSERT_EQ(stack(), "3 17");
    EXPECT_EQ(player().extraMoves, 3);
    (void)journal->take();
    // The game resumes while the dialog is still leaving, but the move is taken back only after
    // dialogGone.
    controller->doUndo();
    EXPECT_EQ(journal->take(), "resumed");
    dialogGone();
    EXPECT_EQ(journal->take(), "undoStart player undoMove");
}

TEST_F(ControllerTest, ARewardedVideoSkipsOnlyAFailedLevel) {
    launch({kLostInOneTap, kWonInOneTap});
    adsReady();
    activity.answers["isRewardedVideoReady"] = 1;
    playLevel(1);
    tap(0, 0);
    ASSERT_EQ(stack(), "3 17");
    EXPECT_TRUE(controller->isLevelFailedRewardAvailable());
    (void)activity.take();
    controller->doRewardedVideo();
    EXPECT_EQ(activity.take(), std::vector<std::string>{"showRewardedVideo"});

    // The grant is only queued here; runQueue below carries it out, closing dialog 17 and moving
    // on to level 2.
    AdHelper::rewardVideoGranted();
    EXPECT_EQ(stack(), "3 17") << "only once the engine thread runs it";
    (void)journal->take();
    runQueue();
    EXPECT_EQ(stack(), "3");
    EXPECT_NE(journal->take().find("next"), std::string::npos);
    EXPECT_EQ(player().getCurrentLevelId(), 2);

    (void)stacks->take();
    AdHelper::rewardVideoGranted();
    runQueue();
    EXPECT_EQ(stacks->take(), "") << "no failed dialog, no skip";
    EXPECT_EQ(player().getCurrentLevelId(), 2);
}

TEST_F(ControllerTest, TheWorldUnlockedNoticeComesOverTheGameScreenOnly) {
    launch({kWonInOneTap});
    playLevel(1);
    game().getNotificationManager()->newWorldUnlocked = true;
    controller->doMenuSettingsGameplay();
    // Dialog 38 holds the notice back without using it up: the same event shows it as 22 after the
    // cancel.
    controller->onEvent(EventBoardFieldsIn, 0);
    EXPECT_EQ(stack(), "3 38") << "not over a dialog";
    controller->doDialogCancel();
    controller->onEvent(EventBoardFieldsIn, 0);
    EXPECT_EQ(stack(), "3 22");
    controller->doDialogCancel();
    controller->doLoadingChooseWorld();
    controller->doChooseWorld();
    // On screen 6 the trigger is the end of its opening animation, not a board event.
    controller->onAnimationInEnd(nullptr);
    EXPECT_EQ(stack(), "6 22");
}

TEST_F(ControllerTest, AnEarnedPowerupIsAnnouncedOnceAfterAMove) {
    launch({kWonInOneTap});
    playLevel(1);
    Powerup* wand = game().getPowerupsManager()->getPowerup(PowerupWand);
    controller->onPowerupAchieved(wand);
    // onPowerupAchieved only notes the powerup; this call opens the dialog, with the powerup's
    // type as its argument.
    controller->doGameplayDialog();
    EXPECT_EQ(stack(), "3 35");
    EXPECT_EQ(controller->dialogArgument, PowerupWand);
    controller->doDialogCancel();
    controller->onPowerupAchieved(wand);
    controller->doGameplayDialog();
    EXPECT_EQ(stack(), "3") << "its notice was shown";
}

} // namespace
} // namespace trove
