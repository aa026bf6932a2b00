/*
 * Plays real levels through the interface and compares the screen with the model: winning, losing,
 * undoing, trying again, skipping by a rewarded video and using the hammer. The fixture starts
 * each test on the second level; two of them win it to reach the third, where a fixed list of
 * moves is known to lose. Solutions come from the level files, so these tests depend on the
 * levels' contents as well as on the code.
 */
#include "Playthrough.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/Powerup.h"
#include "platform/activity/AdHelper.h"
#include "screens/play/PowerupView.h"
#include "screens/play/PowerupsView.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// These moves leave the third level's board with groups too small to clear it:
//   1 1 3 2 2 1
//   2 2 1 2 2 1
//   2 2 2 2 2 1
//   2 1 2 3 2 1
//   3 3 1 1 2 1
//   1 2 1 1 3 3
const std::vector<std::pair<int, int>> kLosingThirdLevel{{4, 5}, {2, 4}, {4, 1}, {4, 3}, {0, 2}, {1, 4}};

// A cell without a piece is a null field, so this counts the pieces left on the board.
int fieldCount(const Game& game) {
    const Board& board = *game.getBoard();
    int count = 0;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            count += board.getField(x, y) != nullptr;
    return count;
}

/// A new player who has been through the notice and the tutorial, and now looks at the second level.
class AfterTheTutorial : public testing::Test {
protected:
    // The order is the player's own path: each step starts from the screen on which the one before
    // it ends.
    void SetUp() override {
        ASSERT_TRUE(player.launch());
        ASSERT_TRUE(player.acceptPrivacy());
        ASSERT_TRUE(player.playTutorial());
    }

    [[nodiscard]] int level() const { return player.game().getPlayer()->getCurrentLevelId(); }

    Playthrough player;
};

TEST_F(AfterTheTutorial, AWonLevelLeadsOnAndALostOneIsUndoneAndTriedAgain) {
    player.playMoves(player.solution());
    ASSERT_TRUE(player.waitFor(StateDialogLevelFinished));
    EXPECT_EQ(player.game().getPlayer()->lastStars, GameStarsThree) << "the written solution earns every star";
    player.tap(player.find<DialogViewLevelFinished>()->nextItem);
    ASSERT_TRUE(player.waitForLevel(3));
    player.play(1);

    player.playMoves(kLosingThirdLevel);
    ASSERT_TRUE(player.waitFor(StateDialogLevelFailed)) << "the state shown is " << player.shownState();
    // Noted before the undo, which must make the history exactly one entry shorter.
    const std::size_t movesWhenLost = player.game().getPlayer()->pointsHistory.size();
    auto* failed = player.find<DialogViewLevelFailed>();
    // The button can be missing from the dialog, and tap() reads the node it is given.
    ASSERT_NE(failed->undoItem, nullptr);
    player.tap(failed->undoItem);
    ASSERT_TRUE(player.waitFor(StatePlay));
    // Gives the undo time to play out before the board is tapped again.
    player.play(2);
    EXPECT_EQ(player.game().getPlayer()->pointsHistory.size(), movesWhenLost - 1) << "the last move is taken back";
    EXPECT_FALSE(player.game().levelEnded);

    // Only the last of the six moves is given, so it loses again only if the undo restored the
    // board as it was before that move.
    player.playMoves({kLosingThirdLevel.back()});
    ASSERT_TRUE(player.waitFor(StateDialogLevelFailed)) << "the same last move loses again";
    player.tap(player.find<DialogViewLevelFailed>()->repeatItem);
    ASSERT_TRUE(player.waitFor(StatePlay));
    // The board takes no taps while its pieces come in again.
    player.play(3);
    EXPECT_EQ(level(), 3);
    // One entry is what a level has before its first move, so nothing of the lost try is left.
    EXPECT_EQ(player.game().getPlayer()->pointsHistory.size(), 1u) << "the level starts afresh";
    player.playMoves(player.solution());
    ASSERT_TRUE(player.waitFor(StateDialogLevelFinished));
}

TEST_F(AfterTheTutorial, AWatchedVideoSkipsALostLevel) {
    // The network is up and the video ready long before the level is lost, so the dialog can offer
    // it when it opens.
    AdHelper::initialized();
    player.activity.answers["isRewardedVideoReady"] = 1;
    player.playMoves(player.solution());
    ASSERT_TRUE(player.waitFor(StateDialogLevelFinished));
    player.tap(player.find<DialogViewLevelFinished>()->nextItem);
    ASSERT_TRUE(player.waitForLevel(3));
    player.play(1);
    player.playMoves(kLosingThirdLevel);
    ASSERT_TRUE(player.waitFor(StateDialogLevelFailed));
    player.play(1);

    auto* failed = player.find<DialogViewLevelFailed>();
    ASSERT_NE(failed->videoItem, nullptr) << "a ready video is offered";
    (void)player.activity.take();
    // The calls recorded so far were dropped just above, so the one checked next can only come
    // from this tap.
    player.tap(failed->videoItem);
    EXPECT_TRUE(player.activity.called("showRewardedVideo"));
    // The order of a video watched to its end: the reward is granted first, then the video closes.
    AdHelper::rewardVideoGranted();
    AdHelper::rewardVideoDismissed();
    ASSERT_TRUE(player.waitForLevel(4)) << "the reward skips to the next level";
}

TEST_F(AfterTheTutorial, TheHammerTakesTheTappedPieceAndOneFromItsCount) {
    // The button is looked up once and kept, for its count is read before and after the blow.
    PowerupView* hammer = player.find<PowerupsView>()->getPowerup(PowerupHammer);
    ASSERT_NE(hammer, nullptr);
    const int before = hammer->getPowerup()->available;
    const int fields = fieldCount(player.game());
    player.tap(hammer);
    // With the hammer chosen, a tap on a cell is a blow and not a move.
    player.tapCell(0, 0);
    player.play(2);
    // A move would take a whole group; one piece fewer shows that the hammer struck.
    EXPECT_EQ(fieldCount(player.game()), fields - 1);
    EXPECT_EQ(hammer->getPowerup()->available, before - 1);
    // The model and the button keep their counts apart, so both are checked.
    EXPECT_EQ(hammer->getShownCount(), before - 1) << "the button shows what is left";
    EXPECT_EQ(player.shownState(), StatePlay);
}

} // namespace
} // namespace trove
