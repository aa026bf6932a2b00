/*
 * Lays out the question above the centre and the two buttons below it, with places measured in
 * each part's own size.
 */
#include "dialogs/DialogViewConfirmation.h"

#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool DialogViewConfirmation::init() {
    addBox(0.9f, 0.65f);
    addMenu();

    Label* label = addLabel(question, 30, 0.8f * getContentSize().width);
    const int lines = label->getLineCount();
    // One line is raised by 0.9 of its height, three lines by 0.3 of theirs.
    const float share = lines > 1 ? 0.9f / float(lines) : 0.9f;
    label->setPosition(0, share * label->getBoundingBox().size.height);

    okItem = addButton("dialogs/menu_nav_ok.png", okCallback);
    place(okItem, -0.9f, -0.8f);
    closeItem = addButton("dialogs/menu_close.png", cancelCallback);
    place(closeItem, 0.9f, -0.8f);
    return true;
}

} // namespace trove
