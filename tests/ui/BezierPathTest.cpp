/*
 * Pins down the numbers that BezierPath gives for curves, for evenly spaced points and for walks
 * along straight lines. The inputs are simple enough to work out by hand, and the edge cases (too
 * few points, indices out of range, empty lists, distances out of reach) are checked beside the
 * plain ones.
 */
#include "ui/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trove {
namespace {

// An empty list passes too, so this says something only once the size is known.
bool allWhole(const std::vector<Vec2>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](Vec2 p) { return p.x == std::trunc(p.x) && p.y == std::trunc(p.y); });
}

TEST(BezierPath, OneCurveGivesElevenWholePointsFromStartToEnd) {
    BezierPath path;
    path.addControlPoint({0, 0}, {10, 40}, {60, 40}, {70.7f, 0});
    const std::vector<Vec2> points = path.getDrawingPoints();
    // Ten equal steps of the curve's parameter make eleven points. The end at 70.7 comes out as
    // 70.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), Vec2(0, 0));
    EXPECT_EQ(points.back(), Vec2(70, 0));
    EXPECT_TRUE(allWhole(points));
    EXPECT_EQ(points[5], Vec2(35, 30)) << "the middle, (35.35, 30), cut towards zero";

    path.removeControlPoint(3);
    EXPECT_TRUE(path.getDrawingPoints().empty()) << "three points make no curve";
}

TEST(BezierPath, CurvesShareTheirEndPointsWithoutRepeatingThem) {
    BezierPath path;
    path.addControlPoint({0, 0}, {0, 30}, {30, 30}, {30, 0});
    // The second curve takes (30, 0), the end of the first, as its own start, so three more points
    // complete it. The two give 11 + 10 = 21 points, with the shared one at index 10.
    for (const Vec2 point : {Vec2(30, -30), Vec2(60, -30), Vec2(60, 0)})
        path.addPoint(point);
    const std::vector<Vec2> points = path.getDrawingPoints();
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(std::count(points.begin(), points.end(), Vec2(30, 0)), 1);
    EXPECT_EQ(points[10], Vec2(30, 0));
    EXPECT_EQ(points[20], Vec2(60, 0));
    EXPECT_EQ(path.calculateBezierPoint(5, 0.5f), Vec2(0, 0)) << "a curve that does not exist";
}

TEST(BezierPath, ChangesOutsideThePointsAreIgnored) {
    BezierPath path;
    path.addControlPoint({0, 0}, {1, 1}, {2, 2}, {3, 3});
    // Four points have the indices 0 to 3, so 4 is just past the end and -1 just before the start.
    // Only the later update of index 1 may show in the result.
    path.updateControlPoint(4, {9, 9});
    path.updateControlPoint(-1, {9, 9});
    path.removeControlPoint(4);
    path.removeControlPoint(-1);
    path.updateControlPoint(1, {5, 5});
    EXPECT_EQ(path.getControlPoints(), (std::vector<Vec2>{{0, 0}, {5, 5}, {2, 2}, {3, 3}}));
}

TEST(BezierPath, SamplesAtADistanceKeepOnlyThoseInTolerance) {
    BezierPath path;
    path.addControlPoint({0, 0}, {10, 0}, {20, 0}, {30, 0}); // a straight, even line
    const std::vector<Vec2> spaced = path.getDrawingPointsDistance(10, 6, 0.5f);
    // With evenly spaced control points x is 30t, so equal steps of t are equal distances, and the
    // points kept lie at 0, 10, 20 and 30.
    ASSERT_EQ(spaced.size(), 4u);
    for (std::size_t i = 0; i < spaced.size(); ++i)
        EXPECT_NEAR(spaced[i].x, 10.0f * float(i), 1e-4) << "keeps its fraction";
    EXPECT_EQ(path.getDrawingPointsDistance(10, 0, 1).size(), 1u);
}

TEST(BezierPath, WalkingAPolylineDropsAPointEveryStep) {
    std::vector<Vec2> expected;
    for (int x = 0; x <= 100; x += 10)
        expected.emplace_back(float(x), 0.0f);
    EXPECT_EQ(BezierPath::getDrawingPointsFixed({{0, 0}, {100, 0}}, 10), expected);

    // Round a corner: down the line x = 0, then along y = 30.
    const std::vector<Vec2> corner = BezierPath::getDrawingPointsFixed({{0, 0}, {0, 30}, {40, 30}}, 10);
    // The way is 30 + 40 = 70 long, which makes seven steps of 10 and, with the start, eight
    // points. The fourth falls exactly on the corner.
    ASSERT_EQ(corner.size(), 8u);
    EXPECT_EQ(corner[3], Vec2(0, 30));
    EXPECT_NEAR(corner[4].x, 10, 1e-4);
    EXPECT_NEAR(corner.back().x, 40, 1e-4);

    EXPECT_TRUE(BezierPath::getDrawingPointsFixed({}, 10).empty());
    EXPECT_EQ(BezierPath::getDrawingPointsFixed({{5, 5}}, 10).size(), 1u);
    EXPECT_EQ(BezierPath::getDrawingPointsFixed({{0, 0}, {20000, 0}}, 10).size(), BezierPath::kMaxFixedPoints + 1)
        << "a long walk stops at the bound";
}

TEST(BezierPath, APointOnTheLineAtADistance) {
    EXPECT_EQ(BezierPath::calculatePointOnCurve({0, 0}, {0, 0}, {100, 0}, 10), Vec2(10, 0));
    EXPECT_EQ(BezierPath::calculatePointOnCurve({50, 0}, {100, 0}, {0, 0}, 10), Vec2(40, 0)) << "leftwards";
    // The line's ends differ by only 0.2 in x, so y alone takes the whole distance, from 5 to 15.
    EXPECT_EQ(BezierPath::calculatePointOnCurve({3.7f, 5}, {3, 0}, {3.2f, 40}, 10), Vec2(3, 15)) << "upright";
    // The point is 100 away from the line, so no point on it lies at distance 10, and the answer
    // is the zero vector.
    EXPECT_EQ(BezierPath::calculatePointOnCurve({0, 100}, {0, 0}, {100, 0}, 10), Vec2(0, 0)) << "out of reach";
    EXPECT_FLOAT_EQ(BezierPath::getLength({{0, 0}, {3, 4}, {3, 0}}), 9);
    // Adds the squares of the segments, 25 + 16, and does not square the whole length, which would
    // be 81.
    EXPECT_FLOAT_EQ(BezierPath::getLengthSquare({{0, 0}, {3, 4}, {3, 0}}), 41);
    EXPECT_FLOAT_EQ(BezierPath::getLength({{1, 1}}), 0);
}

} // namespace
} // namespace trove
