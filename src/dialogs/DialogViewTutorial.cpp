/*
 * Builds the tutorial level's two boxes with one shared routine, each steered by its own row of
 * constants. The constructors only pick the row; init then makes the box, the texts and the button
 * in that order and announces the box with the row's event.
 */
#include "dialogs/DialogViewTutorial.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

// The base class keeps a reference to its row, not a copy, so the rows need static lifetime.
constexpr DialogViewTutorialNotice::Kind kBriefing{
    1.0f, 0.8f, "IDS_TUTORIAL_INFO_TITLE", "IDS_TUTORIAL_INFO_MSG", &GameController::doDialogCancel, EventLevelInfo};
constexpr DialogViewTutorialNotice::Kind kResult{0.9f,
                                                 0.9f,
                                                 "IDS_TUTORIAL_FINISHED_TITLE",
                                                 "IDS_TUTORIAL_FINISHED_MSG",
                                                 &GameController::doNextLevel,
                                                 EventLevelFinished3};

} // namespace

DialogViewTutorialLevelInfo::DialogViewTutorialLevelInfo(GameController* controller, int)
    : DialogViewTutorialNotice(controller, kBriefing) {}

DialogViewTutorialLevelFinished::DialogViewTutorialLevelFinished(GameController* controller)
    : DialogViewTutorialNotice(controller, kResult) {}

bool DialogViewTutorialNotice::init() {
    addBox(kind.boxWidthShare, 0.9f);
    initTitle();
    initMenu();
    dispatch(kind.event);
    return true;
}

void DialogViewTutorialNotice::initTitle() {
    addTitleAndMessage(kind.titleKey, 32, kind.messageKey, 24, kind.textWidthShare * getContentSize().width, 2, 0.6f);
}

void DialogViewTutorialNotice::initMenu() {
    addMenu(0);
    okItem = addButton(controller->skinManager->getSkinPopupMenuItemOk(), clickThen(kind.command));
    // Measured from the box's lower edge, so the texts must have settled the height first: a
    // button 80 high in a box 400 high lands at 80 - 200 = -120.
    okItem->setPosition(0, okItem->getContentSize().height - 0.5f * getContentSize().height);
}

} // namespace trove
