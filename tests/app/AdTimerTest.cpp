/*
 * Ticks an `AdTimer` by hand and counts its callbacks, to show that a start rings at most once and
 * a stopped timer stays silent.
 */
#include "app/ads/AdTimer.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

struct Rings : AdTimerCallback {
    void onAdTimer(float) override { ++count; }
    int count = 0;
};

TEST(AdTimer, RingsOnceAfterItsDelayWithoutBeingInAScene) {
    Rings rings;
    Ptr<AdTimer> timer(new AdTimer(&rings, 2.0f));
    timer->release();
    timer->start();
    timer->start();
    timer->tick(1.5);
    EXPECT_EQ(rings.count, 0);
    // 1.5 + 1.0 = 2.5 seconds is past the delay of 2, so this tick rings.
    timer->tick(1.0);
    EXPECT_EQ(rings.count, 1) << "started twice, one call pending";
    EXPECT_FALSE(timer->isTimerRunning());
    timer->tick(5.0);
    EXPECT_EQ(rings.count, 1);

    timer->start();
    timer->stop();
    timer->tick(5.0);
    EXPECT_EQ(rings.count, 1) << "stopped before its time";
}

} // namespace
} // namespace trove
