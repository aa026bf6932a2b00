/*
 * Lays out a dialog on paper in coordinates whose origin is the centre of the box. addPaper must
 * come first, because it measures the paper that addInkLabel wraps against. A subclass then adds
 * up its label heights, sizes the box and passes the same height to placeTitle and addOkButton.
 * keepClearOfButton comes last, since it shifts what has already been placed.
 */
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
    // In a box of 400 a button of 60 is centred at -140, so its lower edge is at -170, 30 above
    // the bottom at -200.
    ok->setPosition(0, heightOf(ok) - 0.5f * boxHeight);
    return ok;
}

void DialogViewPaper::keepClearOfButton(MenuItem* ok, const Node* lowest) {
    const float buttonTop = ok->getPosition().y + 0.75f * heightOf(ok);
    const float textBottom = lowest->getPosition().y - 0.5f * heightOf(lowest);
    const float overlap = buttonTop - textBottom;
    if (overlap <= 0)
        return;
    const Size size = getContentSize();
    resizeBox({size.width, size.height + overlap});
    // The box grows about its centre, half at each end. With an overlap of 20 the texts go up 10
    // and the button goes down 10, which opens the missing 20 between them.
    for (const auto& child : getChildren())
        if (child.get() != box && child.get() != menu)
            child->setPositionY(child->getPosition().y + 0.5f * overlap);
    ok->setPositionY(ok->getPosition().y - 0.5f * overlap);
}

} // namespace trove
