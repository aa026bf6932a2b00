/*
 * Plays moves, powerups, undos and restarts through the real board view and checks what the model
 * recorded, which events were posted and when. Taps go in through the view and reach the game's
 * board, whose history shows whether they counted. Most tests then let the stage settle and ask
 * checkAtRest() for a description of any mismatch, where an empty string means that all is in
 * place.
 */
#include "BoardStage.h"
#include "app/state/CustomEventType.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// The list keeps a null entry where a cell has no sprite, so its size would not do as the count.
int countFieldSprites(const BoardView& view) {
    int count = 0;
    for (const FieldSprite* sprite : *view.getFieldSprites())
        count += sprite ? 1 : 0;
    return count;
}

TEST(BoardPlayback, AnOldBoardSlidingOutTakesNoTapsAndPlaysNoMovesOfTheNext) {
    BoardStage stage;
    BoardView& old =
        stage.play({BoardSketch{{"1 1", "2 2"}}, BoardSketch{{"3 4 5 6", "4 5 6 3", "5 6 3 4", "6 3 4 4"}}});
    stage.play(1.5);
    // Taken before nextLevel() makes the four-wide board current, so that the later touch lands
    // where the old board's cell was.
    const Vec2 oldCell = stage.pointOf(0, 0);
    stage.game().nextLevel();
    ASSERT_EQ(stage.game().getBoard()->width, 4);

    stage.touch(oldCell);
    EXPECT_TRUE(stage.game().getBoard()->history->empty()) << "the old board's tap reached the new board";

    // This goes straight to the model, past the views: the 4 at the bottom right has a 4 to its
    // left, so it is a real move.
    stage.game().touchDown(3, 3); // the next board's move, heard by the old view too
    stage.play(1);
    // The old board of two by two keeps all its sprites although the model has just removed a
    // pair.
    EXPECT_EQ(countFieldSprites(old), 4);

    stage.showBoard();
    // Once the two 4s are gone, their columns drop by one and the bottom row reads 6 3 3 4. Cell
    // (1, 3) is therefore part of a pair, which makes the second action in the history.
    stage.tap(1, 3);
    stage.settle();
    EXPECT_EQ(stage.game().getBoard()->history->actions.size(), 2u) << "the new board takes taps";
    EXPECT_EQ(stage.checkAtRest(), "");
}

TEST(BoardPlayback, TapsAreNotClaimedWhileTouchIsOffOrTheLevelIsOver) {
    BoardStage stage;
    // The 1s, the 3s and the 2s are three separate pairs, and each tap aims at a different one.
    // All would be valid moves, so an empty history can come from nothing but the two switches.
    BoardView& view = stage.play(BoardSketch{{"1 1 2", "3 3 2"}});
    view.touchEnabled = false;
    stage.tap(0, 0);
    view.touchEnabled = true;
    stage.game().levelEnded = true;
    stage.tap(0, 1);
    EXPECT_TRUE(stage.game().getBoard()->history->empty());
    stage.game().levelEnded = false;
    stage.tap(2, 0);
    EXPECT_EQ(stage.game().getBoard()->history->actions.size(), 1u);
}

TEST(BoardPlayback, APowerupHoldsTheFallsForHalfItsEffect) {
    struct Case {
        PowerupType type;
        double half;
    };
    for (const Case c : {Case{PowerupHammer, 1.15}, Case{PowerupWand, 1.5}, Case{PowerupBomb, 1.25}}) {
        BoardStage stage;
        // No two neighbours are equal here, so a tap cannot make an ordinary move and whatever
        // happens comes from the powerup.
        stage.play(BoardSketch{{"1 2 3", "2 3 1", "3 1 2"}});
        stage.play(1);
        stage.game().getPowerupsManager()->getPowerup(c.type)->available = 1;
        stage.game().activatePowerup(c.type);
        const double tapped = stage.now();
        stage.tap(1, 1);
        stage.play(4);
        const auto starts = stage.events.timesOf(EventPowerupAnimationStart);
        const auto ends = stage.events.timesOf(EventPowerupAnimationEnd);
        ASSERT_EQ(starts.size(), 1u) << c.type;
        ASSERT_EQ(ends.size(), 1u) << c.type;
        // The end event is measured from the tap, with one frame of 1/60 s as tolerance because
        // events can fall on frame boundaries.
        EXPECT_NEAR(ends[0] - tapped, c.half, 1.0 / 60) << c.type;
        stage.settle();
        EXPECT_EQ(stage.checkAtRest(), "") << c.type;
    }
}

TEST(BoardPlayback, AnOrdinaryMoveAnnouncesItsBurstKindOnceAndNoPowerup) {
    struct Case {
        std::vector<std::string> rows;
        CustomEventType announced;
    };
    // The tapped groups hold two, four and eight fields, one size for each kind of burst.
    const Case cases[] = {
        {{"1 1 2 3 4 5 6 2"}, EventBreakBlocksPoof},
        {{"1 1 1 1 2 3 4 5"}, EventBreakBlocks2},
        {{"1 1 1 1 1 1 1 1"}, EventBreakBlocks1},
    };
    for (const Case& c : cases) {
        BoardStage stage;
        stage.play(BoardSketch{c.rows});
        stage.tap(0, 0);
        stage.settle();
        EXPECT_EQ(stage.events.timesOf(c.announced).size(), 1u) << c.rows[0];
        EXPECT_TRUE(stage.events.timesOf(EventPowerupAnimationStart).empty());
        EXPECT_EQ(stage.checkAtRest(), "");
    }
}

/// A tutorial level whose first hint is the pair at cell (1, 1), and whose second is the 2s at the bottom right.
const BoardSketch kTutorial{{"3 4 5 6", "1 1 2 6", "3 4 5 2", "4 5 2 2"}};

TEST(BoardPlayback, TheHintShownIsTheOneForTheMovesInEffect) {
    enum class After { Nothing, Undo, Restart };
    struct Case {
        int settledMoves;
        After after;
        int hint;
    };
    const PathPoint hints[] = {{1, 1}, {2, 3}};
    // The hint step counts the moves in effect. A move left alone raises it from 0 to 1, an undo
    // in mid-move takes back just that move (1 stays 1 after one settled move), and a restart
    // brings it to 0 from anywhere.
    for (const Case c : {Case{0, After::Nothing, 1}, Case{0, After::Undo, 0}, Case{0, After::Restart, 0},
                         Case{1, After::Undo, 1}, Case{1, After::Restart, 0}}) {
        BoardStage stage;
        BoardView& view = stage.play({kTutorial}, 1, true);
        view.animateIn(0);
        stage.settle();
        for (int move = 0; move < c.settledMoves; ++move) {
            // The cases settle one move at the most, so both hints are there.
            stage.tap(hints[move].x, hints[move].y); // NOLINT(clang-analyzer-core.CallAndMessage)
            stage.settle();
        }
        ASSERT_EQ(stage.game().hintStepIndex, c.settledMoves);
        stage.tap(hints[c.settledMoves].x, hints[c.settledMoves].y);
        stage.play(0.1); // while the move plays
        if (c.after == After::Undo) {
            stage.game().undo();
        } else if (c.after == After::Restart) {
            // The game restarts while the view is out, then the view gets its fields again, and it
            // comes in last. The order matters, since the fields must be those of the restarted
            // board.
            view.animateOut(0);
            stage.game().restartLevel();
            view.restartFields();
            view.animateIn(0);
        }
        stage.settle();
        EXPECT_EQ(stage.game().hintStepIndex, c.hint) << c.settledMoves << " " << static_cast<int>(c.after);
        EXPECT_FALSE(stage.game().getBoard()->hintChain.empty());
    }
}

} // namespace
} // namespace trove
