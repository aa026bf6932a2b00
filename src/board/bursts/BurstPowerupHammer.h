#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"
#include "engine/particles/ParticleSystem.h"

namespace trove {

enum BoardType : int;

/// The hammer shakes the tapped field over a cloud of dust, then smashes it into pieces of its own picture.
class BurstPowerupHammer : public Burst {
public:
    static constexpr float kShake = 0.8f;

    BurstPowerupHammer(FieldSprite* sprite, BoardType boardType, Node* layer, SkinManager* skinManager);
    ~BurstPowerupHammer() override { BurstPowerupHammer::clean(); }
    void clean() override;

protected:
    void onRun() override;

private:
    void onShaken();

    Ptr<FieldSprite> sprite;
    BoardType boardType;
    Ptr<ParticleSystem> particles;
    Ptr<ParticleSystem> breakParticles;
};

} // namespace trove
