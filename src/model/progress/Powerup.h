#pragma once

#include "model/progress/PowerupType.h"

#include <deque>

namespace trove {

/// One powerup: the uses the player has, the charge that ordinary moves build toward the next use, whether it is
/// armed for the next tap, and the charges of this level's moves so that undo can take them back. The count and the
/// whole-number charge are kept in the progress store.
class Powerup {
public:
    Powerup(int playerId, PowerupType type, float chargeStep, float chargeThreshold, int startCount);
    virtual ~Powerup() = default;

    /// Adds a charge; every full threshold of it becomes a use and sets `achieved`.
    void chargeValue(float charge);

    /// Takes back the newest charge, and the use it earned if that is still there.
    void undoCharge();
    void clearHistory();

    /// Spends a use of an armed powerup. It stays armed; the caller disarms it.
    [[nodiscard]] bool use();
    /// Arms the powerup, when it isn't armed yet and has a use.
    [[nodiscard]] bool activate();
    /// Disarms it, answering whether it was armed.
    bool deactivate();

    void load();
    void save() const;

    /// The charges added since the last clear, oldest first.
    std::deque<float> chargeHistory;
    const PowerupType type;
    const int playerId;
    int available = 0;
    const int startCount;
    float chargeLevel = 0;
    const float chargeThreshold;
    const float chargeStep;
    bool active = false;
    /// A charge earned a use that the game has not reported yet.
    bool achieved = false;
};

} // namespace trove
