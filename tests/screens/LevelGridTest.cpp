/*
 * Checks the geometry of the level grid and of its buttons against numbers worked out by hand. The
 * fixture brings a game to the main menu, and its build method makes a grid for a given current
 * level and sorts the buttons by number. The tests then read positions straight from the nodes
 * without playing a frame. The heights assume the default window, whose design plane is 480 by
 * 854.
 */
#include "screens/choose/LevelGrid.h"

#include "Launch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/progress/World.h"
#include "screens/choose/LevelView.h"

#include <gtest/gtest.h>

#include <map>

namespace trove {
namespace {

// The height that the grid leaves free at its top, as in 866 - 96 - 45 = 725 for the first row of
// a container 866 high.
constexpr float kPanelHeight = 96;

class Grid : public testing::Test {
protected:
    Grid() { game.reachMainMenu(); }

    /// The buttons of a new grid by number.
    std::map<int, LevelView*> build(int currentLevel) {
        // The current level is set first, because the new grid marks it and scrolls to it while it
        // is being built.
        game.controller.getGame()->setCurrentLevel(currentLevel);
        view = LevelGrid::build(&game.controller, kPanelHeight, {});
        // The map holds plain pointers. They last as long as view keeps this grid, so a map from
        // one build must not be used after the next.
        std::map<int, LevelView*> buttons;
        for (const Ptr<Node>& child : view->getInnerContainer()->getChildren())
            if (auto* button = dynamic_cast<LevelView*>(child.get()))
                buttons[button->getNumber()] = button;
        return buttons;
    }

    Launch game;
    Ptr<ScrollView> view;
};

TEST_F(Grid, RowsOfFourWithEqualGapsUnderThePanel) {
    // Four buttons of 80 leave 160 of the 480 units, which makes five gaps of 32. Six buttons in
    // 640 also leave 160, now for seven gaps of about 23.
    EXPECT_EQ(LevelGrid::columnsFor(480, 80), 4);
    EXPECT_EQ(LevelGrid::columnsFor(640, 80), 6);
    EXPECT_EQ(LevelGrid::columnsFor(100, 120), 1) << "a button wider than the room still gets a column";

    auto buttons = build(1);
    const int levels = game.controller.getGame()->getCurrentWorld()->getLevelCount();
    ASSERT_EQ(static_cast<int>(buttons.size()), levels);
    const float inner = view->getInnerContainer()->getContentSize().height;
    // The division drops the remainder and one row is added: 24 levels give 7 * 110 + 96 = 866,
    // while 20 levels give 756 and are raised to the 854 of the view.
    EXPECT_FLOAT_EQ(inner, std::max(854.0f, static_cast<float>(levels / 4 + 1) * 110 + kPanelHeight));
    // 32 units between the buttons and at both edges; rows 110 apart, the first 45 under the panel.
    for (const auto& [number, x] : std::map<int, float>{{1, 72}, {2, 184}, {3, 296}, {4, 408}, {5, 72}})
        EXPECT_FLOAT_EQ(buttons[number]->getPosition().x, x) << number;
    EXPECT_FLOAT_EQ(buttons[1]->getPosition().y, inner - kPanelHeight - 45);
    EXPECT_FLOAT_EQ(buttons[5]->getPosition().y, inner - kPanelHeight - 45 - 110);
    EXPECT_TRUE(buttons[1]->isCurrent());
    EXPECT_FALSE(buttons[2]->isUnlocked());
}

TEST_F(Grid, OpensWithTheCurrentLevelInTheMiddleButNeverPastAnEnd) {
    const int levels = game.controller.getGame()->getCurrentWorld()->getLevelCount();
    struct Case {
        int current;
        const char* shows;
    };
    // A current level of 0 opens the grid at its end, just as the last level does.
    for (const Case& c : {Case{1, "top"}, Case{levels / 2, "middle"}, Case{levels, "end"}, Case{0, "end"}}) {
        auto buttons = build(c.current);
        const float inner = view->getInnerContainer()->getContentSize().height;
        // The container hangs by its lower edge. At 0 its bottom meets the bottom of the view; at
        // 854 minus its height, say 854 - 1406 = -552, its top meets the top.
        const float y = view->getInnerPosition().y;
        if (std::string(c.shows) == "top") {
            EXPECT_FLOAT_EQ(y, 854 - inner) << c.current;
        } else if (std::string(c.shows) == "end") {
            EXPECT_FLOAT_EQ(y, 0) << c.current;
        } else {
            // 427 is half of the view's 854, and the sum is the button's height within the view.
            EXPECT_FLOAT_EQ(y + buttons[c.current]->getPosition().y, 427) << "in the middle of the view";
        }
    }
}

TEST_F(Grid, DigitsMeetAtTheCentreAndSitHigherOnOpenLevels) {
    struct Case {
        int number;
        bool unlocked;
        std::vector<float> offsets; // of each digit's centre from the button's, left to right
    };
    // Digits stand 22 apart around the centre, so two of them sit at -11 and 11, and three at -22,
    // 0 and 22.
    const Case cases[] = {
        {7, false, {0}},
        {12, false, {-11, 11}},
        {100, false, {-22, 0, 22}},
        {12, true, {-11, 11}},
    };
    for (const Case& c : cases) {
        LevelView* button = LevelView::create(&game.controller, c.number, GameStarsNone, false, c.unlocked, false, {});
        ASSERT_NE(button, nullptr);
        const Size size = button->getContentSize();
        ASSERT_EQ(button->getDigits().size(), c.offsets.size()) << c.number;
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            const Vec2 at = button->getDigits()[i]->getPosition();
            EXPECT_FLOAT_EQ(at.x - size.width / 2, c.offsets[i]) << c.number;
            EXPECT_FLOAT_EQ(at.y - size.height / 2, c.unlocked ? 3 : 0) << c.number;
        }
        EXPECT_EQ(button->isTouchEnabled(), c.unlocked);
        // No button of these cases is the current level, so none has sparkles. The button below is
        // made with the fourth argument true and gets them.
        EXPECT_EQ(button->getParticles(), nullptr);
    }
    LevelView* current = LevelView::create(&game.controller, 3, GameStarsTwo, true, true, false, {});
    ASSERT_NE(current->getParticles(), nullptr);
    EXPECT_LT(current->getParticles()->getLocalZOrder(), 0) << "the sparkles are behind the picture";
}

} // namespace
} // namespace trove
