#pragma once

#include "screens/panels/ViewTopPanel.h"

#include <string>

namespace trove {

class PanelPoints;

/// The top panel of the game screen: the play picture with the score plate and its six-digit counter. The counter
/// rolls towards the player's points of the level, faster the further it has to go, so that a move's points count
/// up instead of jumping; a restart or a next level sets it at once.
class ViewTopPanelPlay : public ViewTopPanel {
public:
    explicit ViewTopPanelPlay(GameController* controller) : ViewTopPanel(controller, true) {}

    /// The panel, initialised; nothing when `init` fails.
    [[nodiscard]] static ViewTopPanelPlay* create(GameController* controller);
    [[nodiscard]] bool init() override;

    /// Takes the player's level points as the counter's target: at once, or counting there.
    void updateData(bool now);
    /// One step of the count.
    void update(float seconds) override;

    /// A row of level digits centred on a point of the panel.
    void setLevelNumber(const std::string& digits, float x, float y);
    /// Six digits, zero-padded; more than six nines is held at 999999.
    [[nodiscard]] static std::string getPointsString(int points);

    [[nodiscard]] int getShownPoints() const { return shownPoints; }
    [[nodiscard]] int getTargetPoints() const { return targetPoints; }
    [[nodiscard]] float getCountSpeed() const { return countSpeed; }
    [[nodiscard]] PanelPoints* getPoints() const { return points; }

private:
    void show(int value);

    Node* levelNumberNode = nullptr;
    PanelPoints* points = nullptr;
    Sprite* scoresBackground = nullptr;
    int targetPoints = -1;
    int shownPoints = 0;
    float shownValue = 0;
    float countSpeed = 1;
};

} // namespace trove
