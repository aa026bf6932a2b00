/*
 * Builds the box in two passes: labels and button are made first, then their measured heights size
 * the box and stack the parts from the top down. Nothing has its final place until `positionAll`
 * has run.
 */
#include "dialogs/DialogViewGotPowerup.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

struct PowerupTexts {
    const char* message;
    const char* description;
};
/// By powerup: hammer, wand, bomb.
constexpr PowerupTexts kPowerupTexts[] = {
    {"IDS_GOT_POWERUP_HAMMER_MSG", "IDS_GOT_POWERUP_HAMMER_DESC"},
    {"IDS_GOT_POWERUP_WAND_MSG", "IDS_GOT_POWERUP_WAND_DESC"},
    {"IDS_GOT_POWERUP_BOMB_MSG", "IDS_GOT_POWERUP_BOMB_DESC"},
};

} // namespace

bool DialogViewGotPowerup::init() {
    addBox(1, 1);
    initLabels();
    initMenu();
    positionAll();
    dispatch(EventInfoPopup);
    return true;
}

void DialogViewGotPowerup::initLabels() {
    const int powerup = controller->dialogArgument;
    // A number outside 0 to 2 leaves message and description empty and keeps the table from being
    // read out of bounds; title and button still appear.
    const bool known = powerup >= 0 && powerup < int(std::size(kPowerupTexts));
    const float width = 0.8f * boxPictureSize().width;
    titleLabel = addTextLabel("IDS_GOT_POWERUP_TITLE", 32, width);
    messageLabel = addLabel(known ? text(kPowerupTexts[powerup].message) : std::string(), 24, width);
    descriptionLabel = addLabel(known ? text(kPowerupTexts[powerup].description) : std::string(), 24, width);
}

void DialogViewGotPowerup::initMenu() {
    addMenu(0);
    okItem = addButton(controller->skinManager->getSkinPopupMenuItemOk(), clickThen(&GameController::doDialogCancel));
}

void DialogViewGotPowerup::positionAll() {
    const Size natural = boxPictureSize();
    const float title = titleLabel->getContentSize().height;
    const float message = messageLabel->getContentSize().height;
    const float description = descriptionLabel->getContentSize().height;
    // With a title of 40, a message of 30, a description of 100 and a picture 400 high, this gives
    // 80 + 60 + 110 + 200 = 450.
    resizeBox({natural.width, 2 * title + 2 * message + 1.1f * description + 0.5f * natural.height});
    const float height = getContentSize().height;
    titleLabel->setPosition(0, 0.5f * height - 2 * title);
    // In the same example the title stands at 225 - 80 = 145, the message at 145 - 48 - 15 = 82
    // and the description at 82 - 30 - 50 = 2.
    const float messageY = titleLabel->getPosition().y - 1.2f * title - 0.5f * message;
    messageLabel->setPosition(0, messageY);
    const float descriptionY = messageY - message - 0.5f * description;
    descriptionLabel->setPosition(0, descriptionY);
    // One button height below the description's lower edge, which leaves half a button of space
    // between them.
    okItem->setPosition(0, descriptionY - 0.5f * description - okItem->getContentSize().height);
}

} // namespace trove
