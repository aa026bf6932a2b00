/*
 * Fills a box of fixed height with a title and four buttons, each of which hands over to a method
 * of the controller. The box is resized before anything is placed in it, and addMenu runs before
 * the buttons that go into its menu.
 */
#include "dialogs/DialogViewSettingsGameplay.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool DialogViewSettingsGameplay::init() {
    addBox(0.9f, 1);
    resizeBox({getContentSize().width, 300});

    // The same word in every language.
    Label* title = addLabel("Menu", 30, 0.8f * getContentSize().width);
    // Lifts the title by its own height above the box's centre, clear of the buttons placed below.
    title->setPosition(0, title->getBoundingBox().size.height);

    addMenu();
    const SkinManager& skins = *controller->skinManager;
    closeItem = addCloseButton(clickThen(&GameController::doDialogCancel));
    repeatItem = addButton(skins.getSkinPopupMenuItemRepeatBig(), clickThen(&GameController::doNewLevel));
    place(repeatItem, 0, -0.7f);
    worldsItem = addButton(skins.getSkinPopupMenuItemWorlds(), clickThen(&GameController::doLoadingChooseWorld));
    place(worldsItem, -1.3f, -0.4f);
    homeItem = addButton(skins.getSkinPopupMenuItemHome(), clickThen(&GameController::doLoadingMainMenu));
    place(homeItem, 1.3f, -0.4f);
    return true;
}

} // namespace trove
