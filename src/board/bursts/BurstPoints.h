#pragma once

#include "board/bursts/Burst.h"
#include "ui/PanelPoints.h"

namespace trove {

/// The points of a move float up from the removed group, turning a little, and fade.
class BurstPoints : public Burst {
public:
    static constexpr Rgb kColor{79, 44, 23};

    BurstPoints(float x, float y, float scale, Node* layer, int points);
    ~BurstPoints() override { BurstPoints::clean(); }
    void clean() override;

    [[nodiscard]] PanelPoints* getCounter() const { return counter.get(); }

protected:
    void onRun() override;

private:
    Ptr<PanelPoints> counter;
    float scale;
};

} // namespace trove
