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

#include <gtest/gtest.h>

#include <functional>

namespace trove {
namespace {

/// One button of one dialog: the screen it opens over, the button, and the states once everything has settled.
struct ButtonCase {
    const char* name;
    State screen;
    State dialog;
    std::function<Node*(DialogView&)> button;
    std::vector<State> after;
};

template <typename Kind>
std::function<Node*(DialogView&)> item(MenuItem* Kind::*field) {
    return [field](DialogView& dialog) -> Node* { return dynamic_cast<Kind&>(dialog).*field; };
}

const ButtonCase kButtons[] = {
    {"finished next", StatePlay, StateDialogLevelFinished, item(&DialogViewLevelFinished::nextItem), {StatePlay}},
    {"finished repeat", StatePlay, StateDialogLevelFinished, item(&DialogViewLevelFinished::repeatItem), {StatePlay}},
    {"finished worlds",
     StatePlay,
     StateDialogLevelFinished,
     item(&DialogViewLevelFinished::worldsItem),
     {StateLoadingChooseWorld}},
    {"failed repeat", StatePlay, StateDialogLevelFailed, item(&DialogViewLevelFailed::repeatItem), {StatePlay}},
    {"failed worlds",
     StatePlay,
     StateDialogLevelFailed,
     item(&DialogViewLevelFailed::worldsItem),
     {StateLoadingChooseLevel}},
    {"tutorial result",
     StatePlay,
     StateDialogTutorialLevelFinished,
     item(&DialogViewTutorialNotice::okItem),
     {StatePlay}},
    {"tutorial briefing",
     StatePlay,
     StateDialogTutorialLevelInfo,
     item(&DialogViewTutorialNotice::okItem),
     {StatePlay}},
    {"world finished",
     StatePlay,
     StateDialogWorldFinished,
     item(&DialogViewWorldNotice::okItem),
     {StateLoadingChooseWorld}},
    {"world unlocked",
     StateChooseWorld,
     StateDialogWorldUnlocked,
     item(&DialogViewWorldNotice::okItem),
     {StateChooseWorld}},
    {"got a powerup", StatePlay, StateDialogGotPowerup, item(&DialogViewGotPowerup::okItem), {StatePlay}},
    {"help close", StateMainMenu, StateDialogHelp, item(&DialogViewHelp::closeItem), {StateMainMenu}},
    {"stop the level",
     StatePlay,
     StateDialogConfirmationStopGame,
     item(&DialogViewConfirmation::okItem),
     {StateLoadingMainMenu}},
    {"go on playing",
     StatePlay,
     StateDialogConfirmationStopGame,
     item(&DialogViewConfirmation::closeItem),
     {StatePlay}},
    {"leave the app",
     StateMainMenu,
     StateDialogConfirmationExitGame,
     item(&DialogViewConfirmation::okItem),
     {StateExit}},
    {"stay in the app",
     StateMainMenu,
     StateDialogConfirmationExitGame,
     item(&DialogViewConfirmation::closeItem),
     {StateMainMenu}},
    {"rate", StatePlay, StateDialogRating, item(&DialogViewRating::rateItem), {StatePlay, StateDialogRatingThankYou}},
    {"rate later", StatePlay, StateDialogRating, item(&DialogViewRating::cancelItem), {StatePlay}},
    {"thank you", StateMainMenu, StateDialogRatingThankYou, item(&DialogViewRatingThankYou::okItem), {StateMainMenu}},
    {"postponed", StateMainMenu, StateDialogRatingPostpone, item(&DialogViewRatingPostpone::okItem), {StateMainMenu}},
    {"settings close", StateMainMenu, StateDialogSettings, item(&DialogViewSettings::closeItem), {StateMainMenu}},
    {"settings rate",
     StateMainMenu,
     StateDialogSettings,
     item(&DialogViewSettings::rateItem),
     {StateMainMenu, StateDialogSettings, StateDialogRatingThankYou}},
    {"in-level close",
     StatePlay,
     StateDialogSettingsGameplay,
     item(&DialogViewSettingsGameplay::closeItem),
     {StatePlay}},
    {"in-level repeat",
     StatePlay,
     StateDialogSettingsGameplay,
     item(&DialogViewSettingsGameplay::repeatItem),
     {StatePlay}},
    {"in-level worlds",
     StatePlay,
     StateDialogSettingsGameplay,
     item(&DialogViewSettingsGameplay::worldsItem),
     {StateLoadingChooseWorld}},
    {"in-level home",
     StatePlay,
     StateDialogSettingsGameplay,
     item(&DialogViewSettingsGameplay::homeItem),
     {StateLoadingMainMenu}},
};

TEST(DialogButtons, EachClicksAndLeadsWhereThePlayerExpects) {
    for (const ButtonCase& test : kButtons) {
        SCOPED_TRACE(test.name);
        DialogStage stage;
        stage.showScreen(test.screen);
        DialogViewState* layer = stage.open(test.dialog);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getStateId(), test.dialog);
        Node* button = test.button(*layer->getDialog());
        ASSERT_NE(button, nullptr);
        stage.events.clear();
        stage.tap(button);
        EXPECT_TRUE(stage.posted(EventClick));
        EXPECT_EQ(stage.stack(), test.after);
    }
}

} // namespace
} // namespace trove
