/*
 * Puts the level screen together and turns its input into controller calls. Setup adds the
 * background, the top panel, the grid and the overlay in that order. After that the arrows, the
 * back button and taps on levels each dispatch a click and ask the controller to load another
 * screen.
 */
#include "screens/choose/ViewStateChooseLevel.h"

#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "screens/ScreenStyle.h"
#include "screens/VisibleArea.h"
#include "screens/choose/ChooseScreen.h"
#include "screens/choose/LevelGrid.h"
#include "screens/choose/LevelView.h"
#include "screens/panels/ViewTopPanelChooseScreen.h"

namespace trove {

bool ViewStateChooseLevel::init() {
    if (!ViewState::init())
        return false;
    setName("StateChooseLevel");
    setStayUntilCleared(true);
    return true;
}

void ViewStateChooseLevel::setup(GameController* gameController) {
    ViewState::setup(gameController);
    initBackground();
    initLabels();

    // The panel is made before the grid, because loadLevels reads its height as the space to leave
    // at the top.
    topPanel = addChooseTopPanel(
        *this, controller, "IDS_TITLE_CHOOSE_LEVEL", [this](MenuItem&) { onMenuLeft(); },
        [this](MenuItem&) { onMenuRight(); });
    loadLevels();
    overlay = addOverlay(*this);
}

void ViewStateChooseLevel::initBackground() {
    background = addChooseBackground(*this);
}

void ViewStateChooseLevel::loadLevels() {
    // When the panel could not be made, the grid reserves no space for it.
    const float panelHeight = topPanel ? static_cast<float>(topPanel->getPanelHeight()) : 0;
    levelsView = LevelGrid::build(controller, panelHeight, [this](Widget& button, Widget::TouchEvent event) {
        levelViewCallback(button, event);
    });
    addChild(levelsView, 0);
}

void ViewStateChooseLevel::onInitAnimationIn() {
    queueOverlayIn(*this, overlay);
}

void ViewStateChooseLevel::onInitAnimationOut() {
    queueOverlayOut(*this, overlay);
}

bool ViewStateChooseLevel::handleBackButton() {
    onMenuLeft();
    return true;
}

void ViewStateChooseLevel::onMenuLeft() {
    controller->dispatchEvent(EventClick);
    controller->doLoadingChooseWorld();
}

void ViewStateChooseLevel::onMenuRight() {
    controller->dispatchEvent(EventClick);
    controller->doLoadingPlayLevel();
}

void ViewStateChooseLevel::levelViewCallback(Widget& button, Widget::TouchEvent event) {
    // One touch reports several events; acting on the end alone keeps a tap from loading more than
    // once.
    if (event != Widget::TouchEvent::Ended)
        return;
    controller->dispatchEvent(EventClick);
    // The level is set before the load, so that play starts on the tapped one. The cast holds
    // because LevelGrid hands this callback to LevelView buttons alone.
    controller->getGame()->setCurrentLevel(static_cast<LevelView&>(button).getNumber());
    controller->doLoadingPlayLevel();
}

} // namespace trove
