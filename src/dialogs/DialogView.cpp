/*
 * Supplies the building blocks from which a dialog's `init` lays out its box, and the two
 * animations that bring the box in and out. `addBox` and `addMenu` set the `box` and `menu` that
 * later helpers use without a check, so they come first. Places are computed from the size at the
 * time of the call, so a box is resized before its parts are placed.
 */
#include "dialogs/DialogView.h"

#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

/// The top of the visible area plus half the height: a box there lies wholly above the screen.
float aboveTheScreen(float height) {
    // With the visible area from 0 to 1000 and a box 400 high, the centre goes to 1200 and the
    // lower edge to 1000, just out of sight.
    const Rect visible = Engine::get().getView().getVisibleRect();
    return visible.origin.y + visible.size.height + 0.5f * height;
}

} // namespace

// Lets a fade of the dialog reach its box, labels and buttons.
DialogView::DialogView(GameController* controller) : controller(controller) {
    setCascadeOpacityEnabled(true);
}

// The current position is taken as the target, so the dialog must be placed before this runs. The
// move ends a tenth of the height above that place: 40 higher for a box 400 high.
float DialogView::animateIn() {
    const Vec2 target = getPosition();
    const float height = getContentSize().height;
    setScaleY(0.1f);
    setPosition(target.x, aboveTheScreen(height));
    runAction(spawn(easeSineInOut(scaleTo(0.35f, 1)), easeBackOut(moveTo(0.5f, {target.x, target.y + 0.1f * height}))));
    // The two actions run together, so the length is that of the longer one, the move. Change both
    // numbers together.
    return 0.5f;
}

float DialogView::animateOut() {
    const float height = getContentSize().height;
    runAction(spawn(easeSineOut(scaleTo(0.2f, 1, 0.05f)),
                    easeSineIn(moveTo(0.4f, {getPosition().x, aboveTheScreen(height)}))));
    return 0.4f;
}

// The nine-slice is made only to be measured and is never added to a parent.
Size DialogView::boxPictureSize(std::string_view picture) {
    return create<NineSlice>(picture)->getOriginalSize();
}

// For a picture of 600 by 800, shares of 0.9 and 0.65 give a box of 540 by 520.
NineSlice* DialogView::addBox(float widthShare, float heightShare, std::string_view picture) {
    box = create<NineSlice>(picture);
    addChild(box);
    const Size natural = box->getOriginalSize();
    resizeBox({widthShare * natural.width, heightShare * natural.height});
    return box;
}

// Box and dialog must keep the same size, because layouts read the dialog's. Parts already placed
// don't move along.
void DialogView::resizeBox(Size size) {
    box->setContentSize(size);
    setContentSize(size);
}

Menu* DialogView::addMenu(int z) {
    menu = create<Menu>();
    addChild(menu, z);
    return menu;
}

// Without a language manager the key itself is shown.
std::string DialogView::text(std::string_view key) const {
    return controller->languageManager ? controller->languageManager->getString(key) : std::string(key);
}

Label* DialogView::addLabel(std::string_view literal, float fontSize, float width, Node* parent,
                            TextAlignment alignment) {
    auto* label = create<Label>(literal, kFont, fontSize, width, alignment);
    label->setColor(kTextColor);
    (parent ? parent : this)->addChild(label);
    return label;
}

// The labels are made first because their heights are known only after wrapping. With a title of
// 40, a message of 100 and a box of 400, the new height is 80 + 100 + 200 = 380. A drop of 1 then
// puts the title at 190 - 40 = 150, and a hang of 0.5 the message at 150 - 20 - 50 = 80.
DialogView::TitleAndMessage DialogView::addTitleAndMessage(std::string_view titleKey, float titleSize,
                                                           std::string_view messageKey, float messageSize, float width,
                                                           float titleDrop, float messageHang) {
    Label* title = addTextLabel(titleKey, titleSize, width);
    Label* message = addTextLabel(messageKey, messageSize, width);
    const float titleHeight = title->getContentSize().height;
    const float messageHeight = message->getContentSize().height;
    const Size before = getContentSize();
    resizeBox({before.width, 2 * titleHeight + messageHeight + 0.5f * before.height});
    title->setPosition(0, 0.5f * getContentSize().height - titleDrop * titleHeight);
    message->setPosition(0, title->getPosition().y - 0.5f * titleHeight - messageHang * messageHeight);
    return {title, message};
}

Node* DialogView::addPicture(std::string_view frame, Vec2 position, int z) {
    auto* sprite = create<Sprite>(frame);
    sprite->setPosition(position);
    addChild(sprite, z);
    return sprite;
}

// Without `into`, `addMenu` must have been called before.
MenuItemImageBright* DialogView::addButton(std::string_view frame, MenuCallback callback, Menu* into) {
    auto* button = create<MenuItemImageBright>(frame, std::move(callback));
    (into ? into : menu)->addItem(button);
    return button;
}

MenuItemImageBright* DialogView::addCloseButton(MenuCallback callback) {
    MenuItemImageBright* close = addButton("dialogs/menu_close.png", std::move(callback));
    close->setScale(0.75f);
    const Size box = getContentSize();
    const Size size = close->getContentSize();
    // The content size ignores the scale. A button 80 wide is drawn 60 wide, so in a box of 600
    // its centre at 268 puts its right edge at 298, just inside the box.
    close->setPosition(0.5f * box.width - 0.4f * size.width, 0.5f * box.height - 0.4f * size.height);
    return close;
}

void DialogView::place(Node* node, float x, float y) {
    const Size size = node->getContentSize();
    node->setPosition(x * size.width, y * size.height);
}

// Captures the controller and not the dialog, so the callback doesn't depend on the dialog still
// being there.
MenuCallback DialogView::clickThen(void (GameController::*command)()) const {
    return [controller = controller, command](MenuItem&) {
        controller->dispatchEvent(EventClick);
        (controller->*command)();
    };
}

void DialogView::dispatch(CustomEventType event) const {
    controller->dispatchEvent(event);
}

} // namespace trove
