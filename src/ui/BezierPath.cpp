/*
 * Stores control points and samples the cubic curves they form, either by even parameter steps or
 * by distance. Curve `n` starts at point `3 * n`, and the samplers run over `getCurveCount`
 * curves, so incomplete ones are skipped. `getDrawingPointsFixed` is independent of the stored
 * points: it takes a finished polyline, such as the result of `getDrawingPoints`, and spaces
 * points along it with `calculatePointOnCurve`.
 */
#include "ui/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// Cuts towards zero, not down: 3.9 becomes 3 and -3.9 becomes -3.
Vec2 whole(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

// Two calls on an empty path give 8 points but 2 curves: the second starts at the first call's `d`
// and ends at the second call's `c`, leaving its `d` spare.
void BezierPath::addControlPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    controlPoints.insert(controlPoints.end(), {a, b, c, d});
}

void BezierPath::updateControlPoint(int index, Vec2 point) {
    if (index >= 0 && static_cast<std::size_t>(index) < controlPoints.size())
        controlPoints[static_cast<std::size_t>(index)] = point;
}

// Later points move down by one, so the curves after the index are regrouped.
void BezierPath::removeControlPoint(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < controlPoints.size())
        controlPoints.erase(controlPoints.begin() + index);
}

int BezierPath::getCurveCount() const {
    // 4 to 6 points give 1 curve, 7 give 2. The test for fewer than 4 also keeps the unsigned
    // `size() - 1` from wrapping on an empty path.
    return controlPoints.size() < 4 ? 0 : static_cast<int>((controlPoints.size() - 1) / 3);
}

// The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. `t` is not clamped, so values
// outside 0 to 1 extend the curve.
Vec2 BezierPath::calculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec2 BezierPath::calculateBezierPoint(int curve, float t) const {
    if (curve < 0 || curve >= getCurveCount())
        return {0, 0};
    const auto first = controlPoints.begin() + 3 * curve;
    return calculateBezierPoint(t, first[0], first[1], first[2], first[3]);
}

std::vector<Vec2> BezierPath::getDrawingPoints() const {
    std::vector<Vec2> points;
    for (int curve = 0; curve < getCurveCount(); ++curve) {
        // Only the first curve adds its start, since later ones begin at the point just added. Two
        // curves of 10 segments give 21 points.
        if (curve == 0)
            points.push_back(whole(calculateBezierPoint(0, 0)));
        for (int j = 1; j <= segmentsPerCurve; ++j)
            points.push_back(whole(calculateBezierPoint(curve, float(j) / float(segmentsPerCurve))));
    }
    return points;
}

std::vector<Vec2> BezierPath::getDrawingPointsDistance(float distance, int segments, float tolerance) const {
    std::vector<Vec2> points;
    for (int curve = 0; curve < getCurveCount(); ++curve) {
        if (curve == 0)
            points.push_back(calculateBezierPoint(0, 0));
        for (int j = 1; j <= segments; ++j) {
            const Vec2 point = calculateBezierPoint(curve, float(j) / float(segments));
            // Measured straight from the last point kept, not along the curve. Samples must be
            // fine enough to land in the band: with distance 10 and tolerance 1, samples at 8 and
            // 12 are both dropped.
            const float away = calcDistance(points.back(), point);
            if (away >= distance - tolerance && away <= distance + tolerance)
                points.push_back(point);
        }
    }
    return points;
}

Vec2 BezierPath::calculatePointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, float distance) {
    const float x0 = std::trunc(p0.x);
    const float x1 = std::trunc(p1.x);
    const float x2 = std::trunc(p2.x);
    if (x0 == x1 && x1 == x2)
        return {x0, std::trunc(p0.y) + (p2.y > p1.y ? distance : -distance)};
    if (x1 == x2)
        return {x1, std::trunc(std::min(p1.y, p2.y) + distance)};

    // The line y = m x + k through p1 and p2, cut with the circle of that radius around p0.
    const float m = (p1.y - p2.y) / (p1.x - p2.x);
    const float k = (p1.x * p2.y - p2.x * p1.y) / (p1.x - p2.x);
    const float a = 1 + m * m;
    const float b = 2 * m * k - 2 * p0.x - 2 * m * p0.y;
    const float c = p0.x * p0.x + p0.y * p0.y + k * k - distance * distance - 2 * k * p0.y;
    const float d = b * b - 4 * a * c;
    if (d < 0)
        return {0, 0};
    // Of the two crossings, the one further along from p1 to p2 is taken. With p0 and p1 at (0,
    // 0), p2 at (10, 0) and distance 3, d is 36 and x is 3.
    float x = -b / (2 * a);
    if (d > 0)
        x = p2.x < p1.x ? (-b - std::sqrt(d)) / (2 * a) : (-b + std::sqrt(d)) / (2 * a);
    return {x, m * x + k};
}

std::vector<Vec2> BezierPath::getDrawingPointsFixed(const std::vector<Vec2>& points, float step) {
    std::vector<Vec2> result;
    if (points.empty())
        return result;
    Vec2 current = points.front();
    result.push_back(current);
    const float stride = std::trunc(step);
    std::size_t i = 1;
    // `i` stays put while points are dropped on a long piece. From (0, 0) to (10, 0) with step 3
    // this gives x = 0, 3, 6 and 9; the end is not added.
    while (i < points.size()) {
        const float away = std::trunc(calcDistance(current, points[i]));
        if (away > stride) {
            current = calculatePointOnCurve(current, points[i - 1], points[i], step);
            result.push_back(current);
            // Tested only in the branch that does not advance `i`, the one that could otherwise
            // repeat without end.
            if (result.size() > kMaxFixedPoints)
                break;
        } else if (away == stride) {
            current = points[i];
            result.push_back(current);
            ++i;
        } else {
            ++i;
        }
    }
    return result;
}

float BezierPath::calcDistanceSquare(Vec2 a, Vec2 b) {
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

float BezierPath::calcDistance(Vec2 a, Vec2 b) {
    return std::sqrt(calcDistanceSquare(a, b));
}

float BezierPath::getLength(const std::vector<Vec2>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += calcDistance(points[i - 1], points[i]);
    return length;
}

// For (0, 0), (3, 4), (3, 10) this gives 25 + 36 = 61, while `getLength` gives 11; it is not the
// square of the length.
float BezierPath::getLengthSquare(const std::vector<Vec2>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += calcDistanceSquare(points[i - 1], points[i]);
    return length;
}

} // namespace trove
