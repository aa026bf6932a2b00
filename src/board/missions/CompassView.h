#pragma once

#include "engine/scene/Node.h"

namespace trove {

class GameController;
class Sprite;
enum GravityType : int;

/// A small dial that shows a level's gravity preset with its arrows: red where the fields fall, white the other way.
class CompassView : public Node {
public:
    CompassView(GameController* controller, GravityType gravityType);

    /// Does nothing: the dial keeps its preset's angle.
    void randomize() {}

    [[nodiscard]] float getAngle() const { return angle; }
    [[nodiscard]] Node* getArrows() const { return arrowsNode; }

private:
    GameController* controller;
    GravityType gravityType;
    Sprite* compassBase = nullptr;
    Node* arrowsNode = nullptr;
    float angle = 0;
};

} // namespace trove
