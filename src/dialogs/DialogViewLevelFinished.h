#pragma once

#include "dialogs/DialogView.h"

#include <array>

namespace trove {

/// The box of a finished level: the stars just earned pulse over slowly breathing rays, under a title that praises
/// the result, with a big next button between the smaller worlds and repeat buttons.
class DialogViewLevelFinished : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    /// The full stars shown, as many as were earned; null for the others.
    std::array<Node*, 3> stars{};
    MenuItem* repeatItem = nullptr;
    MenuItem* nextItem = nullptr;
    MenuItem* worldsItem = nullptr;

private:
    void initFlash();
    void initLabels();
    void initMenu();
    void initStars();

    /// Hidden empty stars that only fix where the full ones go: left, right, centre.
    Node* anchorLeft = nullptr;
    Node* anchorRight = nullptr;
    Node* anchorCentre = nullptr;
};

} // namespace trove
