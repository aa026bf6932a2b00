#pragma once

#include "board/bursts/Burst.h"

#include <memory>
#include <vector>

namespace trove {

class GameController;

/// The bursts of one kind that start together. Owns them.
class BurstCollection {
public:
    BurstCollection(GameController* controller, Node* layer, Burst::BurstType type)
        : controller(controller), burstType(type), layer(layer) {}
    ~BurstCollection() { clear(); }
    BurstCollection(const BurstCollection&) = delete;
    BurstCollection& operator=(const BurstCollection&) = delete;

    /// Takes the burst over; null is ignored.
    void add(std::unique_ptr<Burst> burst);
    /// Runs the bursts not yet run; the collection has started once one of them lasts.
    void run();
    [[nodiscard]] bool isDone() const;
    /// Cleans and deletes every burst.
    void clear();

    std::vector<std::unique_ptr<Burst>> bursts;
    GameController* controller;
    Burst::BurstType burstType;
    float duration = 0;
    bool started = false;
    Node* layer;
};

} // namespace trove
