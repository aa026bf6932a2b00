#pragma once

#include "model/board/BoardField.h"
#include "model/board/BoardTypes.h"

#include <vector>

namespace trove {

/// One grid cell of a path.
struct PathPoint {
    int x;
    int y;
};

inline bool operator==(const PathPoint& a, const PathPoint& b) {
    return a.x == b.x && a.y == b.y;
}

/// The trajectory of one field within one step of an action. One point: the field was taken out of that cell (or, in
/// a refill step, created there). Two or more: it moved from the first point to the last through those between.
/// Every path has at least one point.
class Path {
public:
    Path(BoardField* field, FieldType type) : type(type), field(field) {}
    virtual ~Path() = default;

    void addPoint(int x, int y) { points.push_back({x, y}); }
    void clear() { points.clear(); }

    /// The field's kind; undo recreates a removed field of this kind.
    FieldType type;
    /// The field the path is about. It keeps a removed field alive; undo points it at the field it makes anew.
    FieldRef field;
    /// Copied from the field for removed, rescued and refilled fields; undo gives it to the field it makes.
    float rotation = 0;
    std::vector<PathPoint> points;
};

} // namespace trove
