/*
 * Builds the box of a lost level and, when a reward is ready, a video offer beneath it. init makes
 * the box first, because the label and the panel take their sizes from it. The panel is built
 * hidden at its final place; animateIn later schedules animationCallback, which reads that place
 * as its target and brings the panel up from below the view. A null videoPanel means there is no
 * offer, and animateIn then adds nothing to the base animation.
 */
#include "dialogs/DialogViewLevelFailed.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/game/Game.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool DialogViewLevelFailed::init() {
    addBox(0.9f, 0.7f);
    addMenu();
    initLabels();
    initMenu();
    if (controller->isLevelFailedRewardAvailable())
        initRewardedVideo();
    dispatch(EventLevelFailed);
    return true;
}

void DialogViewLevelFailed::initLabels() {
    Label* label = addTextLabel("IDS_LEVEL_FAILED_SUBTITLE_1", 30, 0.8f * getContentSize().width);
    const int lines = label->getLineCount();
    const float share = lines > 1 ? 1.1f / float(lines) : 1.1f;
    label->setPosition(0, share * label->getBoundingBox().size.height);
}

void DialogViewLevelFailed::initMenu() {
    const SkinManager& skins = *controller->skinManager;
    repeatItem = addButton(skins.getSkinPopupMenuItemRepeatBig(), clickThen(&GameController::doNewLevel));
    place(repeatItem, 0, -0.9f);
    const Game* game = controller->game.get();
    if (game && game->isUndoAvailable() && game->failReason != MissionTimeType) {
        undoItem = addButton(skins.getSkinPopupMenuItemUndo(), [controller = controller](MenuItem&) {
            controller->dispatchEvent(EventUndo);
            controller->doUndo();
        });
        place(undoItem, 1.3f, -0.6f);
    }
    worldsItem = addButton(skins.getSkinPopupMenuItemWorlds(), clickThen(&GameController::doLoadingChooseLevel));
    place(worldsItem, -1.3f, -0.6f);
}

void DialogViewLevelFailed::initRewardedVideo() {
    const Size size = getContentSize();
    videoPanel = create<NineSlice>(kBoxPicture);
    videoPanel->setContentSize({0.9f * size.width, 0.5f * size.height});
    addChild(videoPanel);
    const Size panel = videoPanel->getContentSize();
    videoPanel->setPosition(0, -0.5f * size.height - 0.7f * panel.height);

    auto* panelMenu = create<Menu>();
    videoPanel->addChild(panelMenu);
    videoItem = addButton(
        controller->skinManager->getSkinPopupMenuItemVideo(),
        [this](MenuItem&) {
            videoPanel->setVisible(false);
            controller->dispatchEvent(EventClick);
            controller->doRewardedVideo();
        },
        panelMenu);
    const Size video = videoItem->getContentSize();
    videoItem->setPosition(panel.width - video.width, 0.5f * panel.height);

    Label* message = addTextLabel("IDS_WATCH_VIDEO_MESSAGE", 20, 0.8f * panel.width - video.width, videoPanel);
    // Inside the panel, x counts from the left edge. With a panel 500 wide and a button 100 wide,
    // the button stands at 400 and the message at 400 - 65 - 150 = 185; at its full width of 300
    // it ends at 335, short of the button's edge at 350.
    message->setPosition(videoItem->getPosition().x - 0.65f * video.width - 0.5f * (panel.width - 2 * video.width),
                         0.5f * panel.height);
    videoPanel->setVisible(false);
}

float DialogViewLevelFailed::animateIn() {
    const float duration = DialogView::animateIn();
    // The panel starts at 80% of the box's entrance and needs half a second more, so it can still
    // be moving when the returned duration is over.
    if (videoPanel)
        runAction(sequence(delay(0.8f * duration), call([this] { animationCallback(); })));
    return duration;
}

void DialogViewLevelFailed::animationCallback() {
    videoPanel->setScaleY(0.1f);
    // Must be read before the panel is moved away, as the final place is stored nowhere else.
    const Vec2 target = videoPanel->getPosition();
    const float visibleBottom = Engine::get().getView().getVisibleOrigin().y;
    // The panel's position is relative to this dialog, so the dialog's own y is taken off the
    // view's bottom edge. At 0.6 of its height below that edge, the panel starts wholly out of
    // view.
    videoPanel->setPositionY(visibleBottom - getPosition().y - 0.6f * videoPanel->getContentSize().height);
    videoPanel->runAction(spawn(easeSineInOut(scaleTo(0.35f, 1)), easeBackOut(moveTo(0.5f, target))));
    videoPanel->setVisible(true);
}

} // namespace trove
