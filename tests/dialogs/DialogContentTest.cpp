/*
 * Checks what the dialogs show and what they change: stars, buttons, switches, pages and messages.
 * Each test puts the game or a manager into the state it needs, opens the dialog, which takes its
 * content from that state while it is built, and reads the dialog's fields. Setting the state
 * after opening would come too late. Taps are then followed through to the events posted, the
 * managers and the state stack.
 */
#include "DialogStage.h"
#include "app/audio/AudioManager.h"
#include "app/services/LanguageManager.h"
#include "app/services/RatingManager.h"
#include "dialogs/DialogViewConfirmation.h"
#include "dialogs/DialogViewGotPowerup.h"
#include "dialogs/DialogViewHelp.h"
#include "dialogs/DialogViewLevelFailed.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewRating.h"
#include "dialogs/DialogViewSettings.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/progress/NotificationManager.h"
#include "model/progress/Player.h"
#include "model/store/StorageConfig.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

// Looks the text up in the language in use, so the expectations hold whatever that language is.
std::string text(const DialogStage& stage, std::string_view key) {
    return stage.controller.languageManager->getString(key);
}

TEST(LevelFinished, ShowsTheEarnedStarsInTheirPlacesAndSoundsThem) {
    struct Case {
        GameStars stars;
        int shown;
        CustomEventType event;
    };
    for (const Case test : {Case{GameStarsNone, 0, EventLevelFinished0}, Case{GameStarsOne, 1, EventLevelFinished1},
                            Case{GameStarsTwo, 2, EventLevelFinished2}, Case{GameStarsThree, 3, EventLevelFinished3}}) {
        SCOPED_TRACE(testing::Message() << test.stars << " stars");
        DialogStage stage;
        stage.showScreen(StatePlay);
        // The result has to be in place before the dialog opens, as the stars are laid out from
        // it.
        stage.controller.game->getPlayer()->lastStars = test.stars;
        stage.events.clear();
        auto* dialog = dynamic_cast<DialogViewLevelFinished*>(stage.open(StateDialogLevelFinished)->getDialog());
        ASSERT_NE(dialog, nullptr);
        // A place without an earned star holds a null pointer, so the non-null entries are the
        // stars shown.
        EXPECT_EQ(std::count_if(dialog->stars.begin(), dialog->stars.end(), [](Node* star) { return star; }),
                  test.shown);
        EXPECT_TRUE(stage.posted(test.event));
        if (test.stars == GameStarsThree) {
            // The big star in the middle, the two others as far out as the side places.
            EXPECT_GT(dialog->stars[2]->getContentSize().width, dialog->stars[0]->getContentSize().width);
            EXPECT_FLOAT_EQ(dialog->stars[2]->getPosition().x, 0);
            // The places depend on the number of stars. With three, the first stands 1.3 of its
            // widths left of the middle, making room for the big one; with two there is none in
            // between, and it moves in to 0.8.
            EXPECT_FLOAT_EQ(dialog->stars[0]->getPosition().x, -1.3f * dialog->stars[0]->getContentSize().width);
        }
        if (test.stars == GameStarsTwo) {
            EXPECT_FLOAT_EQ(dialog->stars[0]->getPosition().x, -0.8f * dialog->stars[0]->getContentSize().width);
        }
    }
}

TEST(LevelFailed, OffersUndoUnlessTheClockLostTheLevel) {
    // The value -1 is neither of the two mission types and stands beside them as the case without
    // a matching reason.
    for (const int reason : {-1, int(MissionMovesType), int(MissionTimeType)}) {
        SCOPED_TRACE(reason);
        DialogStage stage;
        stage.showScreen(StatePlay);
        stage.controller.game->failReason = reason;
        auto* dialog = dynamic_cast<DialogViewLevelFailed*>(stage.open(StateDialogLevelFailed)->getDialog());
        ASSERT_NE(dialog, nullptr);
        // Lost time can't be given back by undoing a move, so the button is not created at all and
        // its pointer stays null.
        EXPECT_EQ(dialog->undoItem != nullptr, reason != MissionTimeType);
        EXPECT_EQ(dialog->videoPanel, nullptr);
    }
}

TEST(LevelFailed, UndoTakesTheMoveBackAfterTheBoxHasGone) {
    DialogStage stage;
    stage.showScreen(StatePlay);
    auto* dialog = dynamic_cast<DialogViewLevelFailed*>(stage.open(StateDialogLevelFailed)->getDialog());
    ASSERT_NE(dialog->undoItem, nullptr);
    // With no time played after the tap, the stage is caught between the click and the closing of
    // the box. The undo is then still waiting as the after-dialog action.
    stage.tap(dialog->undoItem, 0);
    EXPECT_TRUE(stage.posted(EventUndo));
    EXPECT_EQ(stage.controller.afterDialogAction, AfterDialogUndo);
    stage.play(1);
    // The action is cleared once it has been carried out, so it can't run again after the next
    // dialog.
    EXPECT_EQ(stage.controller.afterDialogAction, AfterDialogNone);
    EXPECT_EQ(stage.stack(), std::vector<State>{StatePlay});
}

TEST(LevelFailed, WithAVideoReadyAPanelRisesUnderTheRaisedBox) {
    DialogStage stage;
    stage.showScreen(StatePlay);
    stage.setVideoReady(true);
    // Pushed directly, so that no time has been played when the panel's place is read below.
    stage.controller.pushState(StateDialogLevelFailed);
    auto* dialog = dynamic_cast<DialogViewLevelFailed*>(stage.topLayer()->getDialog());
    ASSERT_NE(dialog->videoPanel, nullptr);
    // The panel already stands at its final place when it is built, though it is not yet shown;
    // after the rise it must be back there.
    const Vec2 place = dialog->videoPanel->getPosition();
    stage.play(0.3);
    // At 0.3 s the panel is still hidden, and by 1 s it has finished rising.
    EXPECT_FALSE(dialog->videoPanel->isVisible());
    stage.play(0.7);
    EXPECT_TRUE(dialog->videoPanel->isVisible());
    EXPECT_NEAR(dialog->videoPanel->getPosition().y, place.y, 0.5f);
    // The place is relative to the middle of the box, so anything below minus half its height lies
    // under the lower edge.
    EXPECT_LT(place.y, -0.5f * dialog->getContentSize().height);
    const float height = stage.engine->getVisibleSize().height;
    // The box moves up to make room. On a screen 800 high, a box of 300 has its middle at 480 + 30
    // = 510.
    EXPECT_NEAR(dialog->getPosition().y, 0.6f * height + 0.1f * dialog->getContentSize().height, 0.5f);

    stage.events.clear();
    // A short wait is enough: the panel disappears with the tap and not with the closing of the
    // dialog.
    stage.tap(dialog->videoItem, 0.1);
    EXPECT_FALSE(dialog->videoPanel->isVisible());
    EXPECT_TRUE(stage.posted(EventClick));
}

TEST(Settings, SwitchesShowTheirStateAndAreWrittenAtOnce) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    // Switched off before opening, so that the two switches start out different: index 1 is off
    // and index 0 is on.
    stage.controller.audioManager->setSoundEnabled(false);
    auto* settings = dynamic_cast<DialogViewSettings*>(stage.open(StateDialogSettings)->getDialog());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->soundToggle->getSelectedIndex(), 1u);
    EXPECT_EQ(settings->soundLabel->getString(), text(stage, "IDS_SETTINGS_SOUND_OFF"));
    EXPECT_EQ(settings->musicToggle->getSelectedIndex(), 0u);

    stage.tap(settings->musicToggle);
    EXPECT_FALSE(stage.controller.audioManager->isMusicEnabled());
    EXPECT_EQ(settings->musicLabel->getString(), text(stage, "IDS_SETTINGS_MUSIC_OFF"));
    // The storage has no change waiting, which means the new setting was written by the tap itself
    // and not left for closing the dialog.
    EXPECT_FALSE(StorageConfig::getInstance()->isChanged());
    // Cleared so that the menu music event must come from switching the music back on.
    stage.events.clear();
    stage.tap(settings->musicToggle);
    EXPECT_TRUE(stage.controller.audioManager->isMusicEnabled());
    EXPECT_TRUE(stage.posted(EventMusicMenu));

    stage.tap(settings->soundToggle);
    EXPECT_TRUE(stage.controller.audioManager->isSoundEnabled());
    EXPECT_EQ(settings->soundLabel->getString(), text(stage, "IDS_SETTINGS_SOUND_ON"));

    stage.tap(settings->socialItem);
    EXPECT_EQ(stage.pagesOpened, std::vector<WebPage>{WebPage::Social});
    // The page opens beside the game, and the settings stay on top of the stack.
    EXPECT_EQ(stage.stack(), (std::vector<State>{StateMainMenu, StateDialogSettings}));
}

TEST(Help, TurnsItsFivePagesAndOpensThePrivacyPolicy) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    auto* help = dynamic_cast<DialogViewHelp*>(stage.open(StateDialogHelp)->getDialog());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->pageLabel->getString(), "1/5");
    // The first page has nothing before it; the button stays visible but dimmed, and takes no
    // taps. The next button ends the same way on page five.
    EXPECT_FALSE(help->previousItem->isEnabled());
    EXPECT_EQ(help->previousItem->getOpacity(), 120);

    stage.tap(help->nextItem);
    EXPECT_EQ(help->pageLabel->getString(), "2/5");
    // The powerups page: a title and a label for each of its five paragraphs.
    EXPECT_EQ(help->getSection()->getChildren().size(), 6u);
    // Three more taps lead from page 2 to page 5.
    for (int page = 3; page <= 5; ++page)
        stage.tap(help->nextItem);
    EXPECT_EQ(help->pageLabel->getString(), "5/5");
    EXPECT_FALSE(help->nextItem->isEnabled());
    EXPECT_TRUE(help->previousItem->isEnabled());

    // The button ends the page, below the fold on a small screen.
    help->scrollView->scrollToBottom(0);
    // The button sits inside the last entry of the section, so it is that entry's first child
    // which gets the tap.
    const Ptr<Node> privacy = help->getSection()->getChildren().back();
    stage.tap(privacy->getChildren().front());
    EXPECT_EQ(stage.pagesOpened, std::vector<WebPage>{WebPage::Privacy});
    EXPECT_EQ(stage.stack(), (std::vector<State>{StateMainMenu, StateDialogHelp}));

    stage.tap(help->previousItem);
    EXPECT_EQ(help->pageLabel->getString(), "4/5");
}

TEST(Rating, TheMessageFollowsThePromptsStep) {
    // Steps 1 and 2 have a message of two lines. The others, including -1 and 5 on either side of
    // the range, get the one with three.
    for (const auto& [step, lines] : {std::pair{-1, 3}, {0, 3}, {1, 2}, {2, 2}, {5, 3}}) {
        SCOPED_TRACE(step);
        DialogStage stage;
        stage.showScreen(StatePlay);
        stage.controller.ratingManager->currentStep = step;
        auto* rating = dynamic_cast<DialogViewRating*>(stage.open(StateDialogRating)->getDialog());
        ASSERT_NE(rating, nullptr);
        EXPECT_EQ(rating->messages.size(), std::size_t(lines));
        // Rate right of the middle, cancel left, both a button's height above the bottom.
        EXPECT_GT(rating->rateItem->getPosition().x, 0);
        EXPECT_LT(rating->cancelItem->getPosition().x, 0);
    }
}

TEST(Rating, PostponeNotesTakeTheirMessagesInTurn) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    std::vector<std::string> firstLines;
    // Each note is closed before the next one opens. The fourth begins with the same line as the
    // first, so the turn starts over after three.
    for (int shown = 0; shown < 4; ++shown) {
        auto* note = dynamic_cast<DialogViewRatingPostpone*>(stage.open(StateDialogRatingPostpone)->getDialog());
        ASSERT_NE(note, nullptr);
        firstLines.push_back(note->messages.front()->getString());
        stage.pressBack();
    }
    EXPECT_NE(firstLines[0], firstLines[1]);
    EXPECT_NE(firstLines[1], firstLines[2]);
    EXPECT_EQ(firstLines[3], firstLines[0]);
}

TEST(Notices, TheWorldUnlockedNoticeClearsItselfWhenBuilt) {
    DialogStage stage;
    stage.showScreen(StateChooseWorld);
    NotificationManager& notices = *stage.controller.game->getNotificationManager();
    notices.newWorldUnlocked = true;
    // Building the notice clears the flag, without waiting for a button, so the same unlocking
    // isn't announced twice.
    stage.open(StateDialogWorldUnlocked);
    EXPECT_FALSE(notices.newWorldUnlocked);
    EXPECT_TRUE(stage.posted(EventWorldUnlocked));
}

TEST(Notices, TheGotPowerupNoticeNamesThePowerupGiven) {
    const char* messages[] = {"IDS_GOT_POWERUP_HAMMER_MSG", "IDS_GOT_POWERUP_WAND_MSG", "IDS_GOT_POWERUP_BOMB_MSG"};
    for (int powerup = 0; powerup < 3; ++powerup) {
        DialogStage stage;
        stage.showScreen(StatePlay);
        // The dialog learns through this argument which powerup was given: 0 for the hammer, 1 for
        // the wand and 2 for the bomb, in the order of the messages above.
        stage.controller.dialogArgument = powerup;
        auto* notice = dynamic_cast<DialogViewGotPowerup*>(stage.open(StateDialogGotPowerup)->getDialog());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->messageLabel->getString(), text(stage, messages[powerup]));
        // The box has grown with the texts: the button stays inside it.
        EXPECT_GT(notice->okItem->getPosition().y, -0.5f * notice->getContentSize().height);
    }
}

} // namespace
} // namespace trove
