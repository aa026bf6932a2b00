#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"
#include "board/bursts/BurstLooks.h"
#include "engine/particles/ParticleSystem.h"

namespace trove {

/// A field that vanishes at once into a short spray of particles; the spray's emission waits for the run. The two
/// kinds differ only in their look.
class BurstEmitter : public Burst {
public:
    static constexpr float kDuration = 0.7f;

    BurstEmitter(BurstType type, const BurstLook& look, float scale, FieldSprite* sprite, BoardType boardType,
                 Node* layer, SkinManager* skinManager);
    ~BurstEmitter() override { BurstEmitter::clean(); }
    void clean() override;

protected:
    void onRun() override;

private:
    Ptr<ParticleSystem> particles;
};

/// The field bursts into twenty small copies of its own picture.
class BurstParticle : public BurstEmitter {
public:
    BurstParticle(FieldSprite* sprite, BoardType boardType, Node* layer, SkinManager* skinManager)
        : BurstEmitter(BurstTypeParticle, kFieldBreakLook, 1, sprite, boardType, layer, skinManager) {}
};

/// A white puff in place of the field.
class BurstPoof : public BurstEmitter {
public:
    BurstPoof(FieldSprite* sprite, Node* layer, SkinManager* skinManager, BoardType boardType)
        : BurstEmitter(BurstTypePoof, kPoofLook, 0.5f, sprite, boardType, layer, skinManager) {}
};

} // namespace trove
