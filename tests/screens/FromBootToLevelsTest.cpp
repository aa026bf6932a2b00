/*
 * Walks through the game as a player would, from the boot notice to the menu, the chests, the
 * level grid and a played level, mostly with taps and the back key. Tests wait with playUntil for
 * a screen to settle, then take its pointer from the top of the view stack, and such a pointer is
 * good only while that screen exists. The controller's recorded states show afterwards which
 * passages were started and how often. The last test ends the app at several moments of a passage
 * and checks that the screen built ahead is let go.
 */
#include "Launch.h"
#include "app/loading/LoadingManager.h"
#include "app/services/LanguageManager.h"
#include "app/state/CustomEventType.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "screens/ViewStateLoading.h"
#include "screens/choose/LevelView.h"
#include "screens/choose/ViewStateChooseLevel.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/choose/WorldView.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "screens/panels/ViewTopPanelChooseScreen.h"
#include "ui/CustomPageView.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trove {
namespace {

/// The button of a level on a grid.
LevelView* levelButton(ScrollView* grid, int number) {
    // The grid's container may hold other nodes too, so the cast filters them out; a number
    // without a button gives null, which callers check before they use it.
    for (const Ptr<Node>& child : grid->getInnerContainer()->getChildren())
        if (auto* button = dynamic_cast<LevelView*>(child.get()); button && button->getNumber() == number)
            return button;
    return nullptr;
}

TEST(FromBoot, TheNoticeComesFirstAndTheMenuFollowsTheTicks) {
    // The inner block ends the first launch before the second one starts. The text of the saved
    // config is what passes from one to the other.
    std::string config;
    {
        Launch game;
        auto* loader = game.top<ViewStateLoader>();
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(loader->getPopup(), nullptr);
        game.play(1);
        EXPECT_TRUE(loader->getPopup()->isVisible());
        EXPECT_EQ(loader->getLoadingManager()->currentIndex, -1) << "nothing loads before the player accepts";
        EXPECT_EQ(loader->getProgressBarInner()->getTextureRect().size.width, 0);
        game.pressBack();
        EXPECT_EQ(game.top<ViewStateLoader>(), loader) << "the back key is swallowed";

        Widget sender;
        // Every touch phase but Ended is sent, and none of them may close the notice.
        for (const auto event : {Widget::TouchEvent::Began, Widget::TouchEvent::Moved, Widget::TouchEvent::Cancelled})
            loader->touchOkCallback(sender, event);
        EXPECT_TRUE(loader->getPopup()->isVisible()) << "the touch form of ok waits for the touch's end";

        // A fresh sprite of the same picture gives the full width. The bar is filled by widening
        // its texture rectangle, which starts at 0.
        const Rect full = Sprite("loader/progress_bar_inner.png").getTextureRect();
        const double accepted = Clock::seconds();
        game.tap(Launch::centreOf(loader->getItemOk()));
        EXPECT_FALSE(loader->getPopup()->isVisible());
        float widest = 0;
        ASSERT_TRUE(game.playUntil([&] {
            // A single child means that the boot screen has left the manager and the menu stands
            // alone.
            if (game.manager->getChildren().size() == 1 && game.top<ViewStateMainMenu>())
                return true;
            // The loader pointer is followed only while the boot screen is still on top, since the
            // screen goes away once the menu takes over.
            if (game.top<ViewStateLoader>())
                widest = std::max(widest, loader->getProgressBarInner()->getTextureRect().size.width);
            return false;
        }));
        EXPECT_FLOAT_EQ(widest, full.size.width) << "the filling reaches the end of its bar, and no further";

        // One tick at once and one 0.1 s after each, 26 in all: 3 + 5 + 5 + 6 + 1 sub-steps, one more call for each of
        // those five steps to find it done, and the call that starts the last step.
        const double tickSeconds = 25 * ViewStateLoader::kTickSeconds;
        // The first of the 26 ticks needs no wait, which leaves 25 waits of 0.1 s, or 2.5 s. With
        // half a second allowed for the rest, the menu has to be there within 3 s of the tap.
        const double shown = Clock::seconds() - accepted;
        RecordProperty("menu_after_ticks_seconds", std::to_string(shown - tickSeconds));
        EXPECT_LE(shown - tickSeconds, 0.5);
        EXPECT_EQ(game.states, (std::vector<State>{StateLoader, StateMainMenu})) << "no curtain after the boot screen";
        // The config is read here, while the launch that wrote it still exists.
        config = game.readSave("UserConfig.dat");
    }

    // Launch writes the saves before it starts the loading, so the boot screen already finds the
    // accepted notice.
    Launch again({480, 854}, {}, {{"UserConfig.dat", config}});
    EXPECT_EQ(again.top<ViewStateLoader>()->getPopup(), nullptr) << "accepted once, the notice stays away";
    EXPECT_GE(again.top<ViewStateLoader>()->getLoadingManager()->currentIndex, 0)
        << "the first sub-step ran before the screen was shown";
}

TEST(FromMenu, ThroughTheChestsAndTheLevelsAndBack) {
    Launch game;
    game.reachMainMenu();
    auto* menu = game.top<ViewStateMainMenu>();
    ASSERT_NE(menu, nullptr);

    game.tap(Launch::centreOf(menu->getItemPlay()));
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));

    auto* worlds = game.top<ViewStateChooseWorld>();
    ASSERT_EQ(worlds->getPages().size(), 12u);
    game.play(0.5);
    // Page 0 is the world in the middle and page 1 its locked neighbour, which is drawn smaller
    // and fainter and without its title.
    const Node* first = worlds->getPages()[0];
    const Node* second = worlds->getPages()[1];
    EXPECT_FLOAT_EQ(first->getChildByTag(ViewStateChooseWorld::TagChest)->getScale(), 1);
    EXPECT_FLOAT_EQ(second->getChildByTag(ViewStateChooseWorld::TagChest)->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(second->getChildByTag(ViewStateChooseWorld::TagChest)->getOpacity(), 75);
    EXPECT_FLOAT_EQ(second->getChildByTag(ViewStateChooseWorld::TagTitle)->getOpacity(), 0);
    EXPECT_NE(second->getChildByTag(ViewStateChooseWorld::TagCollect), nullptr) << "the world next to open says why";
    EXPECT_EQ(worlds->getPages()[2]->getChildByTag(ViewStateChooseWorld::TagCollect), nullptr);

    // The locked chest is tried before the open one, because a tap that is taken swaps the chests
    // for the levels and would leave nothing to try.
    game.tap(Launch::centreOf(second->getChildByTag(ViewStateChooseWorld::TagChest)));
    EXPECT_TRUE(worlds->areChestsShown()) << "a locked chest takes no touch";
    game.tap(Launch::centreOf(first->getChildByTag(ViewStateChooseWorld::TagChest)));
    ASSERT_TRUE(worlds->areLevelsShown());
    EXPECT_FALSE(worlds->areChestsShown());
    game.play(0.5);
    EXPECT_EQ(worlds->getTopPanel()->getTitle(), game.controller.languageManager->getString("IDS_TITLE_CHOOSE_LEVEL"));

    ScrollView* grid = worlds->getLevelsView();
    ASSERT_NE(grid, nullptr);
    LevelView* one = levelButton(grid, 1);
    LevelView* two = levelButton(grid, 2);
    // Both buttons are followed below, so a missing one has to end the test here.
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(one->isCurrent());
    EXPECT_FALSE(two->isUnlocked());
    game.tap(Launch::centreOf(two));
    EXPECT_EQ(game.controller.getCurrentState(), StateChooseWorld) << "a locked level takes no touch";

    // Chests and levels are two faces of one screen: the first back key returns from the levels to
    // the chests, and the second leaves for the main menu.
    game.pressBack();
    EXPECT_TRUE(worlds->areChestsShown());
    game.play(0.5);
    game.pressBack();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateMainMenu); }));

    // The level-failed dialog's way back to the grid, and from there to the chests.
    game.controller.doLoadingChooseLevel();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseLevel); }));
    auto* levels = game.top<ViewStateChooseLevel>();
    EXPECT_NE(levelButton(levels->getLevelsView(), 1), nullptr);
    // A second tap while the curtain closes must not start a second passage.
    const Vec2 back = Launch::centreOf(levels->getTopPanel()->getBackItem());
    game.tap(back);
    game.play(0.1);
    game.tap(back);
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    // One passage came from the play button and one from the back item of the level screen. A
    // third entry would mean that the second tap was taken as well.
    EXPECT_EQ(std::count(game.states.begin(), game.states.end(), StateLoadingChooseWorld), 2);
}

TEST(FromMenu, ALevelTapPlaysItThroughTheCurtain) {
    Launch game;
    game.reachMainMenu();
    game.controller.doLoadingChooseWorld();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    auto* worlds = game.top<ViewStateChooseWorld>();
    // The tap on the chest turns the screen to its levels. The half second before the next tap
    // gives the grid time to come in.
    game.tap(Launch::centreOf(worlds->getPages()[0]->getChildByTag(ViewStateChooseWorld::TagChest)));
    game.play(0.5);
    game.tap(Launch::centreOf(levelButton(worlds->getLevelsView(), 1)));
    // The first level is the tutorial, whose briefing comes over the game screen.
    ASSERT_TRUE(game.playUntil([&] {
        // settledOn would not do here, because it wants a single layer and the briefing lies over
        // the game screen. Instead the bottom layer, at the front of the stack, must be the game,
        // the curtain must be gone, and the manager may have no child beyond the layers of the
        // stack.
        const auto& stack = game.manager->getLayerStack();
        return !stack.empty() && static_cast<ViewState*>(stack.front())->getStateId() == StatePlay &&
               !game.top<ViewStateLoading>() && game.manager->getChildren().size() == stack.size();
    }));
    EXPECT_EQ(std::count(game.states.begin(), game.states.end(), StateLoadingPlay), 1);
    // The tapped number has to arrive in the model too, not just start a passage.
    EXPECT_EQ(game.controller.getGame()->getPlayer()->getCurrentLevelId(), 1);
}

TEST(FromMenu, ScreensUnderAnotherLayerTakeNoTouches) {
    Launch game;
    game.reachMainMenu();
    game.controller.doLoadingChooseWorld();
    ASSERT_TRUE(game.playUntil([&] { return game.settledOn(StateChooseWorld); }));
    auto* worlds = game.top<ViewStateChooseWorld>();
    // The point is worked out before the cover goes up, so both taps land on the same spot.
    const Vec2 chest = Launch::centreOf(worlds->getPages()[0]->getChildByTag(ViewStateChooseWorld::TagChest));

    // A layer over the screen, as a dialog is, with nothing on it where the chest is.
    class Cover : public ViewState {
    public:
        // The cover borrows the state of a dialog and has no content, so a tap that fails to reach
        // the chest was stopped by the layer itself and not by a button on it.
        Cover() : ViewState(StateDialogHelp) {}
    };
    game.manager->pushView(create<Cover>(), true);
    game.tap(chest);
    EXPECT_TRUE(worlds->areChestsShown());
    game.manager->popView(true);
    // A few frames go by between the pop and the second tap, so that the screen below is in focus
    // again.
    game.play(0.1);
    game.tap(chest);
    EXPECT_TRUE(worlds->areLevelsShown()) << "with the focus back, the chest works";
}

TEST(FromMenu, TheBackKeyAsksBeforeLeavingAndTheQuestionAnswersTheNextOne) {
    Launch game;
    game.reachMainMenu();
    game.pressBack();
    EXPECT_EQ(game.controller.getCurrentState(), StateDialogConfirmationExitGame);
    game.play(1);
    // The front of the stack is its bottom, so a different top means that the question lies over
    // the menu and has not replaced it.
    EXPECT_NE(game.top<ViewState>(), game.manager->getLayerStack().front());
    game.pressBack();
    game.play(1);
    EXPECT_EQ(game.controller.getCurrentState(), StateMainMenu) << "the confirmation took the key, not the menu";
    // The state alone would not show that the dialog is gone; a stack of one layer does.
    EXPECT_EQ(game.manager->getLayerStack().size(), 1u);
}

TEST(FromMenu, UnderTheSettingsThePlayButtonSleeps) {
    Launch game;
    game.reachMainMenu();
    // The point is taken before the settings open. Afterwards the menu is no longer the top layer,
    // and top would give null for it.
    const Vec2 play = Launch::centreOf(game.top<ViewStateMainMenu>()->getItemPlay());
    game.controller.doMenuSettings();
    game.play(1);
    game.tap(play);
    game.play(1);
    // The list holds the states of the whole run, so a passage that began and ended within the
    // last second would still be counted.
    EXPECT_EQ(std::count(game.states.begin(), game.states.end(), StateLoadingChooseWorld), 0);
}

TEST(Ending, TheAppCanEndAtAnyFrameOfAPassage) {
    // Each run ends a little later: behind the closing curtain, with a screen built ahead, while it opens. The
    // passages lead to the chests and to a level, whose screen listens to the game.
    for (const State target : {StateChooseWorld, StatePlay})
        for (double end = 0; end <= 2.0; end += 0.4) {
            Launch game;
            game.reachMainMenu();
            if (target == StatePlay)
                game.controller.doLoadingPlayLevel();
            else
                game.controller.doLoadingChooseWorld();
            game.play(end);
            // Holding a reference keeps the screen alive past the exit, so that its count can
            // still be read. It stays null when the run ends with no curtain on top or before the
            // curtain has built anything.
            Ptr<ViewState> prepared;
            if (auto* curtain = game.top<ViewStateLoading>())
                prepared = curtain->getPreparedView();
            game.controller.doExit();
            EXPECT_TRUE(game.engine->isQuitting());
            // The exit must also take the view manager out of its scene, not just ask the engine
            // to quit.
            EXPECT_EQ(game.manager->getParent(), nullptr);
            game.frame();
            if (prepared) {
                EXPECT_EQ(prepared->getReferenceCount(), 1) << "nothing but this test holds the screen built ahead";
            }
            // This gives up the test's own reference. When it was the last one, the screen is
            // destroyed here, before the game and the controller send out their calls below.
            prepared.reset();
            // A screen let go of while it still listened would be called here, after it is gone.
            game.controller.getGame()->playWorld(1);
            game.controller.dispatchEvent(EventClick);
        }
}

} // namespace
} // namespace trove
