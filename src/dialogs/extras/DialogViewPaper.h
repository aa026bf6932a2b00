#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// The base of the boxes drawn on a sheet of paper (the welcomes and the briefings): black labels wrapping at nine
/// tenths of the paper, a title with an ornament under it, and an ok button at the bottom edge.
class DialogViewPaper : public DialogView {
public:
    static constexpr const char* kPaperPicture = "popup_paper.9.png";
    static constexpr Rgb kInk{0, 0, 0};

    using DialogView::DialogView;

protected:
    /// Reads the pictures, lays the paper at its natural size at the origin and adds the menu under it.
    void addPaper();
    /// A black label of the box's font; a width of 0 wraps at nine tenths of the paper, a negative one never.
    Label* addInkLabel(std::string_view literal, float fontSize, Node* parent = nullptr, float width = 0);
    /// The title's centre one and a half title heights under the top of a box of the given height, the ornament
    /// under it; answers the ornament.
    Node* placeTitle(Label* title, Node* ornament, float boxHeight) const;
    /// The ok button, its lower edge half its height above the bottom of a box of the given height.
    MenuItem* addOkButton(MenuCallback callback, float boxHeight);
    /// A long text in a small box can reach down to the button: then the box grows, its texts keep their distance
    /// from the top and the button from the bottom, until the lowest text clears the button by a quarter of its
    /// height.
    void keepClearOfButton(MenuItem* ok, const Node* lowest);
    static float heightOf(const Node* node) { return node->getContentSize().height; }

    /// The paper's natural size.
    Size paper{};
};

} // namespace trove
