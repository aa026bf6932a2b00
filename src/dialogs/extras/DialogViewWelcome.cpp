/*
 * Builds the two welcome dialogs on the paper base. Each init creates its labels first, because
 * their wrapped heights decide how tall the box is, then stacks title, ornament and messages
 * downwards and puts the button at the bottom. The event that announces the dialog is dispatched
 * last, when the layout is final.
 */
#include "dialogs/extras/DialogViewWelcome.h"

#include "app/controller/GameController.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool DialogViewFirstWelcome::init() {
    addPaper();
    title = addInkLabel(text("IDS_FIRST_WELCOME_TITLE"), 32);
    Node* ornament = addPicture("dialogs/popup_ornament.png", {0, 0});
    messages = {addInkLabel(text("IDS_FIRST_WELCOME_MSG_1"), 24), addInkLabel(text("IDS_FIRST_WELCOME_MSG_3"), 24)};
    Label* first = messages[0];
    Label* second = messages[1];

    const float height =
        2 * heightOf(title) + heightOf(ornament) + 1.1f * heightOf(first) + heightOf(second) + 0.5f * paper.height;
    resizeBox({paper.width, height});
    placeTitle(title, ornament, height);
    // The message's top ends up half an ornament height plus a tenth of its own height below the
    // ornament. With an ornament of 20 and a message of 100 that gap is 20.
    first->setPosition(0, ornament->getPosition().y - heightOf(ornament) - 0.6f * heightOf(first));
    second->setPosition(0, first->getPosition().y - 0.5f * heightOf(first) - 0.9f * heightOf(second));

    okItem = addOkButton(clickThen(&GameController::doDialogCancel), height);
    keepClearOfButton(okItem, second);
    dispatch(EventFirstWelcome);
    return true;
}

std::pair<std::string, std::string> DialogViewWelcomeLocation::textKeys(int location) {
    // Numbers outside 1 to 6 get a pair of empty keys; 3 gives the keys ending in _3.
    if (location < 1 || location > 6)
        return {};
    const std::string number = std::to_string(location);
    return {"IDS_WELCOME_LOCATION_TITLE_" + number, "IDS_WELCOME_LOCATION_MSG_" + number};
}

bool DialogViewWelcomeLocation::init() {
    addPaper();
    const auto [titleKey, messageKey] = textKeys(location);
    title = addInkLabel(text(titleKey), 32);
    Node* ornament = addPicture("dialogs/popup_ornament.png", {0, 0});
    message = addInkLabel(text(messageKey), 24);

    const float height = 2 * heightOf(title) + heightOf(ornament) + 1.1f * heightOf(message) + 0.5f * paper.height;
    resizeBox({paper.width, height});
    placeTitle(title, ornament, height);
    message->setPosition(0, ornament->getPosition().y - heightOf(ornament) - 0.6f * heightOf(message));

    // The handler holds the controller's pointer and not the view. It cancels this dialog before
    // it asks for the next, so the two calls must keep their order.
    okItem = addOkButton(
        [controller = controller](MenuItem&) {
            controller->dispatchEvent(EventClick);
            controller->doDialogCancel();
            controller->doLocationDialog();
        },
        height);
    keepClearOfButton(okItem, message);
    dispatch(EventInfoPopup);
    return true;
}

} // namespace trove
