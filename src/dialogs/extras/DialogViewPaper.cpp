#include "dialogs/extras/DialogViewPaper.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "dialogs/extras/ExtrasSheet.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

void DialogViewPaper::addPaper() {
    (void)loadExtrasSheet();
    addBox(1, 1, kPaperPicture);
    paper = box->getOriginalSize();
    addMenu(0);
}

Label* DialogViewPaper::addInkLabel(std::string_view literal, float fontSize, Node* parent, float width) {
    const float wrap = width == 0 ? 0.9f * paper.width : (width < 0 ? 0 : width);
    Label* label = addLabel(literal, fontSize, wrap, parent);
    label->setColor(kInk);
    return label;
}

Node* DialogViewPaper::placeTitle(Label* title, Node* ornament, float boxHeight) const {
    const float titleHeight = heightOf(title);
    title->setPosition(0, 0.5f * boxHeight - 1.5f * titleHeight);
    ornament->setPosition(0, title->getPosition().y - 0.5f * titleHeight - 0.5f * heightOf(ornament));
    return ornament;
}

MenuItem* DialogViewPaper::addOkButton(MenuCallback callback, float boxHeight) {
    MenuItem* ok = addButton(controller->skinManager->getSkinPopupMenuItemOk(), std::move(callback));
    ok->setPosition(0, heightOf(ok) - 0.5f * boxHeight);
    return ok;
}

} // namespace trove
