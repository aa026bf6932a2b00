/*
 * Opens every dialog of a table in English and Polish and measures its node tree in world
 * coordinates, looking for labels that leave their box or run into a button. The checks return the
 * offending texts instead of a flag, so a failed comparison with an empty list prints them. All
 * dialogs of one language and screen share a stage, so each round must return to the bare screen
 * and switch the video off before the next. The table's order matters for the same reason.
 */
#include "DialogStage.h"
#include "app/services/RatingManager.h"
#include "dialogs/DialogView.h"
#include "dialogs/DialogViewHelp.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace trove {
namespace {

// A window to draw on; the name ends up in the saved frame's name, and the insets go to the
// engine's settings.
struct Screen {
    const char* name = "";
    PixelSize window;
    Insets insets;
};
// The design size must stay first: the test picks out the one screen it measures by comparing
// addresses with entry 0.
const Screen kScreens[] = {
    {"design", {480, 854}, {}},
    {"phone", {1080, 2400}, {.top = 110}},
    {"tablet", {1200, 1600}, {}},
};

/// One dialog as a player meets it, with what the game holds when it opens.
struct Shown {
    // The name is used for the trace and the frame, so two rows with one name would share a frame
    // name. prepare runs after the screen is shown and before the dialog opens; by default it does
    // nothing.
    const char* name;
    State screen;
    State dialog;
    std::function<void(DialogStage&)> prepare = [](DialogStage&) {};
};

// Must run after showScreen, which starts the level, and before the dialog that reports the stars
// is opened.
void earned(DialogStage& stage, GameStars stars) {
    stage.controller.game->getPlayer()->lastStars = stars;
}

// Rows run in this order on one stage. The row rating_0 sets no step of its own and takes the one
// the stage holds, so it has to stand before the rows that write currentStep.
const Shown kShown[] = {
    {"finished_3", StatePlay, StateDialogLevelFinished, [](DialogStage& s) { earned(s, GameStarsThree); }},
    {"finished_2", StatePlay, StateDialogLevelFinished, [](DialogStage& s) { earned(s, GameStarsTwo); }},
    {"finished_1", StatePlay, StateDialogLevelFinished, [](DialogStage& s) { earned(s, GameStarsOne); }},
    {"failed", StatePlay, StateDialogLevelFailed},
    {"failed_video", StatePlay, StateDialogLevelFailed, [](DialogStage& s) { s.setVideoReady(true); }},
    {"tutorial_info", StatePlay, StateDialogTutorialLevelInfo},
    {"tutorial_finished", StatePlay, StateDialogTutorialLevelFinished},
    {"world_finished", StatePlay, StateDialogWorldFinished},
    {"world_unlocked", StateChooseWorld, StateDialogWorldUnlocked},
    {"powerup_hammer", StatePlay, StateDialogGotPowerup, [](DialogStage& s) { s.controller.dialogArgument = 0; }},
    {"powerup_wand", StatePlay, StateDialogGotPowerup, [](DialogStage& s) { s.controller.dialogArgument = 1; }},
    {"powerup_bomb", StatePlay, StateDialogGotPowerup, [](DialogStage& s) { s.controller.dialogArgument = 2; }},
    {"help", StateMainMenu, StateDialogHelp},
    {"stop_game", StatePlay, StateDialogConfirmationStopGame},
    {"exit_game", StateMainMenu, StateDialogConfirmationExitGame},
    {"rating_0", StatePlay, StateDialogRating},
    {"rating_1", StatePlay, StateDialogRating, [](DialogStage& s) { s.controller.ratingManager->currentStep = 1; }},
    {"rating_2", StatePlay, StateDialogRating, [](DialogStage& s) { s.controller.ratingManager->currentStep = 2; }},
    {"thank_you", StateMainMenu, StateDialogRatingThankYou},
    {"postponed", StateMainMenu, StateDialogRatingPostpone},
    {"settings", StateMainMenu, StateDialogSettings},
    {"in_level_menu", StatePlay, StateDialogSettingsGameplay},
};

/// The texts of the labels that stick out of the box (or the panel) that holds them; the help's pages scroll.
void findTextOutside(const Node& node, Rect box, std::vector<std::string>& outside) {
    // Walks the tree depth first. The box is passed by value, so narrowing it to a panel affects
    // that panel's descendants and not its siblings.
    for (const Ptr<Node>& child : node.getChildren()) {
        if (dynamic_cast<const ScrollView*>(child.get()))
            continue;
        Rect within = box;
        // A nine-slice with children is a panel that holds content and becomes the new limit; one
        // without children is mere background and leaves the limit alone.
        if (dynamic_cast<const NineSlice*>(child.get()) && child->getParent() != nullptr &&
            !child->getChildren().empty()) {
            const Size size = child->getContentSize();
            within = {child->convertToWorldSpace({0, 0}), size};
        }
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->isVisible()) {
            const Size size = label->getContentSize();
            const Vec2 low = label->convertToWorldSpace({0, 0});
            const Vec2 high = label->convertToWorldSpace({size.width, size.height});
            // One unit of slack on each side absorbs rounding: in a box from x 40 to 440, a label
            // from 39 to 441 still passes, and one starting at 38.9 is reported.
            if (low.x < within.getMinX() - 1 || low.y < within.getMinY() - 1 || high.x > within.getMaxX() + 1 ||
                high.y > within.getMaxY() + 1)
                outside.push_back(label->getString());
        }
        findTextOutside(*child, within, outside);
    }
}

// Two opposite corners are converted and then sorted, so a node mirrored by a negative scale still
// gives a positive size: corners at x 300 and 200 become origin 200, width 100.
Rect worldRect(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 low = node.convertToWorldSpace({0, 0});
    const Vec2 high = node.convertToWorldSpace({size.width, size.height});
    return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
}

// The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 10 and 10
// to 20 are apart.
bool overlap(Rect a, Rect b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

/// The visible labels and buttons of a box, but for those of the help's scrolling pages.
void collect(const Node& node, std::vector<const Label*>& labels, std::vector<const MenuItem*>& buttons) {
    for (const Ptr<Node>& child : node.getChildren()) {
        // A hidden node is skipped with its whole subtree, so children of a hidden panel are not
        // reported either.
        if (!child->isVisible() || dynamic_cast<const ScrollView*>(child.get()))
            continue;
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            labels.push_back(label);
        // The walk does not enter a button. Its own caption would otherwise be collected as a
        // label and reported as overlapping the button it belongs to.
        if (const auto* button = dynamic_cast<const MenuItem*>(child.get()))
            buttons.push_back(button);
        else
            collect(*child, labels, buttons);
    }
}

/// The texts whose lines run into a button. A label is as wide as its wrapping, so only its text's height counts
/// against the buttons beside it.
std::vector<std::string> textOverButtons(const DialogView& dialog) {
    std::vector<const Label*> labels;
    std::vector<const MenuItem*> buttons;
    collect(dialog, labels, buttons);
    std::vector<std::string> over;
    for (const Label* label : labels)
        for (const MenuItem* button : buttons)
            if (!label->getString().empty() && overlap(worldRect(*label), worldRect(*button))) {
                // The text is listed once, even if its label touches several buttons.
                over.push_back(label->getString());
                break;
            }
    return over;
}

std::vector<std::string> textOutsideTheBox(const DialogView& dialog) {
    // The walk starts at the dialog, not at the box, so labels that are the box's siblings are
    // measured against it too.
    const NineSlice* box = dialog.getBox();
    const Size size = box->getContentSize();
    std::vector<std::string> outside;
    findTextOutside(dialog, {box->convertToWorldSpace({0, 0}), size}, outside);
    return outside;
}

/// Every dialog in both languages on three screens: each picture is found, and no text leaves its box. With
/// TROVE_FRAMES set, the frames are saved there to be looked at.
TEST(DialogPictures, EveryDialogFitsItsTextsOnEveryScreen) {
    // The texts fit the same way on every screen; the other screens are only for the eye.
    const bool saving = std::getenv("TROVE_FRAMES") != nullptr;
    for (const char* language : {"en", "pl"})
        for (const Screen& screen : kScreens) {
            // The loop variable is a reference into kScreens, which is what makes this address
            // comparison valid.
            if (!saving && &screen != &kScreens[0])
                continue;
            DialogStage stage(screen.window, language, screen.insets);
            for (const Shown& shown : kShown) {
                const std::string name = std::string(shown.name) + "_" + language + "_" + screen.name;
                SCOPED_TRACE(name);
                // The order is fixed: the screen loads the level, prepare changes what the game
                // holds, and only then is the dialog built from it.
                stage.showScreen(shown.screen);
                shown.prepare(stage);
                DialogViewState* layer = stage.open(shown.dialog);
                ASSERT_NE(layer, nullptr);
                // Together with the time played by open(), this makes 1.2 seconds, so positions
                // are read well after the entrance has ended.
                stage.play(0.6);
                EXPECT_EQ(textOutsideTheBox(*layer->getDialog()), std::vector<std::string>{});
                EXPECT_EQ(textOverButtons(*layer->getDialog()), std::vector<std::string>{});
                stage.saveFrame(name);
                // The first help page was saved above under the plain name; pages 2 to 5 are
                // turned one by one, each given time to come to rest.
                if (auto* help = dynamic_cast<DialogViewHelp*>(layer->getDialog()))
                    for (int page = 2; page <= 5; ++page) {
                        help->nextSection();
                        stage.play(0.6);
                        stage.saveFrame(name + "_" + std::to_string(page));
                    }
                // Undoes what a row may have left behind. Without it the rows after failed_video
                // would also open with a video ready.
                stage.setVideoReady(false);
                stage.controller.changeState(shown.screen);
                stage.play(1);
            }
            // Errors gather on the stage, so one check after the loop covers all the dialogs shown
            // on it.
            EXPECT_EQ(stage.errors, std::vector<std::string>{});
        }
}

} // namespace
} // namespace trove
