#pragma once

#include "engine/actions/Action.h"

namespace trove {

/// Shakes a node in place: every frame of its duration the node jumps to a random point within the strengths around
/// where it stood when the action started, and at the end, or when it is stopped, it is put back there. Other moves of
/// the node meanwhile are overwritten.
class ShakeAction : public TimedAction {
public:
    ShakeAction(float duration, float strengthX, float strengthY);
    ShakeAction(float duration, float strength) : ShakeAction(duration, strength, strength) {}

    void start(Node* node) override;
    void update(float progress) override;
    /// Puts the node back where it stood at the start: at the end, or when the shake is stopped before it.
    void stop() override;

private:
    float startX = 0;
    float startY = 0;
    float strengthX;
    float strengthY;
};

} // namespace trove
