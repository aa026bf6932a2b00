#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace trove {

/// A chain of cubic Bézier curves, kept as control points, that turns into points to draw. Consecutive curves share
/// their end points: points 0 to 3 make the first curve, 3 to 6 the second, and so on; points after the last whole
/// curve wait for the rest of theirs.
class BezierPath {
public:
    static constexpr int kDefaultSegmentsPerCurve = 10;
    /// A walk along a polyline stops once it holds more points than this.
    static constexpr std::size_t kMaxFixedPoints = 1000;

    void setControlPoints(std::vector<Vec2> points) { controlPoints = std::move(points); }
    [[nodiscard]] const std::vector<Vec2>& getControlPoints() const { return controlPoints; }
    void clearControlPoints() { controlPoints.clear(); }
    void addPoint(Vec2 point) { controlPoints.push_back(point); }
    /// The four points of a curve, or the next three and a spare.
    void addControlPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    /// Nothing for an index outside the points.
    void updateControlPoint(int index, Vec2 point);
    void removeControlPoint(int index);
    void setSegmentsPerCurve(int segments) { segmentsPerCurve = segments; }
    [[nodiscard]] int getCurveCount() const;

    /// Each whole curve sampled at `segmentsPerCurve` even steps of its parameter, from the first curve's start;
    /// coordinates cut to whole numbers. Nothing for fewer than four points.
    [[nodiscard]] std::vector<Vec2> getDrawingPoints() const;
    /// Samples each curve at `segments` even steps, keeping only those that lie `distance` ± `tolerance` from the
    /// point kept before.
    [[nodiscard]] std::vector<Vec2> getDrawingPointsDistance(float distance, int segments, float tolerance) const;
    /// Walks along the polyline and drops a point every `step`, distances compared as whole numbers. A step below 1
    /// never passes a vertex.
    [[nodiscard]] static std::vector<Vec2> getDrawingPointsFixed(const std::vector<Vec2>& points, float step);

    /// A point of the curve with that index, at parameter t; a curve without its four points gives (0, 0).
    [[nodiscard]] Vec2 calculateBezierPoint(int curve, float t) const;
    [[nodiscard]] static Vec2 calculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    /// The point at `distance` from p0 on the line through p1 and p2, ahead in the direction from p1 to p2; (0, 0)
    /// when the line passes further away.
    [[nodiscard]] static Vec2 calculatePointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, float distance);

    [[nodiscard]] static float calcDistanceSquare(Vec2 a, Vec2 b);
    [[nodiscard]] static float calcDistance(Vec2 a, Vec2 b);
    /// Along the polyline: the sum of its pieces' lengths, or of their squares.
    [[nodiscard]] static float getLength(const std::vector<Vec2>& points);
    [[nodiscard]] static float getLengthSquare(const std::vector<Vec2>& points);

private:
    std::vector<Vec2> controlPoints;
    int segmentsPerCurve = kDefaultSegmentsPerCurve;
};

} // namespace trove
