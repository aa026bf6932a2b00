#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"

namespace trove {

/// A big group's field grows, then shrinks, fades and spins away.
class BurstZoom : public Burst {
public:
    BurstZoom(FieldSprite* sprite, Node* layer, SkinManager* skinManager);
    ~BurstZoom() override { BurstZoom::clean(); }
    void clean() override;

    float delay = 0;

protected:
    void onRun() override;

private:
    Ptr<FieldSprite> sprite;
};

} // namespace trove
