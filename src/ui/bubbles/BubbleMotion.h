#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace trove {

/// The two endless animations of a floating bubble: its reflection rocks to and fro, and the bubble drifts out and
/// back, each cycle with new random bounds below the ones given. Starting either again replaces its running cycle.
/// The cycles run until their nodes leave the scene.
class BubbleMotion {
public:
    /// The reflection becomes a child of the owner at that point, and starts rocking by up to `angle` degrees in up
    /// to `duration` seconds each way.
    void addReflection(Node& owner, Sprite* sprite, Vec2 at, float duration, float angle);
    /// The node drifts by up to (x, y) in up to `duration` seconds each way.
    void setMovement(Node& node, float duration, float x, float y);

    void scheduleReflectionAnimation();
    void scheduleMovementAnimation();

    [[nodiscard]] Sprite* getReflection() const { return reflection; }
    [[nodiscard]] Action* getReflectionAction() const { return reflectionAction.get(); }
    [[nodiscard]] Action* getMovementAction() const { return movementAction.get(); }

private:
    /// Replaces the running cycle with one there and back again, after which the next begins.
    static void runCycle(Node& node, Ptr<Action>& running, TimedAction* there, std::function<void()> next);

    Ptr<Action> reflectionAction;
    Sprite* reflection = nullptr; // a child of the owner
    float reflectionDuration = 0;
    float reflectionAngle = 0;
    Ptr<Action> movementAction;
    Node* mover = nullptr; // the owner itself
    float movementDuration = 0;
    float movementX = 0;
    float movementY = 0;
};

} // namespace trove
