#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace trove {

enum BoardType : int;

/// The bomb shakes the tapped field and its neighbours over a glow of sparks, then blows them outward, shakes the
/// whole board and bursts in a red-yellow flash. The first field handed over is the centre of the explosion.
class BurstPowerupBomb : public Burst {
public:
    static constexpr float kShake = 1.25f;

    BurstPowerupBomb(Node* layer, Node* boardNode, SkinManager* skinManager, BoardType boardType);
    ~BurstPowerupBomb() override { BurstPowerupBomb::clean(); }
    /// Takes a field over; null is ignored.
    void addField(FieldSprite* sprite);
    void clean() override;

    [[nodiscard]] const std::vector<Ptr<FieldSprite>>& getBombedFields() const { return bombedFields; }

protected:
    void onRun() override;

private:
    void explode();

    Node* boardNode;
    BoardType boardType;
    Ptr<ParticleSystem> bombParticles;
    Ptr<FieldSprite> centreField;
    std::vector<Ptr<FieldSprite>> bombedFields;
    std::vector<Ptr<ParticleSystem>> fieldParticles;
};

} // namespace trove
