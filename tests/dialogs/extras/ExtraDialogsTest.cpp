/*
 * Checks the welcome, level info and bonus level boxes by opening each through its state and
 * reading its labels, positions and posted events. What a box shows comes from the game, so each
 * test writes missions, fail reason, rewards or unlocked worlds first and opens the box
 * afterwards. Texts are compared with the language manager's own strings. The last test repeats
 * the boxes in two languages and checks that the stage gathers no errors, saving a frame of each.
 */
#include "../DialogStage.h"
#include "app/services/LanguageManager.h"
#include "dialogs/extras/DialogViewBonusLevel.h"
#include "dialogs/extras/DialogViewLevelInfo.h"
#include "dialogs/extras/DialogViewWelcome.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/mission/MissionMoves.h"
#include "model/mission/MissionRemoveAll.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/mission/MissionRescue.h"
#include "model/mission/MissionTime.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trove {
namespace {

/// Opens a box through its state, as the game would, with the dialog argument given, and lets it settle.
template <typename Kind>
Kind* show(DialogStage& stage, State state, int argument = 0) {
    // The argument is set before the push, because the dialog is built during it. It is written
    // even when the caller gives none, so a value from an earlier box cannot leak in.
    stage.controller.dialogArgument = argument;
    stage.open(state);
    // An extra second after open()'s own 0.6 gives parts that move after the box, such as the
    // video panel, time to arrive.
    stage.play(1.0);
    // Null if the top layer holds another kind of dialog, so callers assert before using it.
    return stage.topDialog<Kind>();
}

// Asks the same manager as the dialogs, so the expectations hold whatever language the stage was
// given.
std::string text(const DialogStage& stage, std::string_view key) {
    return stage.controller.languageManager->getString(key);
}

// Needs a level to be loaded, so showScreen(StatePlay) has to come first.
Level& currentLevel(DialogStage& stage) {
    return *stage.controller.game->getCurrentWorld()->currentLevel;
}

TEST(FirstWelcome, ShowsItsTwoMessagesAndClosesOnOk) {
    DialogStage stage;
    stage.showScreen(StateMainMenu);
    auto* dialog = show<DialogViewFirstWelcome>(stage, StateDialogFirstWelcome);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(stage.posted(EventFirstWelcome));
    // The size is asserted, not just expected, because the lines below index the list.
    ASSERT_EQ(dialog->messages.size(), 2u);
    EXPECT_EQ(dialog->messages[0]->getString(), text(stage, "IDS_FIRST_WELCOME_MSG_1"));
    // The second message uses the key numbered 3, not 2.
    EXPECT_EQ(dialog->messages[1]->getString(), text(stage, "IDS_FIRST_WELCOME_MSG_3"));
    // Title, ornament and messages stand top to bottom, all above the button.
    EXPECT_GT(dialog->title->getPosition().y, dialog->messages[0]->getPosition().y);
    // The y axis points up, so a greater y stands higher in the box.
    EXPECT_GT(dialog->messages[0]->getPosition().y, dialog->messages[1]->getPosition().y);
    EXPECT_GT(dialog->messages[1]->getPosition().y, dialog->okItem->getPosition().y);
    stage.tap(dialog->okItem);
    EXPECT_TRUE(stage.posted(EventClick));
    EXPECT_EQ(stage.stack(), std::vector<State>{StateMainMenu});
}

TEST(WelcomeLocation, ChoosesItsTextsByLocation) {
    // The pair holds the title's key first and the message's key second, both ending in the
    // location's number.
    EXPECT_EQ(DialogViewWelcomeLocation::textKeys(4).first, "IDS_WELCOME_LOCATION_TITLE_4");
    EXPECT_EQ(DialogViewWelcomeLocation::textKeys(6).second, "IDS_WELCOME_LOCATION_MSG_6");
    // A number without texts gives two empty strings: 0 lies below the range and 7 just above it.
    for (const int beyond : {0, 7, 12})
        EXPECT_EQ(DialogViewWelcomeLocation::textKeys(beyond), (std::pair<std::string, std::string>{}));
}

TEST(WelcomeLocation, OkChainsToTheNextUnlockedWorldInListOrder) {
    DialogStage stage;
    stage.showScreen(StateChooseLevel);
    auto& worlds = stage.controller.game->getWorldsManager()->worlds;
    // All flags are cleared first, so that the two set below are the only worlds left to announce.
    for (auto& world : worlds)
        world->setUnlockedNew(false);
    // Locations count from 1 while the list counts from 0: index 2 is announced as location 3, and
    // index 4 as location 5.
    worlds[2]->setUnlockedNew(true);
    worlds[4]->setUnlockedNew(true);

    // This call finds the world by itself, puts its location in dialogArgument and clears its
    // flag, so the test does not open the state directly.
    stage.controller.doLocationDialog();
    stage.play(1.5);
    EXPECT_EQ(stage.controller.dialogArgument, 3);
    EXPECT_FALSE(worlds[2]->isUnlockedNew());
    auto* first = stage.topDialog<DialogViewWelcomeLocation>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(stage.posted(EventInfoPopup));
    EXPECT_EQ(first->title->getString(), text(stage, "IDS_WELCOME_LOCATION_TITLE_3"));

    // Within the tap's one second the first box closes and the next opens, so the stack again
    // holds a single welcome state.
    stage.tap(first->okItem);
    EXPECT_EQ(stage.stack(), (std::vector<State>{StateChooseLevel, StateDialogWelcomeLocation}));
    EXPECT_EQ(stage.controller.dialogArgument, 5);
    EXPECT_FALSE(worlds[4]->isUnlockedNew());
    // The dialog is fetched anew, because the first one's layer has been popped and its pointer
    // must not be used again.
    auto* second = stage.topDialog<DialogViewWelcomeLocation>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->location, 5);

    // The back key closes the last one without looking for more.
    worlds[0]->setUnlockedNew(true);
    // World 0 is flagged as new just before, so a search on this way out would show up as a
    // remaining dialog or a cleared flag.
    stage.pressBack();
    EXPECT_EQ(stage.stack(), std::vector<State>{StateChooseLevel});
    EXPECT_TRUE(worlds[0]->isUnlockedNew());
}

TEST(LevelInfo, ListsTheGoalsWithTheSharedRemovalRowOnTop) {
    // Both boxes share the base DialogViewMissionList, so one set of checks serves them; only the
    // icon spacing differs.
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus" : "level");
        DialogStage stage;
        stage.showScreen(StatePlay);
        Game* game = stage.controller.game.get();
        auto& missions = currentLevel(stage).missions;
        // The level's own goals are replaced before the box opens, so the row count does not
        // depend on the level's data. The two remove-one goals share a row, so four goals make
        // three rows.
        missions.clear();
        missions.push_back(std::make_unique<MissionMoves>(game, 25));
        missions.push_back(std::make_unique<MissionRemoveOne>(game, BoardType(0), FieldType(2), 10));
        missions.push_back(std::make_unique<MissionRescue>(game, 3));
        missions.push_back(std::make_unique<MissionRemoveOne>(game, BoardType(0), FieldType(5), 10));
        // One branch is cast to the base so that the conditional has a single type; the other then
        // converts by itself.
        DialogViewMissionList* dialog =
            bonus
                ? static_cast<DialogViewMissionList*>(show<DialogViewBonusLevelInfo>(stage, StateDialogBonusLevelInfo))
                : show<DialogViewLevelInfo>(stage, StateDialogLevelInfo);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(stage.posted(EventLevelInfo));

        // Made from the last goal up: rescue, moves, then the shared row; read top down: removal, moves, rescue.
        ASSERT_EQ(dialog->rows.size(), 3u);
        EXPECT_EQ(dialog->rows[2], dialog->removeOneRow);
        // Reads the row's first child as its label, so it suits the moves and rescue rows but not
        // the row of icons.
        auto rowText = [](Node* row) { return dynamic_cast<Label*>(row->getChildren().front().get())->getString(); };
        EXPECT_EQ(rowText(dialog->rows[1]), text(stage, "IDS_MISSION_TITLE_MOVES") + "25");
        EXPECT_EQ(rowText(dialog->rows[0]),
                  text(stage, "IDS_MISSION_TITLE_STARS_1") + "3" + text(stage, "IDS_MISSION_TITLE_STARS_2"));
        EXPECT_GT(dialog->rows[2]->getPosition().y, dialog->rows[1]->getPosition().y);
        EXPECT_GT(dialog->rows[1]->getPosition().y, dialog->rows[0]->getPosition().y);
        // Rows are stacked by the height of the lower one plus a gap of 20: above a row 40 high,
        // the next stands 60 higher.
        EXPECT_NEAR(dialog->rows[1]->getPosition().y - dialog->rows[0]->getPosition().y,
                    dialog->rows[0]->getContentSize().height + 20, 0.01f);

        // Two icons, centred, a share of the left one's width apart.
        ASSERT_EQ(dialog->icons.size(), 2u);
        // For an icon 50 wide the centres are 90 apart in the level box, at -45 and 45, and 85
        // apart in the bonus box, at -42.5 and 42.5.
        const float width = dialog->icons[0]->getContentSize().width;
        EXPECT_NEAR(dialog->icons[1]->getPosition().x - dialog->icons[0]->getPosition().x,
                    (bonus ? 1.7f : 1.8f) * width, 0.01f);
        // Icon positions are relative to their row, whose middle is x 0, so a centred pair adds up
        // to zero.
        EXPECT_NEAR(dialog->icons[0]->getPosition().x + dialog->icons[1]->getPosition().x, 0, 0.01f);
        // They hang clear of the moves row's text under them.
        const float iconsLow = dialog->rows[2]->getPosition().y + dialog->icons[0]->getPosition().y -
                               0.5f * dialog->icons[0]->getContentSize().height;
        EXPECT_GE(iconsLow, dialog->rows[1]->getPosition().y + 0.5f * dialog->rows[1]->getContentSize().height);

        // The box grows by the rows only.
        float rows = 0;
        // The gaps between rows are not added to the box: rows of 40, 40 and 60 on an original
        // height of 300 give 440, not 480.
        for (Node* row : dialog->rows)
            rows += row->getContentSize().height;
        EXPECT_NEAR(dialog->getContentSize().height, dialog->getBox()->getOriginalSize().height + rows, 0.01f);
        stage.tap(dialog->okItem);
        EXPECT_EQ(stage.stack(), std::vector<State>{StatePlay});
    }
}

TEST(LevelInfo, WritesTimesAsTheyStandAndShowsNoRowsWithoutGoals) {
    // The number is written without a unit, without minutes and without trailing zeros.
    EXPECT_EQ(DialogViewMissionList::formatSeconds(60), "60");
    EXPECT_EQ(DialogViewMissionList::formatSeconds(90.5f), "90.5");
    DialogStage stage;
    stage.showScreen(StatePlay);
    // With no goals the box must still lay out its title above its button, although there is no
    // row to place between them.
    currentLevel(stage).missions.clear();
    auto* dialog = show<DialogViewLevelInfo>(stage, StateDialogLevelInfo);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->rows.empty());
    EXPECT_GT(dialog->title->getPosition().y, dialog->okItem->getPosition().y);
}

TEST(BonusLevelFailed, OffersTheVideoRewardOfTheLimitThatLostIt) {
    struct Case {
        int reason;
        const char* shown;
        bool icon;
    };
    // The first two reasons are limits that a video can extend, each with its own amount and icon.
    // The third is not, so the label keeps its bare plus sign and no icon is made.
    for (const Case test : {Case{MissionMovesType, "+5", true}, Case{MissionTimeType, "+12.5", true},
                            Case{MissionRemoveAllType, "+", false}}) {
        SCOPED_TRACE(test.reason);
        DialogStage stage;
        // The video must be ready before the box opens, as the box gets its panel only then.
        stage.setVideoReady(true);
        stage.showScreen(StatePlay);
        Game* game = stage.controller.game.get();
        // Written after showScreen has started the level and before the box reads it.
        game->failReason = test.reason;
        game->getPlayer()->extraMoves = 5;
        game->getPlayer()->extraTime = 12.5f;
        auto* dialog = show<DialogViewBonusLevelFailed>(stage, StateDialogBonusLevelFailed);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(stage.posted(EventBonusLevelFailed));
        ASSERT_NE(dialog->videoPanel, nullptr);
        // The amount comes from the player's matching field: 5 extra moves read +5, and 12.5 extra
        // seconds read +12.5.
        EXPECT_EQ(dialog->videoLabel->getString(), test.shown);
        EXPECT_EQ(dialog->videoIcon != nullptr, test.icon);
        // The panel has slid out to below the box.
        EXPECT_LT(dialog->videoPanel->getPosition().y, -dialog->videoPanel->getContentSize().height);
        if (test.icon) {
            // Icon and button mirror each other about the panel's middle, so their x positions add
            // up to its width: in a panel 300 wide, an icon at 100 means a button at 200.
            const float middle = 0.5f * dialog->videoPanel->getContentSize().width;
            EXPECT_NEAR(dialog->videoIcon->getPosition().x + dialog->videoItem->getPosition().x, 2 * middle, 0.01f);
        }
        // A tenth of a second is enough: the panel hides at the tap, not after the whole box has
        // left.
        stage.tap(dialog->videoItem, 0.1);
        EXPECT_FALSE(dialog->videoPanel->isVisible());
    }
}

TEST(BonusLevelFailed, WithoutAVideoHasNoPanelAndItsButtonsLeadOn) {
    DialogStage stage;
    stage.showScreen(StatePlay);
    auto* dialog = show<DialogViewBonusLevelFailed>(stage, StateDialogBonusLevelFailed);
    ASSERT_NE(dialog, nullptr);
    // A fresh stage reports no video ready, so the panel is never made and the pointer stays null.
    EXPECT_EQ(dialog->videoPanel, nullptr);
    stage.tap(dialog->nextItem, 0);
    EXPECT_TRUE(stage.posted(EventClick));
    // Only the box's departure is checked, not which state follows it.
    EXPECT_NE(stage.stack().back(), StateDialogBonusLevelFailed);
}

TEST(BonusLevelFinished, DrawsEveryRewardNewOrAlreadyGot) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "new" : "already got");
        DialogStage stage;
        stage.showScreen(StatePlay);
        World* world = stage.controller.game->getCurrentWorld();
        // The rewards are tied to the current level by its id. They cover each kind drawn, plus a
        // powerup number that has no picture.
        world->addLevelBonus({world->currentLevel->levelId,
                              {{BonusBadge, PowerupHammer, 1, 1},
                               {BonusPowerup, PowerupBomb, 0, 2},
                               {BonusPowerup, PowerupType(7), 0, 1},
                               {BonusStars, PowerupHammer, 0, 3},
                               {BonusPhoto, PowerupHammer, 1, 1}}});
        // Set before the box opens, since it decides between the new and the already got wording
        // and whether pictures are drawn at all.
        world->bonusRewardGranted = granted;
        auto* dialog = show<DialogViewBonusLevelFinished>(stage, StateDialogBonusLevelFinished);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(stage.posted(EventBonusLevelFinished));
        // Every reward gets a caption, even the one whose picture is unknown.
        ASSERT_EQ(dialog->captions.size(), 5u);
        const char* firstKey = granted ? "IDS_BONUS_LEVEL_BADGE_TITLE" : "IDS_BONUS_LEVEL_BADGE_TITLE_GOT";
        EXPECT_EQ(dialog->captions[0]->getString(), text(stage, firstKey));
        // Badge, bomb, three stars and photo; the unknown powerup has its caption alone.
        EXPECT_EQ(dialog->pictures.size(), granted ? 6u : 0u);
        if (granted) {
            // Pictures follow the rewards' order: badge 0, bomb 1, stars 2 to 4, photo 5. The
            // outer stars therefore lie evenly about the sheet's middle.
            const float middle = 0.5f * dialog->sheet->getContentSize().width;
            EXPECT_NEAR(dialog->pictures[2]->getPosition().x + dialog->pictures[4]->getPosition().x, 2 * middle, 0.01f);
        }
        stage.tap(dialog->worldsItem, 0);
        EXPECT_TRUE(stage.posted(EventClick));
    }
}

/// The bonus level's rewards for a picture: one at a time, since several are drawn from the same top edge over
/// each other, as the box is laid out.
struct Reward {
    // The name becomes part of the frame's name, and granted chooses between the new and the
    // already got look.
    const char* name = nullptr;
    BonusItem item;
    bool granted = true;
};
const Reward kRewards[] = {
    {"badge", {BonusBadge, PowerupHammer, 1, 1}},
    {"powerup", {BonusPowerup, PowerupBomb, 0, 2}},
    {"stars", {BonusStars, PowerupHammer, 0, 3}},
    {"photo", {BonusPhoto, PowerupHammer, 1, 1}},
    {"badge_got", {BonusBadge, PowerupHammer, 1, 1}, false},
};

// The texts fit alike on every screen; with TROVE_FRAMES set, the boxes are drawn on the taller and the wider
// screens too, to be looked at.
TEST(ExtraDialogPictures, DrawEveryBoxInBothLanguages) {
    const bool saving = std::getenv("TROVE_FRAMES") != nullptr;
    struct Screen {
        const char* name = nullptr;
        PixelSize window;
        Insets insets;
    };
    // The design size has to stay first, because without TROVE_FRAMES the loop keeps only the
    // entry at address 0 of this array.
    const Screen screens[] = {
        {"design", {480, 854}, {}}, {"phone", {1080, 2400}, {.top = 110}}, {"tablet", {1200, 1600}, {}}};
    for (const Screen& screen : screens) {
        if (!saving && &screen != &screens[0])
            continue;
        for (const char* language : {"en", "pl"}) {
            // Completes the frame's name: the badge in English on the first screen is saved as
            // extras_bonus_finished_badge_en_design.
            const std::string suffix = std::string("_") + language + "_" + screen.name;
            // Builds a new stage for each picture and prepares the game for every box at once:
            // goals for the level info, a fail reason for the lost bonus level, a reward for the
            // finished one. The open callable then decides which box is shown, and boxes without
            // rewards take the first entry by default.
            auto picture = [&](auto open, const std::string& name, const Reward& reward = kRewards[0]) {
                DialogStage stage(screen.window, language, screen.insets);
                stage.setVideoReady(true);
                stage.showScreen(StatePlay);
                Game* game = stage.controller.game.get();
                game->failReason = MissionMovesType;
                game->getPlayer()->extraMoves = 5;
                auto& missions = currentLevel(stage).missions;
                missions.clear();
                missions.push_back(std::make_unique<MissionTime>(game, 90.5f));
                missions.push_back(std::make_unique<MissionRemoveOne>(game, BoardType(0), FieldType(2), 10));
                missions.push_back(std::make_unique<MissionRescue>(game, 3));
                missions.push_back(std::make_unique<MissionRemoveOne>(game, BoardType(0), FieldType(5), 10));
                World* world = game->getCurrentWorld();
                world->addLevelBonus({world->currentLevel->levelId, {reward.item}});
                world->bonusRewardGranted = reward.granted;
                EXPECT_NE(open(stage), nullptr);
                // The message is built only when the expectation fails, so front() is not called
                // on an empty list.
                EXPECT_TRUE(stage.errors.empty()) << name << ": " << stage.errors.front();
                stage.saveFrame("extras_" + name + suffix);
            };
            picture([](DialogStage& s) { return show<DialogViewFirstWelcome>(s, StateDialogFirstWelcome); }, "welcome");
            // The argument picks the texts of location 4; the other boxes go with the default of
            // 0.
            picture([](DialogStage& s) { return show<DialogViewWelcomeLocation>(s, StateDialogWelcomeLocation, 4); },
                    "location");
            picture([](DialogStage& s) { return show<DialogViewLevelInfo>(s, StateDialogLevelInfo); }, "level_info");
            picture([](DialogStage& s) { return show<DialogViewBonusLevelFailed>(s, StateDialogBonusLevelFailed); },
                    "bonus_failed");
            // Each reward gets a box and a frame of its own, named after the entry.
            for (const Reward& reward : kRewards)
                picture(
                    [](DialogStage& s) { return show<DialogViewBonusLevelFinished>(s, StateDialogBonusLevelFinished); },
                    std::string("bonus_finished_") + reward.name, reward);
        }
    }
}

} // namespace
} // namespace trove
