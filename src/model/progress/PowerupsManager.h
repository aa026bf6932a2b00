#pragma once

#include "model/progress/Powerup.h"
#include "model/progress/PowerupType.h"

#include <memory>
#include <vector>

namespace trove {

/// The game's powerups, in the order they were added: the hammer, the wand and the bomb.
class PowerupsManager {
public:
    PowerupsManager() = default;
    virtual ~PowerupsManager() = default;
    PowerupsManager(const PowerupsManager&) = delete;
    PowerupsManager& operator=(const PowerupsManager&) = delete;

    /// The hammer, the wand and the bomb, with the charge each earns a use at and the uses of a first start.
    void addDefaultPowerups(int playerId);
    void addPowerup(std::unique_ptr<Powerup> powerup);

    /// The first of that type, or null.
    [[nodiscard]] Powerup* getPowerup(PowerupType type) const;
    /// The first armed one, or null.
    [[nodiscard]] Powerup* getActivePowerup() const;

    void undoCharge();
    void clearHistory();
    void load();
    void save() const;
    void removeAll();

    std::vector<std::unique_ptr<Powerup>> powerups;
};

} // namespace trove
