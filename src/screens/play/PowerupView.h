#pragma once

#include "engine/base/Ref.h"
#include "engine/widgets/MenuItem.h"

#include <string>

namespace trove {

class GameController;
class ParticleSystem;
class Powerup;
class ProgramState;
class Sprite;

/// One button of the powerup bar: the powerup's icon with a badge that counts its uses and a gauge that fills as
/// ordinary moves charge it. It has three looks, which it steps through as a toggle: ready, armed (swaying and
/// pulsing, with a glow and sparks) and empty (faded and disabled). The game model decides; the button mirrors
/// what the game tells the bar.
class PowerupView : public MenuItemToggle {
public:
    enum Look : std::size_t { LookReady = 0, LookArmed = 1, LookEmpty = 2 };
    static constexpr int kTagSway = 111;
    static constexpr int kTagPulse = 112;

    PowerupView(Powerup* powerup, MenuCallback callback, GameController* controller);

    /// The button, loaded; nothing without a powerup.
    [[nodiscard]] static PowerupView* create(Powerup* powerup, MenuCallback callback, GameController* controller);

    /// Count, gauge and look brought up to date with the powerup.
    void refresh();
    void doActivate();
    void doDeactivate();

    void activate() override;
    void select() override;

    [[nodiscard]] Powerup* getPowerup() const { return powerup; }
    [[nodiscard]] int getShownCount() const { return shownCount; }
    [[nodiscard]] float getShownStatus() const { return shownStatus; }
    [[nodiscard]] Node* getDigitsNode() const { return digitsNode; }
    [[nodiscard]] Sprite* getGauge() const { return gauge; }
    [[nodiscard]] Sprite* getGlow() const { return glow; }
    [[nodiscard]] ParticleSystem* getParticles() const { return particles; }
    [[nodiscard]] MenuItem* getAnimatedItem() const { return animatedItem; }

private:
    void load();
    [[nodiscard]] std::string getIconPath() const;
    void initCounter();
    void initStatus();
    void initParticles();
    void refreshCounter();
    void refreshStatus();
    void setNumber(const std::string& text, Vec2 position);
    void post(int event) const;
    /// Ends the sway and pulse of the armed look, leaving the sub-item upright.
    void stopSway();

    Powerup* powerup;
    Sprite* counterBackground = nullptr;
    Sprite* glow = nullptr;
    Node* digitsNode = nullptr;
    Node* statusNode = nullptr;
    Sprite* gauge = nullptr;
    Sprite* gaugeFrame = nullptr;
    Sprite* gaugeGlow = nullptr;
    Ptr<Sprite> gaugeMask;
    Ptr<ProgramState> gaugeState;
    MenuItem* animatedItem = nullptr;
    float shownStatus = -1;
    int shownCount = -1;
    ParticleSystem* particles = nullptr;
    GameController* controller;
};

} // namespace trove
