/*
 * Checks how the mission badges are placed in their panel and how the time badge counts down. The
 * tests build a board from a sketch, hang real views in the stage's scene and read back positions,
 * shown seconds and posted events. Time moves when the test plays it, so the countdown can be read
 * at exact moments.
 */
#include "board/missions/MissionsView.h"

#include "BoardStage.h"
#include "app/state/CustomEventType.h"
#include "board/missions/MissionItemViews.h"
#include "model/game/Game.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(MissionsView, LaysSevenBadgesOutInRowsOfFourAndThree) {
    BoardStage stage;
    stage.play(BoardSketch{{"1 2"}, 0, {"3 10"}});
    auto* panel = create<MissionsView>(&stage.controller, 480.0f);
    stage.scene().addChild(panel);
    for (int i = 0; i < 7; ++i) {
        auto* badge = create<MissionItemMovesView>(&stage.controller, stage.game().getMissions().front().get());
        badge->load();
        panel->addMissionItemView(badge);
    }
    const auto& badges = panel->getItemViews();
    const Size size = badges.front()->getContentSize();
    // Four badges leave five equal gaps inside a margin of 8 on both sides. With badges 80 wide
    // the top gap is (480 - 16 - 320) / 5 = 28.8, and three badges below get (480 - 16 - 240) / 4
    // = 56.
    const float topGap = (480 - 16 - 4 * size.width) / 5;
    const float bottomGap = (480 - 16 - 3 * size.width) / 4;
    EXPECT_FLOAT_EQ(badges[0]->getPosition().x, 8 + topGap + size.width / 2);
    EXPECT_FLOAT_EQ(badges[1]->getPosition().x - badges[0]->getPosition().x, topGap + size.width);
    EXPECT_FLOAT_EQ(badges[4]->getPosition().x, 8 + bottomGap + size.width / 2);
    // The two rows are centred on the panel's origin.
    EXPECT_FLOAT_EQ(badges[0]->getPosition().y, (size.height + 8) / 2);
    EXPECT_FLOAT_EQ(badges[4]->getPosition().y, -(size.height + 8) / 2);
}

TEST(MissionsView, TheTimeBadgeHurriesOnceWhenTenSecondsAreLeft) {
    BoardStage stage;
    stage.play(BoardSketch{{"1 2"}, 0, {"4 12"}});
    auto* badge = create<MissionItemTimeView>(&stage.controller, stage.game().getMissions().front().get());
    badge->load();
    stage.scene().addChild(badge);
    badge->start();
    stage.play(1.0);
    EXPECT_EQ(badge->getShownSeconds(), 11);
    // At 11 seconds it is still too early for the event; after five seconds in all, well past the
    // mark, there must be exactly one.
    EXPECT_TRUE(stage.events.timesOf(EventHurryUp).empty());
    stage.play(1.0);
    EXPECT_EQ(badge->getShownSeconds(), 10);
    stage.play(3.0);
    EXPECT_EQ(stage.events.timesOf(EventHurryUp).size(), 1u);
}

} // namespace
} // namespace trove
