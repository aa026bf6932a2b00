/*
 * Launches the application twice in each test on one Playthrough, so the second run starts from
 * the data folder the first one left. One test carries a changed setting across, the other an
 * accepted privacy notice, after leaving through the exit question. Only the first launch goes
 * through acceptPrivacy; the second has to reach the main menu without it.
 */
#include "Playthrough.h"
#include "dialogs/DialogViewConfirmation.h"
#include "dialogs/DialogViewSettings.h"
#include "engine/widgets/MenuItem.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(Restart, TheSettingsAreKeptForTheNextRun) {
    Playthrough player;
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    player.tap(player.find<ViewStateMainMenu>()->getItemSettings());
    ASSERT_TRUE(player.waitFor(StateDialogSettings));
    auto* settings = player.find<DialogViewSettings>();
    ASSERT_EQ(settings->musicToggle->getSelectedIndex(), 0u) << "music starts on";
    player.tap(settings->musicToggle);
    EXPECT_EQ(settings->musicToggle->getSelectedIndex(), 1u);
    // Index 0 is on and 1 is off: music at 1 beside sound at 0 shows that the tap moved one toggle
    // alone.
    EXPECT_EQ(settings->soundToggle->getSelectedIndex(), 0u);
    player.tap(settings->closeItem);
    ASSERT_TRUE(player.waitFor(StateMainMenu));
    player.quit();

    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu)) << "accepted once, the notice stays away";
    player.tap(player.find<ViewStateMainMenu>()->getItemSettings());
    ASSERT_TRUE(player.waitFor(StateDialogSettings));
    // Found anew, because the earlier pointer led into the application that quit() closed.
    settings = player.find<DialogViewSettings>();
    EXPECT_EQ(settings->musicToggle->getSelectedIndex(), 1u) << "the music stays off";
    EXPECT_EQ(settings->soundToggle->getSelectedIndex(), 0u);
}

TEST(Restart, LeavingAsksFirstAndEndsTheGameOnlyWhenConfirmed) {
    Playthrough player;
    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.acceptPrivacy());
    player.pressBack();
    ASSERT_TRUE(player.waitFor(StateDialogConfirmationExitGame));
    player.tap(player.find<DialogViewConfirmation>()->closeItem);
    ASSERT_TRUE(player.waitFor(StateMainMenu));
    // One second, about 60 frames, in which an exit wrongly begun by declining would show in
    // `ended`.
    player.play(1);
    EXPECT_FALSE(player.ended);

    player.pressBack();
    ASSERT_TRUE(player.waitFor(StateDialogConfirmationExitGame));
    player.tap(player.find<DialogViewConfirmation>()->okItem);
    ASSERT_TRUE(player.playUntil([&] { return player.ended; })) << "the window closes";
    // The application has already ended by itself, so it is dropped directly rather than through
    // quit(); the sandbox stays with the player.
    player.application.reset();

    ASSERT_TRUE(player.launch());
    ASSERT_TRUE(player.waitFor(StateMainMenu)) << "what was agreed to before leaving is kept";
}

} // namespace
} // namespace trove
