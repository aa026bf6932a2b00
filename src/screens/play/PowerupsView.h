#pragma once

#include "engine/scene/Node.h"
#include "model/game/GameListener.h"
#include "model/progress/PowerupType.h"

namespace trove {

class GameController;
class Menu;
class MenuItem;
class PowerupView;

/// The powerup bar under the game screen's top panel: hammer, bomb and wand, left to right, centred on the bomb.
/// A tap arms or disarms a powerup in the game; the bar follows the game's powerup news while it is in the scene.
class PowerupsView : public Node, public GameListener {
public:
    explicit PowerupsView(GameController* controller) : controller(controller) {}
    ~PowerupsView() override;

    /// The bar, built; nothing when the game has no powerups.
    [[nodiscard]] static PowerupsView* create(GameController* controller);
    [[nodiscard]] bool init();

    void setEnabled(bool enabled);
    /// Whether any powerup is armed.
    [[nodiscard]] bool isActive() const;
    /// Disarms every powerup, when one is armed.
    void deactivateAll();
    void powerupCallback(MenuItem& sender);

    /// The button of a powerup type, or nothing.
    [[nodiscard]] PowerupView* getPowerup(PowerupType type) const;
    /// Whether the point lies in the box of one of the buttons, each box taken from the origin.
    [[nodiscard]] bool containsPoint(Vec2 point) const;
    [[nodiscard]] Menu* getMenu() const { return menu; }

    void onEnter() override;
    void onExit() override;

    void onPowerupActivated(Powerup* powerup) override;
    void onPowerupDeactivated(Powerup* powerup) override;
    void onPowerupUsed(Powerup* powerup) override { refreshView(powerup); }
    void onPowerupCharged(Powerup* powerup) override { refreshView(powerup); }
    void onPowerupAchieved(Powerup* powerup) override { refreshView(powerup); }
    void onActionUndoStart() override;

private:
    [[nodiscard]] PowerupView* viewOf(const Powerup* powerup) const;
    void refreshView(const Powerup* powerup);
    void leaveGame();

    GameController* controller;
    Menu* menu = nullptr;
    PowerupView* hammerView = nullptr;
    PowerupView* bombView = nullptr;
    PowerupView* wandView = nullptr;
    bool listening = false;
};

} // namespace trove
