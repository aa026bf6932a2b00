/*
 * Opens each dialog over the screen it belongs to, taps one button and compares the state stack
 * with the expected one. The cases are rows of a table, and a single test walks through them with
 * a new stage for each, so no row sees what another has left behind. A row finds its button
 * through a function, because the buttons are fields of different dialog classes.
 */
#include "DialogStage.h"
#include "app/audio/AudioManager.h"
#include "app/services/RatingManager.h"
#include "dialogs/DialogViewConfirmation.h"
#include "dialogs/DialogViewGotPowerup.h"
#include "dialogs/DialogViewHelp.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewRating.h"
#include "dialogs/DialogViewSettings.h"
#include "dialogs/DialogViewSettingsGameplay.h"
#include "dialogs/DialogViewTutorial.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "model/game/Game.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"

#include <gtest/gtest.h>

#include <functional>

namespace trove {
namespace {

/// One button of one dialog: the screen it opens over, the button, and the states once everything has settled.
struct ButtonCase {
    // Shown with each failure of the row, which is otherwise hard to tell from the rest.
    const char* name;
    State screen;
    State dialog;
    // Called after the dialog is open, as the button doesn't exist before.
    std::function<Node*(DialogView&)> button;
    // The whole stack from the bottom up, so a dialog that should have closed shows up as an extra
    // entry.
    std::vector<State> after;
    /// The level played once everything has settled, where the button changes it; 0 where it doesn't matter.
    int levelAfter = 0;
};

// Turns a pointer to a menu item field into a function that reads this field from an open dialog.
// The template type is deduced from the pointer and is the class that declares the field, which
// may be a base of the class named in the table.
template <typename Kind>
std::function<Node*(DialogView&)> item(MenuItem* Kind::*field) {
    // The cast is to a reference, so a row that pairs a button with the wrong dialog throws
    // std::bad_cast and can't read a foreign object.
    return [field](DialogView& dialog) -> Node* { return dynamic_cast<Kind&>(dialog).*field; };
}

// Short names, so that each case fits a line.
using Finished = DialogViewLevelFinished;
using Failed = DialogViewLevelFailed;
using Tutorial = DialogViewTutorialNotice;
using World = DialogViewWorldNotice;
using Powerup = DialogViewGotPowerup;
using Help = DialogViewHelp;
using Confirm = DialogViewConfirmation;
using Thanks = DialogViewRatingThankYou;
using Postpone = DialogViewRatingPostpone;
using Rate = DialogViewRating;
using InLevel = DialogViewSettingsGameplay;
using Settings = DialogViewSettings;

// Two rows end in the same thank-you dialog over different stacks. From the rating dialog it takes
// that dialog's place, giving play and thank you; from the settings it opens on top, and the
// settings stay below it. The level is given where a button chooses it: going on leads to level 2,
// repeating stays at 1.
const ButtonCase kButtons[] = {
    {"finished next", StatePlay, StateDialogLevelFinished, item(&Finished::nextItem), {StatePlay}, 2},
    {"finished repeat", StatePlay, StateDialogLevelFinished, item(&Finished::repeatItem), {StatePlay}, 1},
    {"finished worlds", StatePlay, StateDialogLevelFinished, item(&Finished::worldsItem), {StateLoadingChooseWorld}},
    {"failed repeat", StatePlay, StateDialogLevelFailed, item(&Failed::repeatItem), {StatePlay}},
    {"failed worlds", StatePlay, StateDialogLevelFailed, item(&Failed::worldsItem), {StateLoadingChooseLevel}},
    {"tutorial result", StatePlay, StateDialogTutorialLevelFinished, item(&Tutorial::okItem), {StatePlay}, 2},
    {"tutorial briefing", StatePlay, StateDialogTutorialLevelInfo, item(&Tutorial::okItem), {StatePlay}},
    {"world finished", StatePlay, StateDialogWorldFinished, item(&World::okItem), {StateLoadingChooseWorld}},
    {"world unlocked", StateChooseWorld, StateDialogWorldUnlocked, item(&World::okItem), {StateChooseWorld}},
    {"got a powerup", StatePlay, StateDialogGotPowerup, item(&Powerup::okItem), {StatePlay}},
    {"help close", StateMainMenu, StateDialogHelp, item(&Help::closeItem), {StateMainMenu}},
    {"stop the level", StatePlay, StateDialogConfirmationStopGame, item(&Confirm::okItem), {StateLoadingMainMenu}},
    {"go on playing", StatePlay, StateDialogConfirmationStopGame, item(&Confirm::closeItem), {StatePlay}},
    {"leave the app", StateMainMenu, StateDialogConfirmationExitGame, item(&Confirm::okItem), {StateExit}},
    {"stay in the app", StateMainMenu, StateDialogConfirmationExitGame, item(&Confirm::closeItem), {StateMainMenu}},
    {"rate", StatePlay, StateDialogRating, item(&Rate::rateItem), {StatePlay, StateDialogRatingThankYou}},
    {"rate later", StatePlay, StateDialogRating, item(&Rate::cancelItem), {StatePlay}},
    {"thank you", StateMainMenu, StateDialogRatingThankYou, item(&Thanks::okItem), {StateMainMenu}},
    {"postponed", StateMainMenu, StateDialogRatingPostpone, item(&Postpone::okItem), {StateMainMenu}},
    {"settings close", StateMainMenu, StateDialogSettings, item(&Settings::closeItem), {StateMainMenu}},
    {"settings rate",
     StateMainMenu,
     StateDialogSettings,
     item(&Settings::rateItem),
     {StateMainMenu, StateDialogSettings, StateDialogRatingThankYou}},
    {"in-level close", StatePlay, StateDialogSettingsGameplay, item(&InLevel::closeItem), {StatePlay}},
    {"in-level repeat", StatePlay, StateDialogSettingsGameplay, item(&InLevel::repeatItem), {StatePlay}},
    {"in-level worlds", StatePlay, StateDialogSettingsGameplay, item(&InLevel::worldsItem), {StateLoadingChooseWorld}},
    {"in-level home", StatePlay, StateDialogSettingsGameplay, item(&InLevel::homeItem), {StateLoadingMainMenu}},
};

TEST(DialogButtons, EachClicksAndLeadsWhereThePlayerExpects) {
    for (const ButtonCase& test : kButtons) {
        SCOPED_TRACE(test.name);
        DialogStage stage;
        stage.showScreen(test.screen);
        DialogViewState* layer = stage.open(test.dialog);
        // An ASSERT leaves the whole test, so the rows after it don't run, whereas a failed EXPECT
        // below lets the walk continue. It is used where the next line would follow a null
        // pointer.
        ASSERT_NE(layer, nullptr);
        // Makes sure that the layer on top is the dialog asked for before its type is relied on.
        ASSERT_EQ(layer->getStateId(), test.dialog);
        Node* button = test.button(*layer->getDialog());
        ASSERT_NE(button, nullptr);
        // Showing the screen and opening the dialog post events as well; after this the click can
        // come from nothing but the tap.
        stage.events.clear();
        stage.tap(button);
        EXPECT_TRUE(stage.posted(EventClick));
        // The tap leaves time for the dialog to close and the next state to come in, so this is
        // the stack at rest.
        EXPECT_EQ(stage.stack(), test.after);
        if (test.levelAfter) {
            EXPECT_EQ(stage.controller.game->getPlayer()->getCurrentLevelId(), test.levelAfter);
        }
    }
}

} // namespace
} // namespace trove
