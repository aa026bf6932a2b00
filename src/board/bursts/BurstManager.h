#pragma once

#include "board/bursts/Burst.h"
#include "board/bursts/BurstCollection.h"

#include <memory>
#include <vector>

namespace trove {

class GameController;
class MissionsView;
enum BoardType : int;
enum PowerupType : int;

/// Makes the board view's bursts and collections, runs the collections that have not started, and announces each
/// kind it starts on the game's event bus, once a run. Owns its collections until it is cleared; the layer is the
/// board view.
class BurstManager {
public:
    BurstManager(GameController* controller, Node* layer) : controller(controller), layer(layer) {}
    ~BurstManager() { clear(); }
    BurstManager(const BurstManager&) = delete;
    BurstManager& operator=(const BurstManager&) = delete;

    void add(std::unique_ptr<BurstCollection> collection);
    /// The collection for a removed group of n fields: collect for a kind a goal counts, else poof, particles or
    /// zoom by the size.
    [[nodiscard]] std::unique_ptr<BurstCollection> createBurstCollection(const FieldSprite* sprite, int n) const;
    [[nodiscard]] std::unique_ptr<BurstCollection> createBurstCollectionPowerup(PowerupType type) const;
    [[nodiscard]] std::unique_ptr<BurstCollection> createBurstCollectionPoints(int count) const;
    [[nodiscard]] std::unique_ptr<Burst> createBurst(FieldSprite* sprite, Node* node, BoardType boardType,
                                                     Burst::BurstType type, float value) const;
    [[nodiscard]] std::unique_ptr<Burst> createBurstPowerup(PowerupType type, FieldSprite* sprite, Node* node,
                                                            BoardType boardType, float value) const;
    [[nodiscard]] std::unique_ptr<Burst> createBurstPoints(float x, float y, float scale, int points,
                                                           float value) const;
    /// Runs every collection not yet started and announces their kinds. Collections that have played out are
    /// deleted first.
    void run();
    void clear();
    /// Deletes the collections that are done.
    void clearDone();

    [[nodiscard]] const std::vector<std::unique_ptr<BurstCollection>>& getCollections() const { return collections; }

    std::vector<std::unique_ptr<BurstCollection>> collections;
    GameController* controller;
    float duration = 0;
    Node* layer;
    MissionsView* missionsView = nullptr;

private:
    [[nodiscard]] SkinManager* skins() const;
    /// The first badge of the panel whose goal is of the type and, for a kind of field, counts that kind.
    template <typename View>
    [[nodiscard]] View* findBadge(int missionType, const FieldSprite* sprite) const;
};

} // namespace trove
