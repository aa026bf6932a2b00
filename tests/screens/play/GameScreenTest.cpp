/*
 * Plays real levels through a launched game and checks the play screen around them: board layout,
 * points panel, undo button, powerup bar, dialogs and the change of level. PlayingLevel opens a
 * world and level, and the tests act by taps, keys or direct calls on the model. Many checks come
 * in pairs: one right after the action, while an animation still runs or the board is locked, and
 * one after settle(), when the screen must match the model again. Moving a settle() or play() call
 * therefore changes what a test proves.
 */
#include "PlayingLevel.h"
#include "app/state/CustomEventType.h"
#include "board/BoardViewHorizontal.h"
#include "board/BoardViewNormal.h"
#include "board/BoardViewVertical.h"
#include "engine/particles/ParticleSystem.h"
#include "model/progress/Player.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"
#include "screens/VisibleArea.h"
#include "screens/panels/ViewTopPanelPlay.h"
#include "screens/play/PowerupView.h"
#include "screens/play/PowerupsView.h"
#include "ui/PanelPoints.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

/// A level of each grid shape and fall, as the catalogue has them.
struct BoardCase {
    // Used both in the picture's file name and as the test's name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    int world;
    int level;
    BoardType type;
};

// Each shape appears twice, without and with cascade. The world and level must lead to a board of
// the type given; the test asserts this before it looks at the layout.
constexpr BoardCase kBoards[] = {
    {"square", 1, 2, BoardTypeNormal},     {"square_cascade", 1, 19, BoardTypeNormalCascade},
    {"columns", 3, 12, BoardTypeVertical}, {"columns_cascade", 3, 44, BoardTypeVerticalCascade},
    {"rows", 2, 10, BoardTypeHorizontal},  {"rows_cascade", 2, 27, BoardTypeHorizontalCascade},
};

// A cascade type shares the view class of its plain type, since only the fall differs and not the
// grid. A null view or an unlisted type gives false.
bool isLayoutOf(const BoardView* view, BoardType type) {
    switch (type) {
    case BoardTypeNormal:
    case BoardTypeNormalCascade:
        return dynamic_cast<const BoardViewNormal*>(view) != nullptr;
    case BoardTypeVertical:
    case BoardTypeVerticalCascade:
        return dynamic_cast<const BoardViewVertical*>(view) != nullptr;
    case BoardTypeHorizontal:
    case BoardTypeHorizontalCascade:
        return dynamic_cast<const BoardViewHorizontal*>(view) != nullptr;
    }
    return false;
}

/// Whether any look of the button still runs its sway or its pulse.
bool sways(const PowerupView* button) {
    // Only children that are menu items are searched, so an action on another child, such as the
    // glow, does not count. An action is found by its tag as long as it is attached to the node.
    for (const Ptr<Node>& child : button->getChildren())
        if (dynamic_cast<const MenuItem*>(child.get()) &&
            (child->getActionByTag(PowerupView::kTagSway) || child->getActionByTag(PowerupView::kTagPulse)))
            return true;
    return false;
}

// Goes through the whole error log since the launch and reports every matching line, not just the
// first.
void expectNoMissingPictures(const Launch& game) {
    for (const std::string& line : game.errors)
        EXPECT_EQ(line.find("no picture"), std::string::npos) << line;
}

class EveryBoard : public testing::TestWithParam<BoardCase> {};

TEST_P(EveryBoard, IsLaidOutBetweenThePanelAndTheBannerAndTakesAMove) {
    const BoardCase board = GetParam();
    PlayingLevel game(board.world, board.level);
    // The lines below use the screen without a check, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(game.screen());
    ASSERT_EQ(game.game().getBoardType(), board.type);
    EXPECT_TRUE(isLayoutOf(game.board(), board.type));
    game.saveFrame(std::string("game-") + board.name);

    // The board's lower left corner in world coordinates; y grows upwards, so adding the height
    // gives its top edge.
    const Vec2 low = game.board()->convertToWorldSpace({0, 0});
    const Size size = game.board()->getContentSize();
    const float bar = game.screen()->getPowerupsView()->getPosition().y;
    // 240 is the middle of a design plane 480 wide. The board has to be centred whatever its own
    // width.
    EXPECT_NEAR(low.x + size.width / 2, 240, 0.5f);
    EXPECT_GE(low.y, game.screen()->getBannerHeight());
    EXPECT_LE(low.y + size.height, bar);

    EXPECT_TRUE(game.makeAMove());
    game.settle();
    // An enabled undo button shows that the move was recorded and not just drawn.
    EXPECT_TRUE(game.screen()->getUndoItem()->isEnabled());
    expectNoMissingPictures(game);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryBoard, testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameScreen, OnATallPhoneThePanelHangsUnderTheInsetAndTheBoardStaysCentred) {
    EngineSettings settings;
    // Set in the engine's settings before the launch, so that the screen is laid out with the
    // inset from the start.
    settings.insets.top = 110;
    PlayingLevel game(2, 10, {1080, 2400}, settings);
    ASSERT_TRUE(game.screen());
    const ViewTopPanelPlay* panel = game.screen()->getTopPanel();
    const VisibleArea area = VisibleArea::get();
    const float top = area.origin.y + area.size.height;
    // Read back from the controller instead of reusing 110, because the panel is compared in
    // design units, not in the pixels of the 1080-wide window.
    const float inset = game.controller.getSafeAreaInsetTop();
    ASSERT_GT(inset, 0);
    // The point at the panel's full height is its top edge, which must lie exactly one inset below
    // the top of the visible area.
    EXPECT_NEAR(panel->convertToWorldSpace({0, panel->getContentSize().height}).y, top - inset, 0.5f);
    const Vec2 low = game.board()->convertToWorldSpace({0, 0});
    EXPECT_NEAR(low.x + game.board()->getContentSize().width / 2, area.centre().x, 0.5f);
    game.saveFrame("game-tall-phone");
}

TEST(GameScreen, CountsTheMovesPointsUpAndUndoTakesThemBack) {
    PlayingLevel game(1, 2);
    ViewTopPanelPlay* panel = game.screen()->getTopPanel();
    MenuItemImageBright* undo = game.screen()->getUndoItem();
    EXPECT_FALSE(undo->isEnabled());
    // The disabled button is dimmed to 120 and returns to 255 once there is a move to take back.
    EXPECT_EQ(undo->getOpacity(), 120);

    ASSERT_TRUE(game.makeAMove());
    // The model has the full points as soon as the move is made, while the panel is still
    // counting. The comparison must come before settle(), after which both are equal.
    const int points = game.game().getPlayer()->levelPoints;
    EXPECT_LT(panel->getShownPoints(), points) << "the counter rolls, it does not jump";
    game.settle();
    EXPECT_EQ(panel->getPoints()->getPoints(), points);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->getOpacity(), 255);

    game.tap(Launch::centreOf(undo));
    game.settle();
    // Only one move was made, so one undo leads back to 0 points and leaves nothing more to undo.
    EXPECT_EQ(game.game().getPlayer()->levelPoints, 0);
    EXPECT_EQ(panel->getPoints()->getPoints(), 0);
    EXPECT_FALSE(undo->isEnabled());
    game.saveFrame("game-after-undo");
}

TEST(GameScreen, RestartShowsNoPointsAtOnceAndBuildsTheFieldsAgain) {
    PlayingLevel game(1, 2);
    ASSERT_TRUE(game.makeAMove());
    game.settle();
    BoardView* board = game.board();
    game.controller.doRepeatLevel();
    // Checked before any further frame is played: the old points must not stay up or roll down
    // during the restart.
    EXPECT_EQ(game.screen()->getTopPanel()->getPoints()->getPoints(), 0);
    // A short wait, to catch the fields in the middle of bursting for the picture.
    game.play(0.3);
    game.saveFrame("game-restart-bursting");
    game.settle();
    // Compares addresses: the same view object must be filled again, so pointers to it stay valid
    // across a restart.
    EXPECT_EQ(game.board(), board) << "a restart keeps the board view";
    EXPECT_TRUE(game.board()->showsGameBoard());
    EXPECT_TRUE(game.makeAMove()) << "the restarted board takes taps";
    game.saveFrame("game-restarted");
}

TEST(GameScreen, ArmsAHammerSpendsItsLastUseAndStopsItsSway) {
    // Twice the design's pixels, so that the picture shows the gauge and the glow.
    PlayingLevel game(1, 2, {960, 1708});
    Powerup* hammer = game.game().getPowerupsManager()->getPowerup(PowerupHammer);
    // One use only, so that this strike is the last and the button has to go from armed to empty.
    hammer->available = 1;
    hammer->chargeLevel = hammer->chargeThreshold / 2;
    PowerupView* button = game.screen()->getPowerupsView()->getPowerup(PowerupHammer);
    // The values were written straight into the model, so the button is told to read them again
    // before it is tapped.
    button->refresh();

    game.tap(Launch::centreOf(button));
    game.play(0.5);
    EXPECT_TRUE(hammer->active);
    EXPECT_EQ(button->getSelectedIndex(), PowerupView::LookArmed);
    EXPECT_TRUE(button->getGlow()->isVisible());
    EXPECT_TRUE(sways(button));
    game.saveFrame("game-hammer-armed");

    // Counted before the strike, to be compared once the board has settled.
    const int fields = game.fieldCount();
    game.tapCell(0, 0);
    // Has to be read before settle(), because the lock is lifted when the strike ends.
    EXPECT_FALSE(game.board()->touchEnabled) << "the board is locked while the hammer strikes";
    game.settle();
    EXPECT_TRUE(game.board()->touchEnabled);
    EXPECT_FALSE(hammer->active);
    EXPECT_EQ(hammer->available, 0);
    EXPECT_EQ(button->getSelectedIndex(), PowerupView::LookEmpty);
    EXPECT_FALSE(button->isEnabled());
    // Looping actions do not end by themselves, so they must be stopped when the button becomes
    // empty.
    EXPECT_FALSE(sways(button)) << "no loop runs on after the last use";
    EXPECT_FALSE(button->getGlow()->isVisible());
    EXPECT_TRUE(button->getParticles()->isEmissionPaused());
    EXPECT_EQ(game.fieldCount(), fields - 1) << "the hammer takes one field";
}

TEST(GameScreen, ArmingAnotherPowerupDisarmsTheFirst) {
    PlayingLevel game(1, 2);
    PowerupsView* bar = game.screen()->getPowerupsView();
    for (PowerupType type : {PowerupHammer, PowerupWand}) {
        // A count of 12 needs two digits, and the digits node holds one child for each.
        game.game().getPowerupsManager()->getPowerup(type)->available = 12;
        bar->getPowerup(type)->refresh();
    }
    EXPECT_EQ(bar->getPowerup(PowerupHammer)->getDigitsNode()->getChildren().size(), 2u);
    game.tap(Launch::centreOf(bar->getPowerup(PowerupHammer)));
    // The second tap comes without disarming the hammer first; the switch must do that itself, so
    // that one powerup is active at a time.
    game.tap(Launch::centreOf(bar->getPowerup(PowerupWand)));
    game.play(0.5);
    EXPECT_FALSE(game.game().getPowerupsManager()->getPowerup(PowerupHammer)->active);
    EXPECT_TRUE(game.game().getPowerupsManager()->getPowerup(PowerupWand)->active);
    EXPECT_FALSE(sways(bar->getPowerup(PowerupHammer)));
    EXPECT_TRUE(sways(bar->getPowerup(PowerupWand)));

    game.tap(Launch::centreOf(game.screen()->getMenuItem()));
    EXPECT_FALSE(bar->isActive()) << "the in-level menu disarms";
    game.play(1);
    // Closes the dialog again so that the test ends on the play screen.
    game.controller.doDialogCancel();
    game.settle();
}

/// Counts one kind of event on the game's bus.
struct EventCount : CustomEventListener {
    explicit EventCount(CustomEventType type) : type(type) {}
    // The comparison adds 1 for the wanted kind and 0 for others; the event's number is ignored.
    void onEvent(CustomEventType event, int) override { count += event == type; }
    CustomEventType type;
    int count = 0;
};

TEST(PowerupBar, ASoundGreetsAUseGainedButNotTheFirstCountNorALoss) {
    PlayingLevel game(1, 2);
    EventCount countUps(EventPowerupCountUp);
    // The bus is given the address of a local object, so it has to be removed before this scope
    // ends.
    game.game().getCustomEventsManager()->addListener(&countUps);
    Powerup* bomb = game.game().getPowerupsManager()->getPowerup(PowerupBomb);
    PowerupView* button = game.screen()->getPowerupsView()->getPowerup(PowerupBomb);
    // Taken from the game instead of assumed, so the test does not depend on how many uses a new
    // player has.
    const int start = bomb->available;
    EXPECT_EQ(button->getShownCount(), start);

    bomb->available = start + 1;
    button->refresh();
    bomb->available = 0;
    button->refresh();
    // The rise from start to start + 1 gives one event and the drop to 0 gives none.
    EXPECT_EQ(countUps.count, 1);
    EXPECT_EQ(button->getSelectedIndex(), PowerupView::LookEmpty);
    EXPECT_FALSE(button->isEnabled());
    ASSERT_EQ(button->getDigitsNode()->getChildren().size(), 1u) << "a count of 0 still shows its digit";

    // An empty button that is somehow pressed disarms instead of arming.
    game.game().getPowerupsManager()->getPowerup(PowerupHammer)->available = 1;
    // The hammer is armed through the model, so that there is something for the empty button to
    // disarm.
    game.game().activatePowerup(PowerupHammer);
    // Called directly because the bomb's button is disabled at this point.
    button->activate();
    EXPECT_FALSE(game.screen()->getPowerupsView()->isActive());
    // The counter was created after the game and is destroyed before it, so the bus must let go of
    // it first.
    game.game().getCustomEventsManager()->removeListener(&countUps);
}

TEST(GameScreen, TheBoardHearsNothingUnderADialog) {
    PlayingLevel game(1, 2);
    game.tap(Launch::centreOf(game.screen()->getMenuItem()));
    game.play(1);
    // Makes sure the dialog is really up; the checks below would mean nothing without it.
    ASSERT_EQ(game.controller.getCurrentState(), StateDialogSettingsGameplay);
    EXPECT_FALSE(game.board()->touchEnabled);
    // A powerup effect that ends under the dialog does not wake the board.
    game.controller.dispatchEvent(EventPowerupAnimationEnd);
    EXPECT_FALSE(game.board()->touchEnabled);

    // Closing the dialog, not the end of an effect, is what gives the board its touches back.
    game.controller.doDialogCancel();
    game.settle();
    EXPECT_TRUE(game.board()->touchEnabled);
}

TEST(GameScreen, TheOldBoardSlidesOutDeafAndTheNextOneSlidesIn) {
    PlayingLevel game(1, 2);
    BoardView* old = game.board();
    // The place is taken while the board is at rest, since its fields move with it once it slides.
    const Vec2 cell = Launch::centreOf(old->getField(0, 0));
    game.game().nextLevel();
    // Stops in the middle of the slide, while the old board is still there to be tapped.
    game.play(0.3);
    game.saveFrame("game-next-level-sliding");
    EXPECT_FALSE(old->touchEnabled);
    const int points = game.game().getPlayer()->levelPoints;
    game.tap(cell);
    EXPECT_EQ(game.game().getPlayer()->levelPoints, points) << "a tap on the sliding board plays nothing";
    // Together with the unchanged points this shows that no move was recorded either.
    EXPECT_FALSE(game.game().isUndo());

    game.play(0.7);
    // A second after the change, board() must give the new view. From here on the old pointer
    // serves only as an address to compare.
    ASSERT_NE(game.board(), old);
    // Gives the new board time to slide in before it is expected to take touches.
    game.play(1.3);
    game.saveFrame("game-next-level-in");
    EXPECT_TRUE(game.board()->showsGameBoard());
    EXPECT_TRUE(game.board()->touchEnabled);
    EXPECT_TRUE(game.makeAMove());
}

TEST(GameScreen, ALevelThatCannotBePlayedLeadsBackToTheWorlds) {
    // The catalogue has no such level, so the launch must end on the world choice instead of the
    // play screen. playUntil() waits for that state, as the time it takes is not fixed.
    PlayingLevel game(1, 999);
    EXPECT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    bool logged = false;
    for (const std::string& line : game.errors)
        logged = logged || line.find("no level to play") != std::string::npos;
    // The way back must not be silent: the log has to say why the level did not open.
    EXPECT_TRUE(logged);
}

TEST(GameScreen, TheBackKeyAsksWhetherToStop) {
    PlayingLevel game(1, 2);
    // The key opens a question instead of leaving the level, and cancelling it must return to
    // play.
    game.pressBack();
    game.play(1);
    EXPECT_EQ(game.controller.getCurrentState(), StateDialogConfirmationStopGame);
    game.controller.doDialogCancel();
    game.settle();
    EXPECT_EQ(game.controller.getCurrentState(), StatePlay);
}

} // namespace
} // namespace trove
