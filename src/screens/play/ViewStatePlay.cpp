/*
 * Builds the game screen's nodes around one running game and turns that game's news into timed
 * steps on the board view. `setup` fixes the order: listeners, panel, menu and powerup bar first,
 * then the level, then the board, whose kind and size depend on all of them. Level changes run as
 * chains of a delay and a callback, where each step returns the seconds the next one waits. The
 * chains raise the controller's animation count at their start and lower it in their last
 * callback, so a new exit from a chain must keep the two in balance. `boardView` may be null
 * between levels or after a failed start, and `leaveGame` undoes the listener registrations.
 */
#include "screens/play/ViewStatePlay.h"

#include "app/ads/AdsManager.h"
#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "board/BoardViewHorizontal.h"
#include "board/BoardViewNormal.h"
#include "board/BoardViewVertical.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "platform/Log.h"
#include "screens/ScreenStyle.h"
#include "screens/VisibleArea.h"
#include "screens/panels/ViewTopPanelPlay.h"
#include "screens/play/PowerupsView.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <algorithm>

namespace trove {
namespace {

/// Space kept between the board and the banner gap, and taken off the area's width.
constexpr float kBoardMarginBottom = 30;
constexpr float kBoardMarginWidth = 28;
constexpr float kChestOpacity = 128;
constexpr float kUndoDimmed = 120;
/// The slide lets the next step begin just before the board has settled.
constexpr float kSlideOverlap = 0.05f;

// There is no default case, so a compiler can warn when a skin is added without a picture.
// `SkinPirates`, and a value outside the enum, fall through to the last return.
const char* chestPicture(WorldSkin skin) {
    switch (skin) {
    case SkinRoyal:
        return "gameplay/chests/chest_royal.png";
    case SkinWildWest:
        return "gameplay/chests/chest_wildwest.png";
    case SkinEgypt:
        return "gameplay/chests/chest_egypt.png";
    case SkinMaharaja:
        return "gameplay/chests/chest_maharaja.png";
    case SkinVikings:
        return "gameplay/chests/chest_vikings.png";
    case SkinPirates:
        break;
    }
    return "gameplay/chests/chest_pirates.png";
}

// A cascade type shares the view class of its plain type; only the direction picks the class. A
// value outside the enum gives null, which `initBoard` answers by leaving the level.
BoardView* createBoardView(BoardType type, GameController* controller, Rect area) {
    switch (type) {
    case BoardTypeNormal:
    case BoardTypeNormalCascade:
        return BoardViewNormal::create(controller, area);
    case BoardTypeVertical:
    case BoardTypeVerticalCascade:
        return BoardViewVertical::create(controller, area);
    case BoardTypeHorizontal:
    case BoardTypeHorizontalCascade:
        return BoardViewHorizontal::create(controller, area);
    }
    return nullptr;
}

} // namespace

// Covers a screen destroyed without `onTerm`: the game would otherwise keep pointers to a dead
// listener. After `onTerm` the call returns at once, because `listening` is already false.
ViewStatePlay::~ViewStatePlay() {
    leaveGame();
}

bool ViewStatePlay::init() {
    if (!ViewState::init())
        return false;
    setName("StatePlay");
    setStayUntilCleared(true);
    return true;
}

// Null until a controller is set or while it has no game, so callers that can run at such a time
// test the result.
Game* ViewStatePlay::game() const {
    return controller ? controller->getGame() : nullptr;
}

void ViewStatePlay::setup(GameController* gameController) {
    ViewState::setup(gameController);
    initBackground();
    // `listening` is set only when the registrations were really made, and `leaveGame` relies on
    // it to know whether there is something to take back.
    if (Game* running = game()) {
        running->addListener(this);
        running->getCustomEventsManager()->addListener(this);
        listening = true;
    }

    const VisibleArea area = VisibleArea::get();
    // `insetHeight` stays 0 without a top inset, so the panel then sits right at the top edge.
    // With an inset, the strip is stretched to the full width and the inset's height, and the
    // panel moves down by the strip's scaled height.
    if (const float top = controller->getSafeAreaInsetTop(); top > 0) {
        insetStrip = create<Sprite>("panel_top_inset.png");
        const Size size = insetStrip->getContentSize();
        if (size.width > 0 && size.height > 0)
            insetStrip->setScale(area.size.width / size.width, top / size.height);
        insetHeight = insetStrip->getBoundingBox().size.height;
        insetStrip->setPosition(area.origin.x + size.width / 2, area.origin.y + area.size.height - insetHeight / 2);
        addChild(insetStrip, 10);
    }
    topPanel = ViewTopPanelPlay::create(controller);
    topPanel->setPosition(area.origin.x,
                          area.origin.y + area.size.height - topPanel->getContentSize().height - insetHeight);
    addChild(topPanel, 10);
    // Panel and undo button must exist before `playLevel` below: this screen already listens to
    // the game, and `onPlayerChanged` leads to `updateTopPanel`, which uses both without a null
    // check.
    initMenu();
    overlay = addOverlay(*this);

    Game* running = game();
    // On failure the screen stays up without a board until the queued action leads away, which is
    // why the other methods test `boardView` before using it.
    if (!running || !running->playLevel(running->getPlayer()->getCurrentLevelId())) {
        logError("The game screen found no level to play; back to the choice of world");
        leaveUnplayableLevel();
        return;
    }
    // Comes last because the board type is read from the game after the level has started, and the
    // board area is measured from the panel and the powerup bar.
    initBoard();
}

void ViewStatePlay::initBackground() {
    const VisibleArea area = VisibleArea::get();
    background = create<Sprite>("bkg_play.png");
    // Width and height are scaled separately, so the picture fills the area whatever its
    // proportions. The size test avoids a division by zero for an empty picture.
    if (const Size size = background->getContentSize(); size.width > 0 && size.height > 0)
        background->setScale(area.size.width / size.width, area.size.height / size.height);
    background->setPosition(area.centre());
    addChild(background, 0);

    const World* world = game() ? game()->getCurrentWorld() : nullptr;
    // Without a game or a current world the chest falls back to the pirate one.
    chest = create<Sprite>(chestPicture(world ? world->skin : SkinPirates));
    chest->setPosition(area.origin.x + 0.65f * area.size.width, area.origin.y + 0.25f * area.size.height);
    chest->setOpacity(kChestOpacity);
    addChild(chest, 0);
}

// Needs `topPanel` in its final place, since both buttons and the powerup bar are positioned from
// its y.
void ViewStatePlay::initMenu() {
    const VisibleArea area = VisibleArea::get();
    const float panelY = topPanel->getPosition().y;
    menu = create<Menu>();
    menu->setPosition(0, 0);

    menuItem =
        create<MenuItemImageBright>("gameplay/menu_menu.png", [this](MenuItem& sender) { menuMenuCallback(sender); });
    const Size menuSize = menuItem->getContentSize();
    menuItem->setPosition(area.origin.x + 0.7f * menuSize.width, panelY + 0.35f * menuSize.height);
    menu->addItem(menuItem);

    undoItem = create<MenuItemImageBright>("gameplay/menu_undo_big.png",
                                           [this](MenuItem& sender) { menuUndoCallback(sender); });
    undoItem->setScale(0.7f);
    // Measured after `setScale`, so the offsets below follow the button's drawn size rather than
    // the picture's.
    const Size undo = undoItem->getBoundingBox().size;
    undoItem->setPosition(area.origin.x + area.size.width - 0.6f * undo.width,
                          panelY + topPanel->getBoundingBox().size.height - 0.6f * undo.height);
    menu->addItem(undoItem);
    addChild(menu, 10);

    powerupsView = PowerupsView::create(controller);
    // The bar is null when the game has no powerups. The area measures then count its height as 0,
    // and the other users of the pointer skip it.
    if (powerupsView) {
        powerupsView->setPosition(area.origin.x + area.size.width / 2,
                                  panelY - 0.35f * powerupsView->getContentSize().height);
        addChild(powerupsView, 10);
    }
}

// A banner of 50 gives 60, which is raised to the minimum of 100; one of 90 gives 108. Without an
// ads manager the gap is still 100, so the layout keeps its bottom space.
float ViewStatePlay::getBannerHeight() const {
    const int banner = controller && controller->adsManager ? controller->adsManager->getBannerHeight() : 0;
    // The engine draws one design unit a point: its content scale is 1.
    return std::max(1.2f * static_cast<float>(banner), 100.0f);
}

// Only the size carries information, the origin being zero; `onResetEnd` does the placing. With a
// visible height of 1136, a panel of 100, a banner gap of 100, a bar of 80 and no insets, the
// height is 1136 - 100 - 0 - 100 - 30 - 80 = 826.
Rect ViewStatePlay::getBoardArea() const {
    const VisibleArea area = VisibleArea::get();
    const float panel = topPanel ? static_cast<float>(topPanel->getPanelHeight()) : 0;
    const float bar = powerupsView ? powerupsView->getContentSize().height : 0;
    const float width =
        area.size.width - kBoardMarginWidth - controller->getSafeAreaInsetLeft() - controller->getSafeAreaInsetRight();
    const float height =
        area.size.height - panel - controller->getSafeAreaInsetBottom() - getBannerHeight() - kBoardMarginBottom - bar;
    return {{0, 0}, {width, height}};
}

Rect ViewStatePlay::getArea() const {
    const VisibleArea area = VisibleArea::get();
    const float panel = topPanel ? static_cast<float>(topPanel->getPanelHeight()) : 0;
    const float bar = powerupsView ? powerupsView->getContentSize().height : 0;
    return {{0, 0},
            {area.size.width - kBoardMarginWidth,
             area.size.height - controller->getSafeAreaInsetBottom() - panel - getBannerHeight() - 2 * bar}};
}

// Expects a running game with a level started, and does not test `game()` for null. It serves both
// the first board, from `setup`, and later ones, after the old board has slid out.
void ViewStatePlay::initBoard() {
    // Must come before the view is removed and its pointer cleared, or the game would go on
    // reporting to a view that has left the screen.
    retireBoardView();
    // A powerup effect cut short with its board must not leave the new one locked.
    powerupAnimating = false;
    if (boardView) {
        boardView->removeFromParent();
        boardView = nullptr;
    }
    Game* running = game();
    boardView = createBoardView(running->getBoardType(), controller, getBoardArea());
    if (!boardView) {
        logError("Board type ", static_cast<int>(running->getBoardType()), " has no board view");
        leaveUnplayableLevel();
        return;
    }
    addChild(boardView, 1);
    // Both registrations come before `resetBoard`, so reports sent during the reset are heard.
    // `boardView` is already assigned by then, which `onResetEnd` needs because it uses the
    // pointer unchecked.
    boardView->addListener(this);
    running->addListener(boardView);
    boardView->resetBoard();
    updateBoardTouches();
}

// Keeps the view and its pointer, so a retired board can still be seen sliding away; `initBoard`
// removes it later.
void ViewStatePlay::retireBoardView() {
    if (!boardView)
        return;
    boardView->touchEnabled = false;
    boardView->removeListener(this);
    if (Game* running = game())
        running->removeListener(boardView);
}

void ViewStatePlay::leaveUnplayableLevel() {
    // Not while the screen is being built: once it is in the scene, the next frame leads away.
    runAction(call([this] { controller->doLoadingChooseWorld(); }));
}

// Centres the board across the visible area and within the height of the board area. With 800 of
// height for a board of 700, it sits 50 above the banner gap, bottom inset and margin.
void ViewStatePlay::onResetEnd() {
    const VisibleArea area = VisibleArea::get();
    const Rect board = getBoardArea();
    const Size size = boardView->getContentSize();
    boardView->setPosition(area.origin.x + (area.size.width - size.width) / 2,
                           area.origin.y + getBannerHeight() + controller->getSafeAreaInsetBottom() +
                               kBoardMarginBottom + (board.size.height - size.height) / 2);
}

// The single place that decides on board touches once a board is built; call it after a change to
// any of its conditions. The last one keeps a focus change during a slide from waking a view whose
// board the game has left.
void ViewStatePlay::updateBoardTouches() {
    if (boardView)
        boardView->touchEnabled = isFocused() && !powerupAnimating && boardView->showsGameBoard();
}

void ViewStatePlay::updateTopPanel() {
    topPanel->updateData(false);
    const bool undo = game() && game()->isUndo();
    undoItem->setEnabled(undo);
    undoItem->setOpacity(undo ? 255 : kUndoDimmed);
}

void ViewStatePlay::onPlayerChanged() {
    updateTopPanel();
}

void ViewStatePlay::onActionEnd(ActionBoard*) {
    controller->doGameplayDialog();
}

// The board is not simply switched on like the rest, since a powerup effect may still be playing
// when the focus returns. `menu` is used unchecked, so `setup` must have run.
void ViewStatePlay::onFocus() {
    if (topPanel)
        topPanel->setEnabled(true);
    menu->setEnabled(true);
    if (powerupsView)
        powerupsView->setEnabled(true);
    updateBoardTouches();
}

void ViewStatePlay::onLostFocus() {
    if (topPanel)
        topPanel->setEnabled(false);
    menu->setEnabled(false);
    if (powerupsView)
        powerupsView->setEnabled(false);
    updateBoardTouches();
}

// The count raised here is cleared by `resetAnimation` in `onAnimationInEnd`, not lowered by one,
// so nothing counted during the entrance outlasts it.
void ViewStatePlay::onInitAnimationIn() {
    controller->incAnimation();
    queueOverlayIn(*this, overlay);
}

void ViewStatePlay::onInitAnimationOut() {
    controller->incAnimation();
    // An armed powerup is disarmed before the screen goes, while the bar and the game are still
    // connected.
    if (powerupsView)
        powerupsView->deactivateAll();
    addActionOut(delay(kOverlaySeconds));
    queueOverlayOut(*this, overlay);
}

void ViewStatePlay::onAnimationInEnd() {
    controller->resetAnimation();
}

void ViewStatePlay::onAnimationOutEnd() {
    controller->resetAnimation();
}

bool ViewStatePlay::handleBackButton() {
    controller->dispatchEvent(EventClick);
    controller->doConfirmStopGame();
    return true;
}

void ViewStatePlay::menuMenuCallback(MenuItem&) {
    controller->dispatchEvent(EventClick);
    if (powerupsView)
        powerupsView->deactivateAll();
    controller->doMenuSettingsGameplay();
}

// The event is sent and a powerup disarmed even when there is nothing to undo; only `doUndo`
// depends on the check. The check comes after the disarming, so it sees the game as that leaves
// it.
void ViewStatePlay::menuUndoCallback(MenuItem&) {
    controller->dispatchEvent(EventUndo);
    if (powerupsView)
        powerupsView->deactivateAll();
    if (game() && game()->isUndo())
        controller->doUndo();
}

void ViewStatePlay::onMenuUndo() {
    controller->doUndo();
}

// This and the two callbacks below only send the click event; arming and disarming go through
// `PowerupsView`.
void ViewStatePlay::menuPowerupHammerCallback(MenuItem&) {
    controller->dispatchEvent(EventClick);
}

void ViewStatePlay::menuPowerupWandCallback(MenuItem&) {
    controller->dispatchEvent(EventClick);
}

void ViewStatePlay::menuPowerupBombCallback(MenuItem&) {
    controller->dispatchEvent(EventClick);
}

// Lowers the count by one, so each call needs an earlier `incAnimation` to answer.
void ViewStatePlay::boardViewAnimationInFinished() {
    controller->decAnimation();
}

float ViewStatePlay::moveBoardOut(float wait) {
    if (!boardView)
        return 0;
    const VisibleArea area = VisibleArea::get();
    // This height lies beyond the top edge when the board is taller than 0.35 of the visible
    // height. `moveBoardIn` uses the same formula, so a new board starts where one of equal height
    // went.
    const float above = area.origin.y + 0.65f * area.size.height + boardView->getContentSize().height;
    boardView->runAction(
        sequence(delay(wait), easeBackIn(moveTo(kBoardSlideSeconds, {boardView->getPosition().x, above}))));
    return wait + kBoardSlideSeconds - kSlideOverlap;
}

float ViewStatePlay::moveBoardIn(float wait) {
    if (!boardView)
        return 0;
    const VisibleArea area = VisibleArea::get();
    const float above = area.origin.y + 0.65f * area.size.height + boardView->getContentSize().height;
    // The target is wherever the view stands now, so the board must be placed before this call,
    // and the position read before the next line lifts the view.
    const Vec2 target = boardView->getPosition();
    boardView->setPositionY(above);
    boardView->runAction(sequence(delay(wait), easeBackOut(moveTo(kBoardSlideSeconds, target))));
    return wait + kBoardSlideSeconds - kSlideOverlap;
}

void ViewStatePlay::onLevelRestartedNew() {
    controller->incAnimation();
    // The restart may cut an effect short, and then no end event would come to unlock the board.
    powerupAnimating = false;
    updateBoardTouches();
    const float out = boardView ? boardView->animateOut(0) : 0;
    runAction(sequence(delay(out), call([this] { onLevelRestartOutFinished(); })));
    topPanel->updateData(true);
}

// When the board is no longer the game's, nothing flies in and `in` stays 0, but the last callback
// still runs and lowers the count raised by `onLevelRestartedNew`.
void ViewStatePlay::onLevelRestartOutFinished() {
    float in = 0;
    // The game may have gone on to another level while the board slid out: that level brings its own board view.
    if (boardView && boardView->showsGameBoard()) {
        boardView->restartFields();
        in = boardView->animateIn(0);
    }
    runAction(sequence(delay(in), call([this] { onLevelRestartInFinished(); })));
}

void ViewStatePlay::onLevelRestartInFinished() {
    controller->decAnimation();
}

// The whole change takes about 1.9 seconds: 0.7 until the new board is built, then 0.5 of wait and
// 0.7 of slide before the count falls.
void ViewStatePlay::onLevelNext() {
    controller->incAnimation();
    // The old board slides away deaf: the game has moved on, and its taps would land on the new level.
    retireBoardView();
    const float out = moveBoardOut(0);
    runAction(sequence(delay(out), call([this] { onLevelNextOutFinished(); })));
    topPanel->updateData(true);
}

void ViewStatePlay::onLevelNextOutFinished() {
    // Runs 0.05 seconds before the old board's slide would end, and removes that view. If no new
    // view can be made, `moveBoardIn` returns 0 and the final callback still lowers the count.
    initBoard();
    const float in = moveBoardIn(kNextBoardWait);
    runAction(sequence(delay(in), call([this] { onLevelNextInFinished(); })));
}

void ViewStatePlay::onLevelNextInFinished() {
    controller->decAnimation();
    // Asked for only after the count is lowered, so the dialog step does not meet this chain's own
    // animation.
    controller->doGameplayDialog();
}

void ViewStatePlay::onLevelNewInFinished() {
    controller->decAnimation();
    controller->doLevelNewIn();
}

void ViewStatePlay::onEvent(CustomEventType type, int) {
    switch (type) {
    // The short delay lies between showing the board and `doLevelNewIn`. Without a board the count
    // is not raised and `doLevelNewIn` is not called, as after a level that could not be played.
    case EventCurtainOpened:
        if (boardView) {
            controller->incAnimation();
            boardView->setVisible(true);
            runAction(sequence(delay(0.1f), call([this] { onLevelNewInFinished(); })));
        }
        break;
    // Start and end must come in pairs: the flag holds the board locked through focus changes
    // until the end event, a restart or a new board clears it.
    case EventPowerupAnimationStart:
        if (topPanel)
            topPanel->setEnabled(false);
        powerupAnimating = true;
        updateBoardTouches();
        break;
    case EventPowerupAnimationEnd:
        if (topPanel)
            topPanel->setEnabled(true);
        powerupAnimating = false;
        updateBoardTouches();
        break;
    default:
        break;
    }
}

void ViewStatePlay::onTerm() {
    ViewState::onTerm();
    // Comes before the nodes are removed, because `leaveGame` needs `boardView` to take it off the
    // game's listeners.
    leaveGame();
    if (boardView) {
        boardView->removeFromParent();
        boardView = nullptr;
    }
    if (topPanel) {
        topPanel->removeFromParent();
        topPanel = nullptr;
    }
}

void ViewStatePlay::leaveGame() {
    if (!listening)
        return;
    // Cleared first, so that a second call, from the destructor after `onTerm`, does nothing. If
    // the game is already gone there is no list left to leave.
    listening = false;
    Game* running = game();
    if (!running)
        return;
    if (boardView)
        running->removeListener(boardView);
    running->removeListener(this);
    running->getCustomEventsManager()->removeListener(this);
}

} // namespace trove
