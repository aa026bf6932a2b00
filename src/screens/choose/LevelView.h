#pragma once

#include "engine/widgets/Widget.h"
#include "model/progress/GameStars.h"
#include "ui/buttons/CustomButton.h"

namespace trove {

class GameController;
class ParticleSystem;

/// One level of the current world on a level grid: its number in digit pictures, its stars in the picture, and
/// whether it is locked. The player's current level glows and sparkles. Its look is fixed when it is made; the
/// screens make new buttons to show new progress. A locked level takes no touches.
class LevelView : public CustomButton {
public:
    LevelView(GameController* controller, int number, GameStars stars, bool current, bool unlocked, bool bonus);

    /// The button, or nothing when its picture is missing.
    [[nodiscard]] static LevelView* create(GameController* controller, int number, GameStars stars, bool current,
                                           bool unlocked, bool bonus, TouchCallback callback);
    [[nodiscard]] bool init(TouchCallback callback);

    [[nodiscard]] int getNumber() const { return number; }
    [[nodiscard]] bool isCurrent() const { return current; }
    [[nodiscard]] bool isUnlocked() const { return unlocked; }
    [[nodiscard]] ParticleSystem* getParticles() const { return particles; }
    /// The digit sprites, in the order hundreds, tens, units.
    [[nodiscard]] const std::vector<Node*>& getDigits() const { return digits; }

private:
    [[nodiscard]] std::string getSkinNormal() const;
    void addNumber(int value, float x, float y);
    void addLockedSpecials();
    void addUnlockedSpecials();
    void addCurrentSpecials();
    /// A bonus level's button carries nothing more.
    void addBonusInfo() {}
    [[nodiscard]] Vec2 centre() const;

    GameController* controller;
    int number;
    GameStars stars;
    bool current;
    bool unlocked;
    bool bonus;
    ParticleSystem* particles = nullptr;
    std::vector<Node*> digits;
};

} // namespace trove
