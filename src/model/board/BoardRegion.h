#pragma once

namespace trove {

/// A rectangle of the grid whose fields move by one gravity: columns x0 to x1 - 1, rows y0 to y1 - 1.
class BoardRegion {
public:
    /// The direction the region's fields move in.
    enum Gravity : int {
        GravityUp = 0,
        GravityDown = 1,
        GravityLeft = 2,
        GravityRight = 3,
    };

    BoardRegion(float x0, float x1, float y0, float y1, Gravity gravity)
        : x0(x0), x1(x1), y0(y0), y1(y1), gravity(gravity) {}
    virtual ~BoardRegion() = default;

    float x0;
    float x1;
    float y0;
    float y1;
    Gravity gravity;
};

} // namespace trove
