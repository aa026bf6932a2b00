/*
 * Builds a complete game over an offscreen engine and turns the controller's state notices into
 * layers. A push, pop or change reaches the listener methods, which drive the director; the
 * director reports the end of each animation back to the controller. Game events and requested web
 * pages are only recorded. The constructor loads everything before it listens, and the destructor
 * unhooks the stage before it shuts the controller down.
 */
#include "DialogStage.h"

#include "app/ads/AdsManager.h"
#include "app/services/LanguageManager.h"
#include "dialogs/DialogView.h"
#include "dialogs/WebPageLink.h"
#include "model/game/Game.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"

#include <algorithm>

namespace trove {

namespace {

/// The screen under the dialogs: nothing but its state.
class BareScreen : public ViewState {
public:
    explicit BareScreen(State state) : ViewState(state) {}
};

/// An activity that answers every question no, but whether a video is ready, which a test sets.
class QuietActivity : public Activity {
public:
    void call(std::string_view) override {}
    void call(std::string_view, std::span<const int>) override {}
    void call(std::string_view, const std::string&) override {}
    bool ask(std::string_view method) override { return videoReady && method == "isRewardedVideoReady"; }
    int askNumber(std::string_view) override { return 0; }

    // False at first, so a new stage has no video until setVideoReady(true) is called.
    bool videoReady = false;
};

// Shapes are compared by cross-multiplying, without division. For 1200 by 1600, 1024800 exceeds
// 768000, giving FixedHeight; for 1080 by 2400, 922320 does not exceed 1152000, giving FixedWidth.
// The design size itself ties and takes FixedWidth.
EngineSettings settingsFor(PixelSize window, std::string language, Insets insets) {
    EngineSettings settings;
    // As the app does: a screen relatively wider than the design keeps its height whole.
    settings.policy =
        window.width * 854 > window.height * 480 ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth;
    settings.language = std::move(language);
    settings.insets = insets;
    return settings;
}

} // namespace

DialogStage::DialogStage(PixelSize window, const std::string& language, Insets insets)
    : Stage(window, settingsFor(window, language, insets)) {
    // Installed before the controller loads anything, so that its calls meet the quiet activity;
    // the former one is kept for the destructor to put back.
    formerActivity = Activity::install(std::make_unique<QuietActivity>());
    // Pictures are looked up as the app looks them up.
    Files::setSearchPaths({"gfx"});
    (void)engine->getTextures().addSheet("sheets/sheet_main.plist");
    controller.loadCustomShaders();
    controller.languageManager = std::make_unique<LanguageManager>();
    controller.languageManager->init(language);
    // A fresh player: nothing kept from an earlier stage.
    resetStores();
    controller.loadStorageConfig();
    controller.loadStorage();
    controller.loadStoragePoints();
    controller.loadGame();
    controller.loadAudioManager();
    controller.loadSkinManager();
    controller.loadOthers();
    controller.loadGameData();
    // controller.game is dereferenced here, so this must follow the loads. The state callbacks use
    // the director, which is still null, so nothing may change the state before it is made below.
    controller.game->getCustomEventsManager()->addListener(this);
    controller.addListener(this);
    // The opener captures this stage, so the destructor has to replace it before the stage is
    // gone.
    setWebPageOpener([this](WebPage page) { pagesOpened.push_back(page); });

    director = create<Director>(controller);
    director->setContentSize(engine->getVisibleSize());
    scene().addChild(director);
}

DialogStage::~DialogStage() {
    setWebPageOpener({});
    // Listeners go first, so that state changes during term() do not call back into a stage being
    // destroyed.
    controller.removeAllListeners();
    controller.term();
    (void)Activity::install(std::move(formerActivity));
}

void DialogStage::setVideoReady(bool ready) {
    // The cast relies on the constructor's QuietActivity still being installed. The flag is set
    // before the ads manager is notified, so that a query made then gets the new answer.
    static_cast<QuietActivity*>(Activity::get())->videoReady = ready;
    controller.adsManager->onInitialized();
    frame();
}

void DialogStage::showScreen(State screen) {
    // Only StatePlay starts level 1, and it does so before the state change; other screens leave
    // the game as it is.
    if (screen == StatePlay)
        (void)controller.game->playLevel(1);
    controller.changeState(screen);
    play(0.1);
}

// The 0.6 seconds outlast the dialog's entrance. The result is null if the state has no dialog
// layer.
DialogViewState* DialogStage::open(State dialog) {
    controller.pushState(dialog);
    play(0.6);
    return topLayer();
}

DialogViewState* DialogStage::topLayer() const {
    return dynamic_cast<DialogViewState*>(director->getCurrentView());
}

// The centre is taken once, before the finger goes down, so the release lands on the same spot
// even if the node has moved. A quick tap injects both touches with no frame between them.
void DialogStage::tap(const Node* node, double settle, bool quick) {
    const Size size = node->getContentSize();
    const Vec2 centre = node->convertToWorldSpace({0.5f * size.width, 0.5f * size.height});
    engine->injectTouch(TouchPhase::Began, centre);
    if (!quick)
        frame();
    engine->injectTouch(TouchPhase::Ended, centre);
    play(settle);
}

void DialogStage::pressBack(double settle) {
    // Over a bare screen there is no dialog to ask, so the key does nothing and only time passes.
    if (ViewState* top = topLayer())
        (void)top->handleBackButton();
    play(settle);
}

bool DialogStage::posted(CustomEventType event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

void DialogStage::onStateChanged() {
    director->changeView(create<BareScreen>(controller.getCurrentState()), true);
}

void DialogStage::onStatePushed() {
    // A state without a dialog gives null and pushes nothing.
    if (DialogViewState* layer = createDialogViewState(controller.getCurrentState(), &controller))
        director->pushView(layer, true);
}

void DialogStage::onStatePopped() {
    director->popView(true);
}

void DialogStage::onEvent(CustomEventType type, int) {
    events.push_back(type);
}

void DialogStage::Director::onAnimationInEnd(ViewLayer* layer) {
    // The base class finishes its own handling before the controller is told. A layer that is not
    // a ViewState is passed on as null.
    ViewDirector::onAnimationInEnd(layer);
    controller.onAnimationInEnd(dynamic_cast<ViewState*>(layer));
}

void DialogStage::Director::onAnimationOutEnd(ViewLayer* layer) {
    ViewDirector::onAnimationOutEnd(layer);
    controller.onAnimationOutEnd(dynamic_cast<ViewState*>(layer));
}

} // namespace trove
