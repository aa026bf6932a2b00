/*
 * Follows a new player from the first start to the second level: the privacy notice, the main
 * menu, the tutorial with its briefing and its hints, and its result dialog. Each step waits for
 * the state it expects before it touches a button, since a dialog's items can be found only while
 * it is on show.
 */
#include "Playthrough.h"
#include "board/BoardView.h"
#include "dialogs/DialogViewTutorial.h"
#include "engine/scene/NineSlice.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "screens/loader/ViewStateLoader.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(FirstLaunch, FromThePrivacyNoticeThroughTheTutorialToTheSecondLevel) {
    Playthrough player;
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateLoader));
    player.play(1);
    EXPECT_TRUE(player.find<ViewStateLoader>()->getPopup()->isVisible()) << "nothing loads before the player accepts";
    ASSERT_TRUE(player.acceptPrivacy());
    ASSERT_TRUE(player.openLevel(1));

    // The tutorial opens with its briefing over the board, then points at one group after another.
    ASSERT_TRUE(player.waitFor(StateDialogTutorialLevelInfo));
    EXPECT_TRUE(player.game().isTutorial());
    player.tap(player.find<DialogViewTutorialLevelInfo>()->okItem);
    ASSERT_TRUE(player.waitFor(StatePlay));
    // followHints() stops when the board is no longer on top or no hint is left, so equal counts
    // mean that the hints led through the whole solution.
    EXPECT_EQ(player.followHints(), static_cast<int>(player.solution().size()))
        << "every hint is a move of the tutorial's own";
    ASSERT_TRUE(player.waitFor(StateDialogTutorialLevelFinished));
    player.tap(player.find<DialogViewTutorialLevelFinished>()->okItem);

    ASSERT_TRUE(player.waitForLevel(2)) << "the tutorial's result leads on to the second level";
    EXPECT_FALSE(player.game().isTutorial());
}

} // namespace
} // namespace trove
