#pragma once

#include "dialogs/DialogView.h"

namespace trove {

/// The box of a lost level: it offers the level again, the level choice and, where the level allows it, an undo of
/// the last move. With a rewarded video ready, a panel rises from below the screen to stand under the box and offers
/// to skip the level by watching it.
class DialogViewLevelFailed : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;
    float animateIn() override;

    MenuItem* repeatItem = nullptr;
    /// Null on a level that can't undo, or that its time limit lost.
    MenuItem* undoItem = nullptr;
    MenuItem* worldsItem = nullptr;
    /// Null without a ready video.
    MenuItem* videoItem = nullptr;
    NineSlice* videoPanel = nullptr;

private:
    void initLabels();
    void initMenu();
    void initRewardedVideo();
    /// The panel's rise into place under the box.
    void animationCallback();
};

} // namespace trove
