/*
 * Sets the player's points directly and watches the top panel's counter roll to them, then checks
 * the six-digit text. Each count starts from a fresh value in the one game that all share.
 */
#include "screens/panels/ViewTopPanelPlay.h"

#include "PlayingLevel.h"
#include "model/progress/Player.h"
#include "ui/PanelPoints.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

struct Count {
    int from;
    int to;
    float speed;
    double seconds;
};

// The further the counter has to go, the faster it rolls; down as well as up.
constexpr Count kCounts[] = {
    {0, 5, 50, 0.1}, {0, 30, 100, 0.3}, {0, 200, 250, 0.8}, {200, 170, -100, 0.3}, {40, 0, -100, 0.4},
};

TEST(ViewTopPanelPlay, RollsTowardsThePointsAtASpeedChosenByTheDistance) {
    PlayingLevel game(1, 2);
    ViewTopPanelPlay* panel = game.screen()->getTopPanel();
    Player& player = *game.game().getPlayer();
    for (const Count& count : kCounts) {
        player.levelPoints = count.from;
        panel->updateData(true);
        player.levelPoints = count.to;
        panel->updateData(false);
        EXPECT_EQ(panel->getCountSpeed(), count.speed) << count.from << " to " << count.to;
        // The counter is looked at two frames before and two frames after its expected end. From 0
        // to 30 at 100 points a second takes 0.3 s, or 18 frames, so the looks come after 16 and
        // 20.
        game.play(count.seconds - 2.0 / 60);
        EXPECT_NE(panel->getPoints()->getPoints(), count.to) << count.from << " to " << count.to;
        game.play(4.0 / 60);
        EXPECT_EQ(panel->getPoints()->getPoints(), count.to) << count.from << " to " << count.to;
    }
}

TEST(ViewTopPanelPlay, WritesSixDigits) {
    EXPECT_EQ(ViewTopPanelPlay::getPointsString(7), "000007");
    EXPECT_EQ(ViewTopPanelPlay::getPointsString(123456), "123456");
    // A number with more than six digits shows as the highest that fits.
    EXPECT_EQ(ViewTopPanelPlay::getPointsString(1234567), "999999");
}

} // namespace
} // namespace trove
