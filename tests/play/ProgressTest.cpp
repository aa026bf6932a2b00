#include "Playthrough.h"
#include "app/controller/GameController.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/Powerup.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "model/store/StoreKeys.h"
#include "screens/play/PowerupView.h"
#include "screens/play/PowerupsView.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

/// The progress of a returning player who has won the first levels of the first world with the stars given, one
/// entry a level, and has the next one open and chosen.
ValueMap wonFirstLevels(const std::vector<int>& stars) {
    const int count = static_cast<int>(stars.size());
    ValueMap progress{{storeKey("wWML", 1, 1), count + 1},
                      {storeKey("wWMLF", 1, 1), count},
                      {storeKey("wWLL", 1, 1), count + 1},
                      {storeKey("plCL", 1, 1), count + 1}};
    for (int level = 1; level <= count; ++level)
        progress[storeKey("lLS", 1, level)] = stars[static_cast<std::size_t>(level - 1)];
    return progress;
}

/// The same player has accepted the privacy notice long ago.
const ValueMap kNoticeAccepted{{"pppp", false}};

[[nodiscard]] bool isUnlocked(const Playthrough& player, WorldId world) {
    return player.game().getWorldsManager()->getWorld(world)->isUnlocked();
}

/// Wins the level on show with its written solution; its result dialog, or nothing.
[[nodiscard]] DialogViewLevelFinished* win(Playthrough& player) {
    return player.playSolution() ? player.find<DialogViewLevelFinished>() : nullptr;
}

TEST(Progress, TheMoveThatFillsTheChargeEarnsAHammerThatTheNextTapSpends) {
    Playthrough player;
    // Just one ordinary move short of the hammer's next use.
    ValueMap progress = wonFirstLevels({3});
    progress[storeKey("pPS", 1, PowerupHammer)] = 299;
    player.prepare("UserData.dat", progress);
    player.prepare("UserConfig.dat", kNoticeAccepted);
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu));
    ASSERT_TRUE(player.openLevel(2));
    ASSERT_TRUE(player.settle());
    PowerupView* hammer = player.find<PowerupsView>()->getPowerup(PowerupHammer);
    ASSERT_EQ(hammer->getShownCount(), 3);

    const auto taps = player.solution();
    player.tapCell(taps[0].first, taps[0].second);
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(hammer->getShownCount(), 4) << "the earned use is on the button";
    // The notice waits for the end of the next move.
    player.tapCell(taps[1].first, taps[1].second);
    ASSERT_TRUE(player.waitFor(StateDialogGotPowerup)) << "the state shown is " << player.shownState();
    EXPECT_EQ(player.application->getController()->dialogArgument, PowerupHammer);
    EXPECT_TRUE(player.answerNotice());
    ASSERT_TRUE(player.settle());

    // Spent on a single piece: the field is gone, and so is the use.
    const int fields = player.game().getBoard()->fieldsLeft;
    player.tap(hammer);
    player.tapCell(taps[2].first, taps[2].second);
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(player.game().getBoard()->fieldsLeft, fields - 1);
    EXPECT_EQ(hammer->getShownCount(), 3);
    player.tapCell(taps[3].first, taps[3].second);
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(player.shownState(), StatePlay) << "its notice comes once";
    player.quit();

    const auto saved = player.saved("UserData.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(lookUp(*saved, storeKey("pPC", 1, PowerupHammer)).asInt(), 3);
    EXPECT_EQ(lookUp(*saved, storeKey("pPS", 1, PowerupHammer)).asInt(), 2)
        << "the charge starts again, and the hammer's own move adds nothing";
}

TEST(Progress, StarsOfTheFirstWorldOpenTheSecondBeforeTheFirstIsFinished) {
    Playthrough player;
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    ASSERT_TRUE(player.playTutorial());
    // Three stars a level: the 25th level brings the first world to the 75 stars that open the second.
    for (int level = 2; level <= 24; ++level) {
        ASSERT_TRUE(player.playSolution()) << "level " << level;
        ASSERT_TRUE(player.goOnTo(level + 1));
    }
    EXPECT_EQ(player.game().getCurrentWorld()->getStars(), 72);
    EXPECT_FALSE(isUnlocked(player, 2));
    DialogViewLevelFinished* finished = win(player);
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(isUnlocked(player, 2));

    player.tap(finished->worldsItem);
    ASSERT_TRUE(player.waitFor(StateDialogWorldUnlocked, 20)) << "the world choice tells of the new world";
    EXPECT_TRUE(player.answerNotice());
    ASSERT_TRUE(player.chooseWorld(2) && player.chooseLevel(1));
    ASSERT_TRUE(player.waitForLevel(1, 20));
    EXPECT_EQ(player.game().getCurrentWorld()->worldId, 2);
    EXPECT_FALSE(player.game().getWorldsManager()->getWorld(1)->isFinished());
    ASSERT_TRUE(player.settle());
    ASSERT_NE(win(player), nullptr) << "the second world's first level plays";
}

TEST(Progress, GoingOnFromTheLastLevelOpensTheNextWorldWhateverItsStars) {
    Playthrough player;
    // One star on each of the first 49 levels: far from the 75 stars that would open the second world.
    player.prepare("UserData.dat", wonFirstLevels(std::vector<int>(49, 1)));
    player.prepare("UserConfig.dat", kNoticeAccepted);
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu));
    ASSERT_TRUE(player.openLevel(50));
    ASSERT_TRUE(player.waitForLevel(50));
    ASSERT_TRUE(player.settle());
    DialogViewLevelFinished* finished = win(player);
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(player.game().getCurrentWorld()->getStars(), 52);
    EXPECT_FALSE(isUnlocked(player, 2)) << "the stars alone don't open it";

    player.tap(finished->nextItem);
    ASSERT_TRUE(player.waitFor(StateDialogWorldFinished));
    EXPECT_TRUE(isUnlocked(player, 2));
    player.tap(player.find<DialogViewWorldFinished>()->okItem);
    ASSERT_TRUE(player.waitFor(StateChooseWorld, 20));
    player.play(1);
    EXPECT_EQ(player.shownState(), StateChooseWorld) << "no notice: the world was opened by going on";
    ASSERT_TRUE(player.chooseWorld(2) && player.chooseLevel(1));
    ASSERT_TRUE(player.waitForLevel(1, 20));
    EXPECT_EQ(player.game().getCurrentWorld()->worldId, 2);
    player.quit();

    const auto saved = player.saved("UserData.dat");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(lookUp(*saved, storeKey("wWF", 1, 1)).asBool()) << "the first world is finished";
    EXPECT_TRUE(lookUp(*saved, storeKey("wWU", 1, 2)).asBool());
    EXPECT_EQ(lookUp(*saved, storeKey("lLS", 1, 50)).asInt(), 3);
}

} // namespace
} // namespace trove
