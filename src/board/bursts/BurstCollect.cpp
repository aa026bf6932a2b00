/*
 * Flies a field's picture to a goal's badge and tells the badge on arrival. Both kinds measure the
 * distance in the layer's space, turn it into a flight time and hand over to the shared flight,
 * whose closing callback updates the badge and marks the burst done. The block flies its own
 * sprite at once, while the star waits out its delay on the board and then sends a fresh sprite in
 * its place.
 */
#include "board/bursts/BurstCollect.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "app/state/CustomEventType.h"
#include "board/FieldSprite.h"
#include "board/missions/MissionItemViews.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "model/Misc.h"
#include "model/board/BoardTypes.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace trove {

namespace {

// The screen's content scale factor, and the speed that sets the flight's pace.
constexpr float kContentScale = 1;
constexpr float kPace = 400;

} // namespace

// The icon's position is read in the view's own space, then taken through world space into the
// layer's; without an icon the view's origin is the target.
Vec2 BurstCollect::targetOf(const MissionItemView& view) const {
    const Sprite* icon = view.getMissionIcon();
    const Vec2 local = icon ? icon->getPosition() : Vec2{0, 0};
    return layer->convertToNodeSpace(view.convertToWorldSpace(local));
}

float BurstCollect::flightTime(float distance, float least) {
    // A distance of 400 takes 0.6 s; with a least time of 0.4, anything nearer than about 267
    // still takes 0.4 s.
    return std::max(0.6f * distance / (kPace * kContentScale), least);
}

void BurstCollect::fly(Node& node, const MissionItemView& view, float time, float swing,
                       std::function<void()> arrived) {
    const Vec2 target = targetOf(view);
    const Vec2 from = node.getPosition();
    const float side = Misc::getNextFloatSign();
    const Sprite* icon = view.getMissionIcon();
    const float iconWidth = icon ? icon->getContentSize().width * icon->getScaleX() : 0;
    const float ownWidth = node.getContentSize().width;
    // Scale at which the node is as wide as the icon is drawn: an icon 60 wide and a node 120 wide
    // give 0.5. The check avoids dividing by a zero width.
    const float grown = ownWidth > 0 ? iconWidth / ownWidth : 1;
    const float turn = Misc::getNextFloat(360, 720);
    // With a time of 0.5 and a swing of 0.2, the move and the scale both change legs at 0.1 s and
    // end with the turn at 0.5 s. For a target 200 across and 500 up, the first leg moves 60
    // sideways and 100 down; the second uses an absolute move, so it ends on the target whatever
    // the swing did.
    node.runAction(sequence(
        spawn(
            sequence(easeSineIn(moveBy(swing * time, {side * 0.3f * (target.x - from.x), -0.2f * (target.y - from.y)})),
                     easeSineIn(moveTo((1 - swing) * time, target))),
            sequence(scaleTo(swing * time, 1.2f * node.getScaleX()), scaleTo((1 - swing) * time, grown)),
            rotateBy(time, turn)),
        hide(), call(std::move(arrived))));
}

BurstCollectBlock::BurstCollectBlock(FieldSprite* fieldSprite, BoardType boardType, Node* layer,
                                     MissionItemRemoveOneView* missionView, SkinManager* skinManager)
    : BurstCollect(BurstTypeCollectBlock, layer, skinManager), sprite(fieldSprite), missionView(missionView),
      boardType(boardType) {
    // Done at construction, so that the sprite's own position is already in layer space when the
    // run measures and flies it.
    takeOver(*sprite);
}

void BurstCollectBlock::onRun() {
    duration = flightTime(glm::distance(sprite->getPosition(), targetOf(*missionView)), 0.4f);
    // The callback captures the burst; destroying the burst drops the sprite and its actions, so
    // the callback cannot outlive it. The badge is not owned and must last until arrival.
    fly(*sprite, *missionView, duration, 0.2f, [this] {
        missionView->collect();
        done = true;
    });
}

void BurstCollectBlock::clean() {
    drop(sprite);
}

BurstCollectStar::BurstCollectStar(FieldSprite* fieldSprite, BoardType boardType, Node* layer,
                                   MissionItemRescueView* missionView, SkinManager* skinManager,
                                   GameController* controller)
    : BurstCollect(BurstTypeCollectStar, layer, skinManager), sprite(fieldSprite), missionView(missionView),
      boardType(boardType), controller(controller) {}

// The star is made hidden, with the field's scale, and the field stays visible through the delay.
// `delay` must be set before this, as it enters the total: a delay of 0.2 and a distance of 200
// give 0.2 + 0.5 = 0.7.
void BurstCollectStar::onRun() {
    const Vec2 p = positionInLayer(*sprite);
    star = create<Sprite>(skinManager->getSkinField(FieldTypeStar, boardType));
    star->setScale(sprite->getScaleX(), sprite->getScaleY());
    star->setVisible(false);
    star->setPosition(p);
    layer->addChild(star, 10);
    flightTime = BurstCollect::flightTime(glm::distance(p, targetOf(*missionView)), 0.5f);
    duration = delay + flightTime;
    sprite->runAction(sequence(trove::delay(delay), call([this] { onFlight(); })));
}

void BurstCollectStar::onFlight() {
    star->setVisible(true);
    // Read again because the field may have moved during the delay, and before the drop, which
    // empties the pointer. The flight time keeps its earlier value, so the reported duration still
    // holds.
    star->setPosition(positionInLayer(*sprite));
    drop(sprite);
    fly(*star, *missionView, flightTime, 0.3f, [this] {
        missionView->rescue();
        done = true;
    });
    controller->dispatchEvent(EventStarCollected);
}

void BurstCollectStar::clean() {
    // Before the flight both pointers are set, after it only the star's; dropping an empty one
    // does nothing.
    drop(star);
    drop(sprite);
}

} // namespace trove
