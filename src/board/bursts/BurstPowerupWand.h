#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"
#include "engine/particles/ParticleSystem.h"

namespace trove {

enum BoardType : int;

/// The wand shakes a field of the tapped kind, then lets it shrink away in a swirl of sparks.
class BurstPowerupWand : public Burst {
public:
    BurstPowerupWand(Node* layer, FieldSprite* sprite, BoardType boardType, SkinManager* skinManager);
    ~BurstPowerupWand() override { BurstPowerupWand::clean(); }
    void clean() override;

protected:
    void onRun() override;

private:
    void onShaken();
    void onFinished();

    Ptr<FieldSprite> sprite;
    BoardType boardType;
    Ptr<ParticleSystem> particles;
};

} // namespace trove
