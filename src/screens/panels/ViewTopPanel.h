#pragma once

#include "engine/scene/Node.h"

namespace trove {

class GameController;
class Sprite;

/// The strip across the top of the choice screens and the game screen: a panel picture stretched over the visible
/// width. It reports its size in whole units, by which the screens lay out what lies under it. Anchored at (0, 0).
class ViewTopPanel : public Node {
public:
    ViewTopPanel(GameController* controller, bool playMode) : controller(controller), playMode(playMode) {}

    [[nodiscard]] virtual bool init();
    virtual void setEnabled(bool) {}

    [[nodiscard]] int getPanelWidth() const { return panelWidth; }
    [[nodiscard]] int getPanelHeight() const { return panelHeight; }

protected:
    void initBkgs();

    GameController* controller;
    Sprite* panelBackground = nullptr;
    int panelWidth = 0;
    int panelHeight = 0;
    bool playMode;
};

} // namespace trove
