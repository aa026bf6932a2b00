/*
 * Checks the effects played when fields leave the board: which one is chosen, which events it
 * raises, where the points rise and how collected fields reach the mission panel. The effects
 * belong to the view's burst manager, so play must come first. Some tests hand it collections
 * directly, others tap a cell and let time pass.
 */
#include "BoardStage.h"
#include "app/state/CustomEventType.h"
#include "board/bursts/BurstManager.h"
#include "board/bursts/BurstPoints.h"
#include "board/missions/MissionItemViews.h"
#include "board/missions/MissionsView.h"
#include "model/game/Game.h"
#include "model/mission/Mission.h"
#include "model/progress/Player.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(Bursts, TheGroupSizeChoosesTheRemovalEffect) {
    BoardStage stage;
    stage.play(BoardSketch{{"1 2"}});
    const BurstManager& bursts = *stage.view->getBurstManager();
    struct Case {
        int n;
        Burst::BurstType type;
    };
    // The cases sit on the edges of the ranges: 1 and 2 give a poof, 3 and 7 particles, while 0
    // and 8 both zoom.
    for (const Case c :
         {Case{0, Burst::BurstTypeZoom}, Case{1, Burst::BurstTypePoof}, Case{2, Burst::BurstTypePoof},
          Case{3, Burst::BurstTypeParticle}, Case{7, Burst::BurstTypeParticle}, Case{8, Burst::BurstTypeZoom}})
        EXPECT_EQ(bursts.createBurstCollection(nullptr, c.n)->burstType, c.type) << c.n;
}

TEST(Bursts, ARunAnnouncesEachKindOnceInItsOrderAndAnEmptyCollectionAgain) {
    BoardStage stage;
    stage.play(BoardSketch{{"1 2"}});
    BurstManager& bursts = *stage.view->getBurstManager();
    // Starting the level may already have logged events, which would spoil the exact comparison
    // below.
    stage.events.entries.clear();
    for (Burst::BurstType type : {Burst::BurstTypePoof, Burst::BurstTypeZoom, Burst::BurstTypeZoom,
                                  Burst::BurstTypeCollectStar, Burst::BurstTypePoints, Burst::BurstTypeCollectBlock})
        bursts.add(std::make_unique<BurstCollection>(&stage.controller, stage.view, type));
    // Five kinds in six collections raise three events, and the two zooms share one. The order is
    // the manager's, as the poof was added first but is announced second. The second run repeats
    // all three, since the collections hold no bursts and are still there.
    bursts.run();
    bursts.run();
    std::vector<int> announced;
    for (const EventLog::Entry& entry : stage.events.entries)
        announced.push_back(entry.event);
    EXPECT_EQ(announced, (std::vector<int>{EventBreakBlocks1, EventBreakBlocksPoof, EventBlockCollected,
                                           EventBreakBlocks1, EventBreakBlocksPoof, EventBlockCollected}));
}

TEST(Bursts, ThePointsOfAMoveRiseFromTheMiddleOfTheRemovedGroup) {
    BoardStage stage;
    BoardView& view = stage.play(BoardSketch{{"1 1 1 2", "2 3 1 3"}});
    // Read before the tap, which removes these fields. They are the corners of the group's box,
    // whose middle is column 1; the average of its four cells would be column 1.25.
    const Vec2 left = view.getField(0, 0)->getPosition();
    const Vec2 right = view.getField(2, 1)->getPosition();
    stage.tap(0, 0);
    const BurstPoints* points = nullptr;
    for (const auto& collection : view.getBurstManager()->getCollections())
        if (collection->burstType == Burst::BurstTypePoints)
            points = static_cast<const BurstPoints*>(collection->bursts.front().get());
    // No time is played after the tap, so the points must exist as soon as the move is made.
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getCounter()->getPosition(), (left + right) / 2.0f);
    EXPECT_EQ(points->getCounter()->getPoints(), stage.game().getPlayer()->movePoints);
    EXPECT_LE(points->duration, 1.75f);
    EXPECT_GE(points->duration, 1.0f);
}

/// A mission panel of the level's goals across the top of the screen, as a screen would build one.
MissionsView* buildPanel(BoardStage& stage) {
    auto* panel = create<MissionsView>(&stage.controller, 480.0f);
    for (const auto& goal : stage.game().getMissions()) {
        MissionItemView* badge = nullptr;
        if (goal->type == MissionRemoveOneType)
            badge = create<MissionItemRemoveOneView>(&stage.controller, goal.get());
        else if (goal->type == MissionRescueType)
            badge = create<MissionItemRescueView>(&stage.controller, goal.get());
        // A goal of another type gets no badge, so a badge's index matches its goal's only while
        // every goal before it has one.
        if (!badge)
            continue;
        badge->load();
        panel->addMissionItemView(badge);
    }
    panel->setPosition(0, 780);
    stage.scene().addChild(panel, 5);
    // This link gives collected fields somewhere to fly. It belongs to the present view, so a
    // panel is built after play.
    stage.view->getBurstManager()->missionsView = panel;
    return panel;
}

TEST(Bursts, CollectedFieldsAndRescuedStarsFlyToTheirBadgesAndAreCountedThere) {
    BoardStage stage;
    stage.play(BoardSketch{{"* 2 3", "1 1 3", "o 2 2"}, 0, {"1 1 5", "2"}});
    MissionsView& panel = *buildPanel(stage);
    // The casts rely on the order of the goals: "1 1 5" makes the first badge, "2" the second.
    auto& removeOne = *static_cast<MissionItemRemoveOneView*>(panel.getItemViews()[0]);
    auto& rescue = *static_cast<MissionItemRescueView*>(panel.getItemViews()[1]);
    ASSERT_EQ(removeOne.getShownNumber(), 5);
    ASSERT_EQ(rescue.getShownNumber(), 0);

    stage.tap(0, 1); // three 1s fly to their badge; the star falls onto the target cell and flies to its own
    stage.play(0.3);
    stage.saveFrame("collect_flight");
    EXPECT_EQ(removeOne.getShownNumber(), 5) << "counted before arriving";
    stage.settle();
    // The two 1s in the middle row and the one on the target cell leave 5 - 3 = 2 to collect.
    EXPECT_EQ(removeOne.getShownNumber(), 2);
    EXPECT_EQ(rescue.getShownNumber(), 1);
    // One event for the whole group, not one for each of its three fields.
    EXPECT_EQ(stage.events.timesOf(EventBlockCollected).size(), 1u);
    EXPECT_EQ(stage.events.timesOf(EventStarCollected).size(), 1u);
    EXPECT_EQ(stage.checkAtRest(), "");
}

TEST(Bursts, WithoutAPanelACollectedKindLeavesNoSpriteBehind) {
    BoardStage stage;
    stage.play(BoardSketch{{"* 2 3", "1 1 3", "o 2 2"}, 0, {"1 1 5", "2"}});
    stage.tap(0, 1);
    stage.settle();
    // With no badge to fly to, a collected sprite must still be removed; checkAtRest would count
    // one left among the view's children.
    EXPECT_EQ(stage.checkAtRest(), "");
}

} // namespace
} // namespace trove
