#pragma once

#include "screens/extras/backgrounds/ViewBackground.h"

#include <string_view>

namespace trove {

class Skeleton;

/// The fourth location's backdrop, a polar sea: a sky, a gradient of water, clouds, and ice floes that bob on the
/// water with penguins on them, two standing and one pacing to and fro across its floe at 20 units a second.
class ViewBackgroundLocation4 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation4() : ViewBackgroundLocation(4) {}

    void initBackground() override;
    void initClouds();
    /// A penguin playing the named animation in a loop at the speed, placed, scaled and, when asked, mirrored
    /// (as drawn it faces right).
    Skeleton* addAnimal(Vec2 position, float scale, bool mirrored, std::string_view animation, float speed);
    void update(float seconds) override;

    Skeleton* animalStanding1 = nullptr;
    Skeleton* animalStanding2 = nullptr;
    Skeleton* animalWalking = nullptr;
    /// The walker has turned at its left limit and walks right.
    bool walkingBack = false;
    float walkMinX = 0;
    float walkY = 0;
    float walkMaxX = 0;
    float walkBaseY = 0;
    Vec2 walkVelocity{0, 0};

private:
    struct Bob {
        float time;
        float rise;
    };
    /// A floe at the place that bobs forever by a rise and a time drawn from the ranges; answers them, so that a
    /// penguin can bob along.
    Sprite* addFloe(std::string_view name, Vec2 position, Bob& bob, Vec2 times, Vec2 rises);
    static void bobForever(Node* node, Bob bob);
    /// A standing penguin on a floe, a little left of its middle.
    Skeleton* standOn(const Sprite* floe, Bob bob, float scale, bool mirrored, float speed);
};

} // namespace trove
