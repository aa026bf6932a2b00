/*
 * Runs a change of screen as a chain of timed steps. The in-animation closes the halves, its end
 * starts a tagged delay, startLoading builds the target screen, and after a second delay
 * endLoading issues the controller command for the new state. The manager fetches the prepared
 * screen from here, and the out-animation parts the halves. targetState may be rewritten midway
 * when a build fails, so later steps read it afresh.
 */
#include "screens/ViewStateLoading.h"

#include "app/ads/AdsManager.h"
#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "platform/Log.h"
#include "screens/CurtainHalves.h"
#include "screens/ScreenFactory.h"
#include "screens/VisibleArea.h"

namespace trove {
namespace {

struct Passage {
    State target;
    CustomEventType music;
    void (*command)(GameController&);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// A target missing here makes startLoading log and stop.
constexpr Passage kPassages[] = {
    {StateMainMenu, EventMusicMenu, [](GameController& controller) { controller.doMainMenu(); }},
    {StatePlay, EventMusicGame, [](GameController& controller) { controller.doPlayLevel(); }},
    {StateChooseWorld, EventMusicMenu, [](GameController& controller) { controller.doChooseWorld(); }},
    {StateChooseLevel, EventMusicMenu, [](GameController& controller) { controller.doChooseLevel(); }},
};

const Passage* passageTo(State target) {
    for (const Passage& passage : kPassages)
        if (passage.target == target)
            return &passage;
    return nullptr;
}

bool isMenuScreen(State state) {
    return state == StateChooseWorld || state == StateChooseLevel || state == StateMainMenu;
}

} // namespace

ViewStateLoading* ViewStateLoading::create(State state) {
    auto* curtain = trove::create<ViewStateLoading>(state);
    return curtain->init() ? curtain : nullptr;
}

ViewStateLoading::~ViewStateLoading() {
    releasePreparedView();
}

bool ViewStateLoading::init() {
    if (!ViewState::init())
        return false;
    setName("StateLoading");
    setClearPoppedOnInEnd(true);
    return true;
}

void ViewStateLoading::setup(GameController* gameController, State target) {
    ViewState::setup(gameController);
    targetState = target;
}

void ViewStateLoading::onInitAnimationIn() {
    controller->incAnimation();
    const VisibleArea area = VisibleArea::get();
    const float w = area.size.width;
    const float h = area.size.height;
    // The halves come in from beyond the sides to where they meet.
    halves = CurtainHalves::add(*this);
    // For w = 480 and an origin at 0, the left half runs from -240 to 120 and the right from 720
    // to 360, so both cover 360 in the same time.
    halves.left->setPositionX(-w / 2);
    halves.right->setPositionX(1.5f * w);
    addActionIn(targeted(halves.left, easeSineOut(moveTo(kMoveSeconds, halves.leftRest))));
    addActionIn(targeted(halves.right, easeSineOut(moveTo(kMoveSeconds, halves.rightRest))));
    logo = trove::create<Sprite>("loader/loading_logo.png");
    logo->setPosition(w / 2, h / 2);
    logo->setOpacity(0);
    addChild(logo);
    addActionIn(targeted(logo, fadeIn(kMoveSeconds)));

    if (controller->getPreviousState() == StatePlay && isMenuScreen(targetState) && controller->adsManager)
        controller->adsManager->hideBanner();
}

void ViewStateLoading::onAnimationInEnd() {
    controller->resetAnimation();
    const State previous = controller->getPreviousState();
    // Music stops between play and the level choice, in both directions, and from play to the main
    // menu. Other changes, such as main menu to world choice, leave it alone here.
    const bool stopsMusic =
        (previous == StatePlay && (targetState == StateChooseLevel || targetState == StateMainMenu)) ||
        (previous == StateChooseLevel && targetState == StatePlay);
    if (stopsMusic && controller->audioManager)
        controller->audioManager->stopMusic();
    // The callback holds a bare this; the tag lets onTerm stop it if the curtain ends during the
    // wait.
    runAction(tagged(kLoadingTag, sequence(delay(kBuildDelay), call([this] { startLoading(); }))));
    controller->dispatchEvent(EventCurtainClosed);
}

void ViewStateLoading::startLoading() {
    const Passage* passage = passageTo(targetState);
    if (!passage) {
        logError("A curtain has no screen to lead to");
        return;
    }
    controller->dispatchEvent(passage->music);
    preparedView = buildScreen(targetState, controller);
    if (!preparedView && targetState != StateMainMenu) {
        // The player is not left behind a closed curtain: the main menu stands in for the screen that failed.
        logError("The screen behind the curtain could not be built; showing the main menu");
        targetState = StateMainMenu;
        // If play failed, the game music was already asked for and has to be replaced; the other
        // targets had asked for menu music.
        if (passage->music != EventMusicMenu)
            controller->dispatchEvent(EventMusicMenu);
        preparedView = buildScreen(targetState, controller);
    }
    if (!preparedView)
        return;
    // Has to be set before endLoading, whose command leads the manager to insert the screen.
    preparedView->setInsertOnTop(false);
    if (Game* game = controller->getGame())
        game->save();
    runAction(tagged(kLoadingTag, sequence(delay(kBuildDelay), call([this] { endLoading(); }))));
}

void ViewStateLoading::endLoading() {
    // The command can make the manager drop this curtain, so the reference keeps it alive until
    // the release below. That release comes last because the manager fetches the screen through
    // getPreparedView as the state changes.
    const Ptr<ViewStateLoading> keep(this);
    if (const Passage* passage = passageTo(targetState))
        passage->command(*controller);
    releasePreparedView();
}

void ViewStateLoading::releasePreparedView() {
    // A parent means the scene has taken the screen, and only the reference goes. After the reset
    // a further call does nothing, so endLoading, onTerm and the destructor can each call this.
    if (preparedView && !preparedView->getParent())
        preparedView->onTerm();
    preparedView.reset();
}

void ViewStateLoading::onInitAnimationOut() {
    controller->incAnimation();
    halves.queueOpening(*this, kMoveSeconds);
    if (logo)
        addActionOut(targeted(logo, fadeOut(kMoveSeconds)));
    setOutDuration(kMoveSeconds);
}

void ViewStateLoading::onAnimationOutEnd() {
    controller->decAnimation();
    // After a fallback targetState is the main menu, so no banner is asked for.
    if (targetState == StatePlay && controller->adsManager)
        controller->adsManager->showBanner();
    controller->dispatchEvent(EventCurtainOpened);
}

void ViewStateLoading::onTerm() {
    ViewState::onTerm();
    stopAllActionsByTag(kLoadingTag);
    releasePreparedView();
}

} // namespace trove
