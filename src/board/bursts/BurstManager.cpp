/*
 * Chooses which effect a removed field, powerup or score gets, builds it, and plays the waiting
 * collections. A caller picks a collection by kind, fills it with bursts made for that kind and
 * adds it here; `run` then starts what has not started, takes the longest duration and dispatches
 * one event per announced entry. Collections own their bursts, so erasing one also cleans its
 * nodes off the layer.
 */
#include "board/bursts/BurstManager.h"

#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "board/FieldSprite.h"
#include "board/bursts/BurstCollect.h"
#include "board/bursts/BurstEmitter.h"
#include "board/bursts/BurstPoints.h"
#include "board/bursts/BurstPowerupBomb.h"
#include "board/bursts/BurstPowerupHammer.h"
#include "board/bursts/BurstPowerupWand.h"
#include "board/bursts/BurstZoom.h"
#include "board/missions/MissionItemViews.h"
#include "board/missions/MissionsView.h"
#include "model/game/Game.h"
#include "model/mission/MissionRemoveOne.h"
#include "model/progress/PowerupType.h"

#include <algorithm>

namespace trove {

namespace {

/// The kinds that a run announces, in the order it announces them, with their events.
struct Announcement {
    Burst::BurstType type;
    CustomEventType event;
};
// Star and points collections have no entry here: the star's burst dispatches its own event when
// its flight begins. Two kinds share an event, so a run that starts both dispatches it twice.
constexpr Announcement kAnnouncements[] = {
    {Burst::BurstTypeZoom, EventBreakBlocks1},
    {Burst::BurstTypeBreakPoof, EventBreakBlocks1},
    {Burst::BurstTypePoof, EventBreakBlocksPoof},
    {Burst::BurstTypeParticle, EventBreakBlocks2},
    {Burst::BurstTypePowerupHammer, EventPowerupHammerUsed},
    {Burst::BurstTypePowerupWand, EventPowerupWandUsed},
    {Burst::BurstTypePowerupBomb, EventPowerupBombUsed},
    {Burst::BurstTypeCollectBlock, EventBlockCollected},
};

} // namespace

SkinManager* BurstManager::skins() const {
    // Null without a controller, and passed on as such to the bursts.
    return controller ? controller->skinManager.get() : nullptr;
}

void BurstManager::add(std::unique_ptr<BurstCollection> collection) {
    if (collection)
        collections.push_back(std::move(collection));
}

// A field that a goal counts is collected whatever `n` is. Otherwise 1 or 2 gives a poof, 3 to 7
// particles, and anything else, such as 0 or 8, the zoom. A null sprite skips the goal check and
// is judged by `n` alone.
std::unique_ptr<BurstCollection> BurstManager::createBurstCollection(const FieldSprite* sprite, int n) const {
    Burst::BurstType type = Burst::BurstTypeZoom;
    if (sprite && controller && controller->game && controller->game->isInMission(sprite->fieldType))
        type = Burst::BurstTypeCollectBlock;
    else if (n == 1 || n == 2)
        type = Burst::BurstTypePoof;
    else if (n >= 3 && n <= 7)
        type = Burst::BurstTypeParticle;
    return std::make_unique<BurstCollection>(controller, layer, type);
}

std::unique_ptr<BurstCollection> BurstManager::createBurstCollectionPowerup(PowerupType type) const {
    // Stays the zoom for a powerup that is none of the three, though `createBurstPowerup` makes no
    // burst for such a type.
    Burst::BurstType kind = Burst::BurstTypeZoom;
    if (type == PowerupHammer)
        kind = Burst::BurstTypePowerupHammer;
    else if (type == PowerupWand)
        kind = Burst::BurstTypePowerupWand;
    else if (type == PowerupBomb)
        kind = Burst::BurstTypePowerupBomb;
    return std::make_unique<BurstCollection>(controller, layer, kind);
}

std::unique_ptr<BurstCollection> BurstManager::createBurstCollectionPoints(int) const {
    return std::make_unique<BurstCollection>(controller, layer, Burst::BurstTypePoints);
}

// Finds the first badge whose goal has the given type. Remove-one goals must also match the
// sprite's field type, as several of them can stand on the panel for different fields; for other
// types the sprite is not looked at.
template <typename View>
View* BurstManager::findBadge(int missionType, const FieldSprite* sprite) const {
    if (!missionsView)
        return nullptr;
    for (MissionItemView* view : missionsView->getItemViews()) {
        const Mission* goal = view->getMission();
        if (!goal || goal->type != missionType)
            continue;
        if (missionType == MissionRemoveOneType &&
            static_cast<const MissionRemoveOne*>(goal)->fieldType != sprite->fieldType)
            continue;
        // The cast gives null when the view is not of the wanted kind, which callers treat like a
        // missing badge.
        return dynamic_cast<View*>(view);
    }
    return nullptr;
}

// Null means there is nothing to play, and `BurstCollection::add` ignores it, so callers can pass
// the result straight on. `value` is the delay of a zoom or a star and is unused for the other
// kinds.
std::unique_ptr<Burst> BurstManager::createBurst(FieldSprite* sprite, Node*, BoardType boardType, Burst::BurstType type,
                                                 float value) const {
    if (!sprite)
        return nullptr;
    switch (type) {
    case Burst::BurstTypeZoom: {
        auto zoom = std::make_unique<BurstZoom>(sprite, layer, skins());
        zoom->delay = value;
        return zoom;
    }
    // Both kinds build the same puff; the difference lies in the collection's kind, which decides
    // the event that `run` announces.
    case Burst::BurstTypeBreakPoof:
    case Burst::BurstTypePoof:
        return std::make_unique<BurstPoof>(sprite, layer, skins(), boardType);
    case Burst::BurstTypeParticle:
        return std::make_unique<BurstParticle>(sprite, boardType, layer, skins());
    case Burst::BurstTypeCollectBlock:
        // Without a matching badge there is nowhere to fly to, so no burst is made and the sprite
        // is left untouched on its parent.
        if (auto* badge = findBadge<MissionItemRemoveOneView>(MissionRemoveOneType, sprite))
            return std::make_unique<BurstCollectBlock>(sprite, boardType, layer, badge, skins());
        return nullptr;
    case Burst::BurstTypeCollectStar:
        if (auto* badge = findBadge<MissionItemRescueView>(MissionRescueType, sprite)) {
            auto star = std::make_unique<BurstCollectStar>(sprite, boardType, layer, badge, skins(), controller);
            // Must be set before the burst runs, since the star's run adds it to the duration.
            star->delay = value;
            return star;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

std::unique_ptr<Burst> BurstManager::createBurstPowerup(PowerupType type, FieldSprite* sprite, Node* node,
                                                        BoardType boardType, float) const {
    switch (type) {
    case PowerupHammer:
        return sprite ? std::make_unique<BurstPowerupHammer>(sprite, boardType, layer, skins()) : nullptr;
    case PowerupWand:
        return sprite ? std::make_unique<BurstPowerupWand>(layer, sprite, boardType, skins()) : nullptr;
    // The bomb is the one powerup here that plays from a node and needs no field sprite.
    case PowerupBomb:
        return std::make_unique<BurstPowerupBomb>(layer, node, skins(), boardType);
    default:
        return nullptr;
    }
}

std::unique_ptr<Burst> BurstManager::createBurstPoints(float x, float y, float scale, int points, float) const {
    return std::make_unique<BurstPoints>(x, y, scale, layer, points);
}

void BurstManager::run() {
    // What has played out goes, so that a long level keeps no trail of spent effects.
    std::erase_if(collections, [](const auto& collection) { return collection->started && collection->isDone(); });
    // Covers just the collections started by this call: with one still playing and two new ones of
    // 0.4 and 0.7, the result is 0.7. With nothing new it is 0.
    duration = 0;
    // One flag per kind, indexed by the enum's value, so the points kind must stay the highest.
    // Three poof collections in one run set the same flag and give a single event.
    bool started[Burst::BurstTypePoints + 1] = {};
    for (const auto& collection : collections) {
        if (collection->started)
            continue;
        started[collection->burstType] = true;
        collection->run();
        duration = std::max(duration, collection->duration);
    }
    // Events go out after every waiting collection has been run and `duration` is final, in the
    // table's order and not in that of the collections.
    for (const Announcement& announcement : kAnnouncements)
        if (started[announcement.type] && controller)
            controller->dispatchEvent(announcement.event);
}

void BurstManager::clear() {
    // Each collection's destructor cleans its bursts, so effects still playing are cut short and
    // their nodes leave the layer.
    collections.clear();
}

void BurstManager::clearDone() {
    // Unlike the sweep in `run`, this does not ask whether a collection has started, so empty ones
    // go too.
    std::erase_if(collections, [](const auto& collection) { return collection->isDone(); });
}

} // namespace trove
