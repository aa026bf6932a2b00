#pragma once

#include "app/state/ViewState.h"
#include "engine/widgets/Widget.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class ScrollView;
class Sprite;
class ViewTopPanelChooseScreen;

/// The level grid of the current world under a top panel with a title, a back and a next button. Back leads to the
/// choice of world, next plays the player's current level and a tap on an open level plays that one, each through
/// the curtain. The grid is built once, when the screen is set up.
class ViewStateChooseLevel : public ViewState {
public:
    ViewStateChooseLevel() : ViewState(StateChooseLevel) {}

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;

    [[nodiscard]] ScrollView* getLevelsView() const { return levelsView; }
    [[nodiscard]] ViewTopPanelChooseScreen* getTopPanel() const { return topPanel; }

    void onMenuLeft();
    void onMenuRight();
    void levelViewCallback(Widget& button, Widget::TouchEvent event);

private:
    void initBackground();
    /// The grid's buttons carry their own numbers: the screen adds no labels.
    void initLabels() {}
    void loadLevels();

    ScrollView* levelsView = nullptr;
    CustomDrawNode* overlay = nullptr;
    Sprite* background = nullptr;
    ViewTopPanelChooseScreen* topPanel = nullptr;
};

} // namespace trove
