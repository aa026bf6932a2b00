/*
 * Owns the row of three powerup buttons and connects it with the game in both directions. A press
 * goes through `powerupCallback` to the game, and the game's listener calls come back to the
 * button that shows the powerup concerned. The bar listens only while it is in the running scene.
 * The views live in `menu`, and most methods rely on all three being there, which `init` ensures
 * by failing otherwise.
 */
#include "screens/play/PowerupsView.h"

#include "app/controller/GameController.h"
#include "engine/widgets/Menu.h"
#include "model/game/Game.h"
#include "model/progress/Powerup.h"
#include "model/progress/PowerupsManager.h"
#include "screens/play/PowerupView.h"

namespace trove {
namespace {

constexpr float kButtonGap = 20;
constexpr float kButtonScale = 0.75f;

} // namespace

PowerupsView::~PowerupsView() {
    // Also covers a bar destroyed without a preceding `onExit`, so the game does not keep a
    // pointer to a dead listener. After an exit it does nothing, since `listening` is already
    // false.
    leaveGame();
}

PowerupsView* PowerupsView::create(GameController* controller) {
    auto* bar = trove::create<PowerupsView>(controller);
    return bar->init() ? bar : nullptr;
}

bool PowerupsView::init() {
    const Game* game = controller ? controller->getGame() : nullptr;
    const PowerupsManager* powerups = game ? game->getPowerupsManager() : nullptr;
    if (!powerups)
        return false;
    menu = trove::create<Menu>();
    menu->setPosition(0, 0);
    const auto button = [&](PowerupType type) {
        // The powerup pointer handed over here is also the key by which `viewOf` later finds the
        // button, so view and game have to share the same object.
        PowerupView* view = PowerupView::create(
            powerups->getPowerup(type), [this](MenuItem& sender) { powerupCallback(sender); }, controller);
        if (view) {
            // Set before the widths are read below, because the bounding box includes the scale:
            // an icon 100 wide counts as 75.
            view->setScale(kButtonScale);
            menu->addItem(view);
        }
        return view;
    };
    hammerView = button(PowerupHammer);
    bombView = button(PowerupBomb);
    wandView = button(PowerupWand);
    if (!hammerView || !bombView || !wandView)
        return false;

    const float hammer = hammerView->getBoundingBox().size.width;
    const float bomb = bombView->getBoundingBox().size.width;
    const float wand = wandView->getBoundingBox().size.width;
    // The bomb is in the middle and the others are placed by half widths plus the gap. With all
    // three 75 wide, the wand stands at 37.5 + 37.5 + 20 = 95 and the hammer at -95.
    bombView->setPosition(0, 0);
    wandView->setPosition(bomb / 2 + wand / 2 + kButtonGap, 0);
    hammerView->setPosition(-bomb / 2 - hammer / 2 - kButtonGap, 0);
    for (PowerupView* view : {hammerView, bombView, wandView})
        view->refresh();
    addChild(menu, 1);
    setContentSize({hammer + bomb + wand, hammerView->getBoundingBox().size.height});
    return true;
}

void PowerupsView::onEnter() {
    Node::onEnter();
    // The flag keeps a repeated entry from registering the bar twice, which would deliver each
    // event twice.
    if (!listening && controller && controller->getGame()) {
        controller->getGame()->addListener(this);
        listening = true;
    }
}

void PowerupsView::onExit() {
    leaveGame();
    Node::onExit();
}

void PowerupsView::leaveGame() {
    if (listening && controller && controller->getGame())
        controller->getGame()->removeListener(this);
    listening = false;
}

void PowerupsView::setEnabled(bool enabled) {
    menu->setEnabled(enabled);
}

bool PowerupsView::isActive() const {
    for (const PowerupView* view : {hammerView, bombView, wandView})
        if (view->getPowerup()->active)
            return true;
    return false;
}

void PowerupsView::deactivateAll() {
    // The game is asked only when something is armed. The buttons are not touched here; they
    // change when the game reports back through `onPowerupDeactivated`.
    if (isActive())
        controller->getGame()->deactivatePowerups();
}

void PowerupsView::powerupCallback(MenuItem& sender) {
    // The cast holds because only `PowerupView` items are given this callback.
    const Powerup* powerup = static_cast<PowerupView&>(sender).getPowerup();
    // A press on a button without uses cancels whichever powerup is armed. Otherwise the game
    // decides on the activation, and the armed look follows from `onPowerupActivated`.
    if (powerup->available > 0)
        controller->getGame()->activatePowerup(powerup->type);
    else
        deactivateAll();
}

PowerupView* PowerupsView::getPowerup(PowerupType type) const {
    switch (type) {
    case PowerupHammer:
        return hammerView;
    case PowerupWand:
        return wandView;
    case PowerupBomb:
        return bombView;
    }
    return nullptr;
}

bool PowerupsView::containsPoint(Vec2 point) const {
    for (const PowerupView* view : {hammerView, bombView, wandView})
        if (view && Rect{{0, 0}, view->getBoundingBox().size}.contains(point))
            return true;
    return false;
}

// Compares addresses, not types. A powerup that none of the buttons shows gives null, and the
// listener methods then ignore the event.
PowerupView* PowerupsView::viewOf(const Powerup* powerup) const {
    for (PowerupView* view : {hammerView, bombView, wandView})
        if (view->getPowerup() == powerup)
            return view;
    return nullptr;
}

void PowerupsView::refreshView(const Powerup* powerup) {
    if (PowerupView* view = viewOf(powerup))
        view->refresh();
}

void PowerupsView::onPowerupActivated(Powerup* powerup) {
    if (PowerupView* view = viewOf(powerup))
        view->doActivate();
}

void PowerupsView::onPowerupDeactivated(Powerup* powerup) {
    if (PowerupView* view = viewOf(powerup))
        view->doDeactivate();
}

// An undo can affect any of the powerups, and the call names none, so all three buttons are
// refreshed. Unchanged counts and gauges return early there.
void PowerupsView::onActionUndoStart() {
    for (PowerupView* view : {hammerView, bombView, wandView})
        view->refresh();
}

} // namespace trove
