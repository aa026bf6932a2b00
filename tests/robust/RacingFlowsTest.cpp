#include "Playthrough.h"
#include "board/BoardView.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// The monkey's find: a new try's board was still sliding out when a result dialog's Next moved the game on, and the
// new try then laid out the fields of a board that was gone (seen under the address sanitizer).
TEST(RacingFlows, ANewTryCutShortByTheNextLevelLeavesTheNewLevelsBoard) {
    Playthrough player;
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    ASSERT_TRUE(player.playTutorial());
    player.game().restartLevelNew();
    player.play(1.0 / 60);
    ASSERT_TRUE(player.game().nextLevel());
    ASSERT_TRUE(player.waitForLevel(3));
    player.play(3);
    EXPECT_TRUE(player.board()->showsGameBoard());
    EXPECT_EQ(player.shownState(), StatePlay);
}

} // namespace
} // namespace trove
