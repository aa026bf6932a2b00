/*
 * Listens to the controller and, on entering the level choice or the curtain before play, replaces
 * its views with nothing, animated; other states leave the layers alone.
 */
#include "screens/ViewBackgroundDirector.h"

#include "app/controller/GameController.h"

namespace trove {

void ViewBackgroundDirector::setController(GameController* gameController) {
    controller = gameController;
    if (controller)
        controller->addListener(this);
}

void ViewBackgroundDirector::onStateChanged() {
    const State state = controller ? controller->getCurrentState() : StateNone;
    if (state == StateChooseLevel || state == StateLoadingPlay)
        changeView(nullptr, true);
}

} // namespace trove
