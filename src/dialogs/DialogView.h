#pragma once

#include "app/state/CustomEventType.h"
#include "engine/base/Geometry.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

#include <new>
#include <string>
#include <string_view>

namespace trove {

class GameController;
class MenuItemImageBright;

/// The base of every dialog box: a node centred on its nine-slice box, holding the controller and the menu of the
/// box's buttons, that drops in from above the screen and lifts out again. Its coordinates have their origin at the
/// box's centre, so that a subclass's `init` reads as its layout through the helpers below.
///
/// A dialog is made by `createDialog<Kind>(controller, ...)`, which runs `init` and hands the dialog to reference
/// counting, or answers null when it can't be built. The controller outlives every dialog.
class DialogView : public Node {
public:
    /// The labels' font and brown, shared by every box.
    static constexpr const char* kFont = "fonts/popup2.ttf";
    static constexpr Rgb kTextColor{128, 79, 28};
    static constexpr const char* kBoxPicture = "popup.9.png";

    explicit DialogView(GameController* controller);

    /// Builds the whole dialog; false when it can't.
    [[nodiscard]] virtual bool init() { return true; }
    /// Starts the drop-in from the dialog's final place; answers its length in seconds.
    virtual float animateIn();
    /// Starts the lift-out; answers its length in seconds.
    virtual float animateOut();

    [[nodiscard]] GameController* getController() const { return controller; }
    [[nodiscard]] Menu* getMenu() const { return menu; }
    [[nodiscard]] NineSlice* getBox() const { return box; }
    [[nodiscard]] Rect getArea() const { return area; }

protected:
    /// The natural size of the box picture.
    [[nodiscard]] static Size boxPictureSize(std::string_view picture = kBoxPicture);
    /// The box at the origin, at a size given as fractions of its picture's natural size; the dialog takes its size.
    NineSlice* addBox(float widthShare, float heightShare, std::string_view picture = kBoxPicture);
    /// Gives box and dialog a new size.
    void resizeBox(Size size);
    /// The menu at the origin, at the given z-order.
    Menu* addMenu(int z = 1);

    /// The text of a key in the player's language.
    [[nodiscard]] std::string text(std::string_view key) const;
    /// A brown label of the box's font, centred, wrapping at the width; added to the parent, the dialog by default.
    Label* addLabel(std::string_view literal, float fontSize, float width, Node* parent = nullptr,
                    TextAlignment alignment = TextAlignment::Center);
    Label* addTextLabel(std::string_view key, float fontSize, float width, Node* parent = nullptr) {
        return addLabel(text(key), fontSize, width, parent);
    }
    /// A title over a message, both wrapping at the width, with the box grown to hold them: its height becomes two
    /// title heights, the message's and half its height before. The title's centre sits `titleDrop` title heights
    /// below the top, and the message hangs `messageHang` of its own height below the title's lower edge.
    struct TitleAndMessage {
        Label* title;
        Label* message;
    };
    TitleAndMessage addTitleAndMessage(std::string_view titleKey, float titleSize, std::string_view messageKey,
                                       float messageSize, float width, float titleDrop, float messageHang);
    /// A sprite of a sheet's frame at the place, added to the dialog.
    Node* addPicture(std::string_view frame, Vec2 position, int z = 0);
    /// A brightening button of a sheet's frame, added to the menu (the dialog's by default). Place it with `place`,
    /// since most positions are measured in the button's own size.
    MenuItemImageBright* addButton(std::string_view frame, MenuCallback callback, Menu* into = nullptr);
    /// The close button, at three quarters of its size, in the box's top-right corner.
    MenuItemImageBright* addCloseButton(MenuCallback callback);
    /// Puts the node at a place given in multiples of its own size: (x × width, y × height).
    static void place(Node* node, float x, float y);

    /// A callback that posts the click and then runs one of the controller's commands.
    [[nodiscard]] MenuCallback clickThen(void (GameController::*command)()) const;
    void dispatch(CustomEventType event) const;

    GameController* controller;
    NineSlice* box = nullptr;
    Menu* menu = nullptr;
    Rect area{};
};

/// Makes a dialog: constructs it with the arguments, runs `init`, and answers it autoreleased, or null when memory
/// ran out or `init` failed.
template <typename Kind, typename... Arguments>
Kind* createDialog(Arguments&&... arguments) {
    Kind* dialog = new (std::nothrow) Kind(std::forward<Arguments>(arguments)...);
    if (!dialog)
        return nullptr;
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    autorelease(dialog);
    return dialog;
}

} // namespace trove
