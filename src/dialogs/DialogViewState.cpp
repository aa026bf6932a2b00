/*
 * Hosts a dialog as a layer of its own, over a dark overlay that covers the visible area.
 * createDialogViewState finds the kind for a state, then runs init and setup in that order; the
 * kind supplies the dialog, its height on the screen and the answer to the back button. Gaining or
 * losing focus turns the dialog's menus and widgets on or off. Both animations call incAnimation
 * as they begin, and the end and stop handlers call resetAnimation.
 */
#include "dialogs/DialogViewState.h"

#include "app/controller/GameController.h"
#include "dialogs/DialogLayerKind.h"
#include "dialogs/DialogView.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Widget.h"

namespace trove {

namespace {

/// Turns every menu and widget under the node on or off.
void setTouchableBelow(Node& node, bool on) {
    if (auto* menu = dynamic_cast<Menu*>(&node))
        menu->setEnabled(on);
    else if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->setEnabled(on);
    // Goes on below a menu or widget too, so that nested ones, such as the menu inside a dialog's
    // panel, are reached.
    for (const Ptr<Node>& child : node.getChildren())
        setTouchableBelow(*child, on);
}

} // namespace

DialogViewState::DialogViewState(const DialogLayerKind& kind) : ViewState(kind.state), kind(kind) {}

bool DialogViewState::init() {
    const bool initialised = ViewState::init();
    if (initialised)
        setName(kind.nodeName);
    return initialised;
}

void DialogViewState::setup(GameController* gameController) {
    ViewState::setup(gameController);
    const Rect visible = Engine::get().getView().getVisibleRect();

    overlay = create<CustomDrawNode>();
    overlay->setOpacity(kDialogOverlayOpacity);
    overlay->setCascadeOpacityEnabled(true);
    overlay->drawSolidRect(visible.origin, {visible.getMaxX(), visible.getMaxY()}, {0, 0, 0, 1});
    addChild(overlay, 0);

    dialog = kind.makeDialog(*this, controller);
    // A kind may make no dialog; the layer then has only its overlay, and the animations take the
    // duration as 0.
    if (!dialog)
        return;
    // The kind's height is a share of the visible height: 0.6 of an area 800 high that starts at
    // 40 gives 520.
    dialog->setPosition(visible.origin.x + 0.5f * visible.size.width,
                        visible.origin.y + kind.height(*controller) * visible.size.height);
    addChild(dialog);
    // A focus change before this point found no dialog to switch, so the present focus is applied
    // now.
    setTouchable(isFocused());
}

bool DialogViewState::handleBackButton() {
    if (controller)
        kind.back(*controller);
    // The press counts as handled even without a controller.
    return true;
}

void DialogViewState::onInitAnimationIn() {
    controller->incAnimation();
    const float duration = dialog ? dialog->animateIn() : 0;
    // The queue runs on the layer itself: a wait aimed at the layer would hold it, and an app ending mid-animation
    // would never free it.
    addActionIn(delay(duration));
    if (overlay) {
        overlay->setOpacity(0);
        // The overlay is fully dark at 80% of the dialog's entrance: after 0.4 seconds of 0.5.
        addActionIn(targeted(overlay, fadeTo(0.8f * duration, kDialogOverlayOpacity)));
    }
}

void DialogViewState::onInitAnimationOut() {
    controller->incAnimation();
    const float duration = dialog ? dialog->animateOut() : 0;
    addActionOut(delay(duration));
    if (overlay)
        addActionOut(targeted(overlay, fadeTo(0.8f * duration, 0)));
    setOutDuration(duration);
}

void DialogViewState::onAnimationInEnd() {
    controller->resetAnimation();
}

void DialogViewState::onAnimationInStopped() {
    controller->resetAnimation();
}

void DialogViewState::onAnimationOutEnd() {
    controller->resetAnimation();
}

void DialogViewState::onFocus() {
    setTouchable(true);
}

void DialogViewState::onLostFocus() {
    setTouchable(false);
}

void DialogViewState::setTouchable(bool on) {
    if (dialog)
        setTouchableBelow(*dialog, on);
}

DialogViewState* createDialogViewState(State state, GameController* controller) {
    const DialogLayerKind* kind = findDialogLayerKind(state);
    // A state without a dialog kind gives null, as does a failed init, so callers must check the
    // result.
    if (!kind)
        return nullptr;
    auto* layer = create<DialogViewState>(*kind);
    if (!layer->init())
        return nullptr;
    layer->setup(controller);
    return layer;
}

} // namespace trove
