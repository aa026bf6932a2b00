/*
 * Drives the boot sequence as a chain of one-shot delayed actions on the screen itself. `setup`
 * builds the bar and the loading steps, then either starts the chain or leaves that to the
 * notice's OK button. Each `stepLoading` does a bit of work and books the next call, until
 * `endLoading` builds the main menu into `preparedView` and books `goingToPlay`, which hands over
 * to the controller. The bookings share one tag, so `onTerm` can cancel whichever is pending.
 */
#include "screens/loader/ViewStateLoader.h"

#include "app/controller/GameController.h"
#include "app/loading/LoadingManager.h"
#include "app/services/LanguageManager.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Log.h"
#include "platform/activity/WebPages.h"
#include "platform/desktop/System.h"
#include "screens/CurtainHalves.h"
#include "screens/ScreenFactory.h"
#include "screens/ScreenStyle.h"
#include "screens/VisibleArea.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <algorithm>

namespace trove {
namespace {

constexpr Size kPopupSize{400, 450};
constexpr float kFadeSeconds = 0.3f;

} // namespace

ViewStateLoader::ViewStateLoader() : ViewState(StateLoader) {}

ViewStateLoader::~ViewStateLoader() = default;

bool ViewStateLoader::init() {
    if (!ViewState::init())
        return false;
    setName("StateLoader");
    setClearPoppedOnInEnd(true);
    return true;
}

void ViewStateLoader::setup(GameController* gameController) {
    // Must come first: the steps and the privacy check below use `controller`.
    ViewState::setup(gameController);
    const VisibleArea area = VisibleArea::get();

    logo = create<Sprite>("loader/loading_logo.png");
    logo->setPosition(area.centre());
    addChild(logo, 1);

    progressBar = create<Sprite>("loader/progress_bar.png");
    const float barHeight = progressBar->getContentSize().height;
    progressBar->setPosition(area.centre().x, area.centre().y - logo->getContentSize().height / 2 - 2 * barHeight);
    addChild(progressBar, 1);

    progressBarInner = create<Sprite>("loader/progress_bar_inner.png");
    // Anchored at its left edge, the filling grows to the right as its texture rectangle widens.
    progressBarInner->setAnchorPoint({0, 0.5f});
    progressBarInner->setPosition(progressBar->getPosition().x - progressBarInner->getContentSize().width / 2,
                                  progressBar->getPosition().y);
    addChild(progressBarInner, 1);
    // The full rectangle is kept before the width is cut to 0, because `updateProgressBar` takes
    // its shares from it.
    progressRect = progressBarInner->getTextureRect();
    progressBarInner->setTextureRect({progressRect.origin, {0, progressRect.size.height}});

    loadingManager = std::make_unique<LoadingManager>();
    addGameLoadingSteps(*loadingManager, controller);
    controller->doPreloadStep();

    if (controller->isPrivacyActive()) {
        // The filling needs no hiding, since its width is still 0.
        logo->setVisible(false);
        progressBar->setVisible(false);
        showPolicyDialog();
    } else {
        startLoading();
    }
}

void ViewStateLoader::showPolicyDialog() {
    const VisibleArea area = VisibleArea::get();
    popup = create<NineSlice>("popup.9.png");
    popup->setContentSize(kPopupSize);
    popup->setPosition(area.size.width / 2, area.size.height / 2);
    addChild(popup, 100);

    const LanguageManager* texts = controller->languageManager.get();
    auto* title = create<Label>(texts->getString("IDS_PRIVACY_TITLE"), kPopupFont, 24, 0.8f * kPopupSize.width);
    title->setColor(kDialogBrown);
    title->setPosition(kPopupSize.width / 2, kPopupSize.height - title->getContentSize().height / 2 - 30);
    popup->addChild(title);

    popupMenu = create<Menu>();
    // With the menu at the popup's origin, the items' positions count from the popup's lower left
    // corner.
    popupMenu->setPosition(0, 0);
    popup->addChild(popupMenu, 1);

    itemOk = create<MenuItemImageBright>("loader/menu_ok.png", [this](MenuItem&) { menuOkCallback(); });
    const Size ok = itemOk->getContentSize();
    itemOk->setPosition(kPopupSize.width - ok.width / 2 - 15, ok.height / 2 + 15);
    popupMenu->addItem(itemOk);

    auto* moreLabel = create<Label>(texts->getString("IDS_PRIVACY_MORE"), kPopupBoldFont, 30);
    moreLabel->setColor({0, 0, 0});
    itemMore = create<MenuItemLabel>(moreLabel, [this](MenuItem&) { menuMoreCallback(); });
    itemMore->setPosition(itemMore->getContentSize().width / 2 + 50, itemOk->getPosition().y);
    popupMenu->addItem(itemMore);

    auto* scroll = create<ScrollView>();
    scroll->setDirection(ScrollView::Direction::Vertical);
    // The view fills what the title and the buttons leave. With an OK button 60 high it is 280
    // high and spans 90 to 370 in the popup's 450; the button's top is at 75, and that gap of 15
    // holds for any button height.
    scroll->setContentSize({kPopupSize.width - 40, kPopupSize.height - 110 - ok.height});
    scroll->setBounceEnabled(false);
    scroll->setTouchEnabled(true);
    scroll->setScrollBarEnabled(true);
    scroll->setScrollBarColor({0, 0, 0});
    scroll->setPosition(20, kPopupSize.height - scroll->getContentSize().height - 80);
    popup->addChild(scroll);
    getPrivacyPolicy(scroll, 0.9f * scroll->getContentSize().width);
}

void ViewStateLoader::getPrivacyPolicy(ScrollView* scroll, float width) {
    auto* message = create<Label>(controller->languageManager->getString("IDS_PRIVACY_MSG"), kPopupFont, 20, width,
                                  TextAlignment::Left);
    message->setColor(kDialogBrown);
    const Size view = scroll->getContentSize();
    const Size text = message->getContentSize();
    // A long text makes the inner container as tall as itself and fills it; a short one is centred
    // in the view.
    if (text.height > view.height) {
        scroll->setInnerContainerSize({view.width, text.height});
        message->setPosition(view.width / 2, text.height / 2);
    } else {
        message->setPosition(view.width / 2, view.height / 2);
    }
    scroll->addContent(message);
    // The offset that shows the top is the view's height less the container's: 280 - 500 = -220
    // for a text of 500.
    scroll->jumpTo({0, view.height - scroll->getInnerContainer()->getContentSize().height});
}

void ViewStateLoader::menuOkCallback() {
    // The popup is hidden rather than removed, so its visibility tells whether the notice was
    // already accepted. Without this check a second press would start a second chain of steps.
    if (!popup || !popup->isVisible())
        return;
    controller->deactivatePrivacy();
    popup->setVisible(false);
    logo->setVisible(true);
    progressBar->setVisible(true);
    startLoading();
}

void ViewStateLoader::menuMoreCallback() {
    // A failure is only logged; the notice stays open and can still be accepted.
    if (!openWebPage(getWebPageAddress(WebPage::Privacy)))
        logError("The privacy policy could not be opened");
}

void ViewStateLoader::touchOkCallback(Widget&, Widget::TouchEvent event) {
    if (event != Widget::TouchEvent::Ended)
        return;
    controller->dispatchEvent(EventClick);
    menuOkCallback();
}

void ViewStateLoader::touchMoreCallback(Widget&, Widget::TouchEvent event) {
    if (event != Widget::TouchEvent::Ended)
        return;
    controller->dispatchEvent(EventClick);
    menuMoreCallback();
}

void ViewStateLoader::startLoading() {
    stepLoading();
}

void ViewStateLoader::scheduleTick(float seconds) {
    runAction(tagged(kTickTag, sequence(delay(seconds), call([this] { stepLoading(); }))));
}

void ViewStateLoader::stepLoading() {
    // While the manager waits, no step is run and the bar stands still; it is asked again after
    // the shorter delay.
    if (loadingManager->isWaiting())
        return scheduleTick(kWaitSeconds);
    if (loadingManager->isNext()) {
        loadingManager->next();
        updateProgressBar();
    }
    // Asked afresh because `next` may have used up the last step, in which case loading ends in
    // the same tick. With no steps at all it ends on the first call.
    if (!loadingManager->isNext())
        endLoading();
    else
        scheduleTick(kTickSeconds);
}

void ViewStateLoader::updateProgressBar() {
    // The last step starts beyond 100 per cent; the filling stops at the bar's end.
    const float share = static_cast<float>(std::clamp(loadingManager->getProgress(), 0, 100)) / 100;
    progressBarInner->setTextureRect(
        {progressRect.origin, {progressRect.size.width * share, progressRect.size.height}});
}

void ViewStateLoader::endLoading() {
    ViewState* menu = buildScreen(StateMainMenu, controller);
    // Null both when nothing was built and when the screen is of another class. No further tick is
    // booked then, so the chain stops here.
    preparedView = dynamic_cast<ViewStateMainMenu*>(menu);
    if (!preparedView) {
        logError("The main menu could not be built: the game stays on the boot screen");
        return;
    }
    // The menu has to go in under this screen, whose halves then open over it.
    preparedView->setInsertOnTop(false);
    controller->setMainMenuPrepared();
    // The start waits one more tick, under the same tag, so closing the screen in between cancels
    // it.
    runAction(tagged(kTickTag, sequence(delay(kTickSeconds), call([this] { goingToPlay(); }))));
}

void ViewStateLoader::goingToPlay() {
    // `doStart` may lead to this screen being let go, and members are still used after it; the
    // extra reference keeps the object alive to the end of the call.
    const Ptr<ViewStateLoader> keep(this);
    controller->doStart();
    // The pointer may have been cleared by `onTerm` during the start. A menu that still has no
    // parent was not shown and is ended here; one with a parent belongs to the scene, and only the
    // reference is dropped.
    if (preparedView && !preparedView->getParent())
        preparedView->onTerm();
    preparedView.reset();
}

ViewState* ViewStateLoader::getPreparedView() const {
    return preparedView.get();
}

void ViewStateLoader::onInitAnimationIn() {
    // Kept in a member because `onInitAnimationOut` opens these same halves.
    halves = CurtainHalves::add(*this);
    for (Node* node :
         {static_cast<Node*>(progressBar), static_cast<Node*>(progressBarInner), static_cast<Node*>(logo)}) {
        // Made transparent at once, so that nothing shows before the fade begins. Opacity is
        // separate from visibility: a logo hidden behind the notice stays hidden.
        node->setOpacity(0);
        addActionIn(targeted(node, fadeIn(kFadeSeconds)));
    }
}

void ViewStateLoader::onInitAnimationOut() {
    halves.queueOpening(*this, kFadeSeconds);
    for (Node* node : {static_cast<Node*>(progressBar), static_cast<Node*>(progressBarInner), static_cast<Node*>(logo)})
        addActionOut(targeted(node, fadeOut(kFadeSeconds)));
    // Matches the halves and the fades, which run side by side for the same time.
    setOutDuration(kFadeSeconds);
}

void ViewStateLoader::onAnimationInEnd() {
    controller->resetAnimation();
}

void ViewStateLoader::onAnimationOutEnd() {
    controller->resetAnimation();
}

void ViewStateLoader::onTerm() {
    ViewState::onTerm();
    // A tick left pending would go on loading, or start the game, from a screen that has ended.
    stopAllActionsByTag(kTickTag);
    // A main menu built ahead and never shown goes with the boot screen.
    if (preparedView && !preparedView->getParent())
        preparedView->onTerm();
    preparedView.reset();
}

} // namespace trove
