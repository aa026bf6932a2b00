/*
 * Drives dialog layers on an offscreen stage with the back key, taps and stepped time, then reads
 * the state stack, the posted events and the nodes' positions. Each test builds its own
 * DialogStage, so no dialog, event or player progress carries over. A screen is shown before a
 * dialog is opened, since the expected stacks name the screen that must remain underneath. Where
 * clicks are checked, the event list is cleared after the opening, so that only the action under
 * test is counted.
 */
#include "DialogStage.h"
#include "app/services/RatingManager.h"
#include "dialogs/DialogView.h"
#include "dialogs/DialogViewHelp.h"
#include "dialogs/DialogViewRating.h"
#include "dialogs/DialogViewSettings.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trove {
namespace {

// One row of the back key test: after is the whole stack once the dialog has gone, and clicks says
// whether that way out posts EventClick.
struct BackCase {
    State screen;
    State dialog;
    std::vector<State> after;
    bool clicks;
};

TEST(DialogLayer, TheBackKeyRunsEachDialogsOwnWayOut) {
    const BackCase cases[] = {
        {StatePlay, StateDialogLevelFinished, {StatePlay}, true},
        {StatePlay, StateDialogLevelFailed, {StatePlay}, true},
        {StatePlay, StateDialogTutorialLevelFinished, {StatePlay}, true},
        // The world's end leaves for the main menu without a click; its button leads to the world choice.
        {StatePlay, StateDialogWorldFinished, {StateLoadingMainMenu}, false},
        {StateChooseWorld, StateDialogWorldUnlocked, {StateChooseWorld}, false},
        {StateMainMenu, StateDialogHelp, {StateMainMenu}, true},
        {StatePlay, StateDialogConfirmationStopGame, {StatePlay}, true},
        {StateMainMenu, StateDialogConfirmationExitGame, {StateMainMenu}, true},
        {StatePlay, StateDialogRating, {StatePlay}, true},
        {StateMainMenu, StateDialogRatingThankYou, {StateMainMenu}, true},
        {StateMainMenu, StateDialogSettings, {StateMainMenu}, true},
        {StatePlay, StateDialogSettingsGameplay, {StatePlay}, true},
        {StatePlay, StateDialogGotPowerup, {StatePlay}, true},
    };
    for (const BackCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "dialog state " << test.dialog);
        DialogStage stage;
        stage.showScreen(test.screen);
        // A failed assertion returns from the whole test, so later rows do not run after a dialog
        // that fails to open.
        ASSERT_NE(stage.open(test.dialog), nullptr);
        stage.events.clear();
        stage.pressBack();
        EXPECT_EQ(stage.posted(EventClick), test.clicks);
        EXPECT_EQ(stage.stack(), test.after);
    }
}

TEST(DialogLayer, BackOnTheRatePromptPutsItOffLikeItsCancelButton) {
    DialogStage stage;
    stage.showScreen(StatePlay);
    // The step is read before the prompt opens, and only a change is expected, not a particular
    // new value.
    const int step = stage.controller.ratingManager->currentStep;
    stage.open(StateDialogRating);
    stage.pressBack();
    EXPECT_NE(stage.controller.ratingManager->currentStep, step);
}

TEST(DialogLayer, DropsInOverADarkeningScreenAndLiftsOut) {
    DialogStage stage;
    stage.showScreen(StatePlay);
    // The state is pushed directly because open() plays 0.6 seconds, which would run past the
    // entrance measured here.
    stage.controller.pushState(StateDialogLevelFailed);
    DialogViewState* layer = stage.topLayer();
    ASSERT_NE(layer, nullptr);
    DialogView* dialog = layer->getDialog();
    const Size visible = stage.engine->getVisibleSize();

    // At 0.4 seconds the overlay is already fully dark while the box still moves; at 0.52 seconds
    // the entrance is over.
    stage.play(0.4);
    EXPECT_NEAR(layer->getOverlay()->getOpacity(), kDialogOverlayOpacity, 1);
    EXPECT_TRUE(layer->isAnimatingIn());
    stage.play(0.12);
    EXPECT_FALSE(layer->isAnimatingIn());
    // It comes to rest a tenth of its height above the centre.
    EXPECT_NEAR(dialog->getPosition().y, 0.5f * visible.height + 0.1f * dialog->getContentSize().height, 0.5f);

    // This reference keeps the layer and its dialog alive after the director drops them, so the
    // last checks do not read freed nodes.
    const Ptr<DialogViewState> keep(layer);
    stage.controller.popState(StateDialogLevelFailed);
    // Times add up from the pop: squashed to a twentieth at 0.2 seconds, overlay clear at 0.35
    // with the layer still attached, layer detached by 0.45.
    stage.play(0.2);
    EXPECT_NEAR(dialog->getScaleY(), 0.05f, 0.01f);
    stage.play(0.15);
    EXPECT_NEAR(layer->getOverlay()->getOpacity(), 0, 1);
    EXPECT_NE(layer->getParent(), nullptr);
    stage.play(0.1);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST(DialogLayer, OnlyTheFocusedLayerTakesTouches) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    auto* settings = dynamic_cast<DialogViewSettings*>(stage.open(StateDialogSettings)->getDialog());
    ASSERT_NE(settings, nullptr);
    stage.tap(settings->rateItem);
    auto* thanks = stage.topDialog<DialogViewRatingThankYou>();
    ASSERT_NE(thanks, nullptr);
    const std::vector<State> twoDialogs{StateMainMenu, StateDialogSettings, StateDialogRatingThankYou};
    ASSERT_EQ(stage.stack(), twoDialogs);

    // The settings under the thank-you note are dark and deaf.
    stage.events.clear();
    // Both signs are checked after these taps, because an item could post a click without changing
    // the stack.
    stage.tap(settings->closeItem);
    stage.tap(settings->shareItem);
    EXPECT_EQ(stage.stack(), twoDialogs);
    EXPECT_FALSE(stage.posted(EventClick));

    // Once on top again, the settings answer.
    stage.tap(thanks->okItem);
    ASSERT_EQ(stage.stack(), (std::vector<State>{StateMainMenu, StateDialogSettings}));
    stage.tap(settings->closeItem);
    EXPECT_EQ(stage.stack(), std::vector<State>{StateMainMenu});
}

TEST(DialogLayer, ABoxOnItsWayOutHearsNoSecondTap) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    auto* help = dynamic_cast<DialogViewHelp*>(stage.open(StateDialogHelp)->getDialog());
    ASSERT_NE(help, nullptr);
    // The second tap reads the item's position after the first has begun to close the box, so the
    // node must outlive its layer.
    const Ptr<Node> keep(help);
    stage.events.clear();
    // With no settling time the second tap arrives while the box is still leaving; the second
    // tap's own second then lets the exit finish.
    stage.tap(help->closeItem, 0, true);
    stage.tap(help->closeItem, 1, true);
    // The clicks are counted, since posted() would give the same answer for one click as for two.
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), EventClick), 1);
    EXPECT_EQ(stage.stack(), std::vector<State>{StateMainMenu});
}

TEST(DialogLayer, NoLayerForAStateThatIsNotADialog) {
    DialogStage stage;
    // The stage's onStatePushed relies on this null to push no layer for such a state.
    EXPECT_EQ(createDialogViewState(StatePlay, &stage.controller), nullptr);
    EXPECT_EQ(createDialogViewState(StateMainMenu, &stage.controller), nullptr);
}

} // namespace
} // namespace trove
