#pragma once

#include "board/FieldSprite.h"
#include "board/bursts/Burst.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace trove {

class GameController;
class MissionItemRemoveOneView;
class MissionItemRescueView;
class MissionItemView;
enum BoardType : int;

/// A field that flies to its goal's badge on the mission panel and is counted there on arrival. The two kinds share
/// the flight: a swing aside and back, then straight to the badge's picture, growing to its size and spinning.
class BurstCollect : public Burst {
protected:
    using Burst::Burst;

    /// Where the badge's picture stands in the layer's space.
    [[nodiscard]] Vec2 targetOf(const MissionItemView& view) const;
    /// Sends the node on its flight of `time` seconds, the swing taking `swing` of it; `arrived` runs at the end.
    void fly(Node& node, const MissionItemView& view, float time, float swing, std::function<void()> arrived);
    /// The flight's time for a distance, at least `least`.
    [[nodiscard]] static float flightTime(float distance, float least);
};

/// A removed field of a kind that a goal counts flies to that goal's badge.
class BurstCollectBlock : public BurstCollect {
public:
    BurstCollectBlock(FieldSprite* sprite, BoardType boardType, Node* layer, MissionItemRemoveOneView* missionView,
                      SkinManager* skinManager);
    ~BurstCollectBlock() override { BurstCollectBlock::clean(); }
    void clean() override;

protected:
    void onRun() override;

private:
    Ptr<FieldSprite> sprite;
    MissionItemRemoveOneView* missionView;
    BoardType boardType;
};

/// A rescued star waits its delay, then flies to the rescue goal's badge.
class BurstCollectStar : public BurstCollect {
public:
    BurstCollectStar(FieldSprite* sprite, BoardType boardType, Node* layer, MissionItemRescueView* missionView,
                     SkinManager* skinManager, GameController* controller);
    ~BurstCollectStar() override { BurstCollectStar::clean(); }
    void clean() override;

    float delay = 0;
    float flightTime = 0;

protected:
    void onRun() override;

private:
    void onFlight();

    Ptr<FieldSprite> sprite;
    MissionItemRescueView* missionView;
    BoardType boardType;
    Ptr<Sprite> star;
    GameController* controller;
};

} // namespace trove
