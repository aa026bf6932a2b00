/*
 * Maps a state to a newly built view, ready for the caller to show. Full screens go through one
 * template that runs construction, init and setup in that order; dialogs are made elsewhere and
 * only filtered and logged here. Both entry points report failure as null, which callers must
 * test.
 */
#include "screens/ScreenFactory.h"

#include "dialogs/DialogViewState.h"
#include "engine/base/Ref.h"
#include "platform/Log.h"
#include "screens/choose/ViewStateChooseLevel.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "screens/play/ViewStatePlay.h"

namespace trove {
namespace {

template <typename Screen>
ViewState* build(GameController* controller) {
    auto* screen = create<Screen>();
    // A screen whose init fails never reaches setup, so it isn't given the controller.
    if (!screen->init()) {
        logError("A screen failed to initialise");
        return nullptr;
    }
    screen->setup(controller);
    return screen;
}

} // namespace

ViewState* buildScreen(State state, GameController* controller) {
    switch (state) {
    case StateLoader:
        return build<ViewStateLoader>(controller);
    case StateMainMenu:
        return build<ViewStateMainMenu>(controller);
    case StateChooseWorld:
        return build<ViewStateChooseWorld>(controller);
    case StateChooseLevel:
        return build<ViewStateChooseLevel>(controller);
    case StatePlay:
        return build<ViewStatePlay>(controller);
    default:
        logError("State ", static_cast<int>(state), " has no screen");
        return nullptr;
    }
}

ViewState* buildDialog(State state, GameController* controller) {
    // A pushed state without a dialog is a normal case, so it returns null without a log line.
    if (!isDialogState(state))
        return nullptr;
    ViewState* layer = createDialogViewState(state, controller);
    if (!layer)
        logError("State ", static_cast<int>(state), " has no dialog layer: it shows nothing");
    return layer;
}

} // namespace trove
