#pragma once

#include "engine/scene/Sprite.h"

#include <string_view>

namespace trove {

class Action;

/// A picture that drifts across a rectangle of the sky, and may bob up and down as it goes. Each crossing ends
/// with a new one: a new size, side, height, pace and opacity. The first starts anywhere inside the rectangle;
/// every later one starts just outside its left or right edge, fully hidden, and ends just outside the other.
class Cloud : public Sprite {
public:
    /// The cloud, or null when the sheet has no such frame.
    [[nodiscard]] static Cloud* create(Rect area, std::string_view frame, bool drifting, bool floating,
                                       float minDuration, float maxDuration);

    /// Draws the next crossing; `initial` starts it inside the area.
    void generate(bool initial);
    /// A crossing has ended.
    void animationFinishedCallback() { generate(false); }

    [[nodiscard]] bool isMovingRight() const { return movesRight; }
    [[nodiscard]] Rect getArea() const { return area; }

private:
    Cloud(SpriteFrame* frame, Rect area, bool drifting, bool floating, float minDuration, float maxDuration)
        : Sprite(frame), area(area), drifting(drifting), floating(floating), minDuration(minDuration),
          maxDuration(maxDuration) {}

    Rect area;
    bool movesRight = false;
    Action* moveAction = nullptr;
    Action* floatAction = nullptr;
    bool drifting;
    bool floating;
    float minDuration;
    float maxDuration;
};

} // namespace trove
