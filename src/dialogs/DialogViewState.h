#pragma once

#include "app/state/ViewState.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class DialogView;
struct DialogLayerKind;

/// The layer of a pushed dialog state: a dark overlay over the visible area and one dialog box over it, both animated
/// in and out with the layer. Every dialog state is hosted by this one class; what differs between them (the node's
/// name, the box it builds, where the box stands, what the back key does) is a row of the table in the source.
///
/// Only the layer that has the focus takes touches: a layer under another dialog, or one on its way out, turns its
/// buttons off, so that a second tap can't reach a box that is already leaving.
class DialogViewState : public ViewState {
public:
    /// A layer of the kind's state; the kind is a row of the table and outlives the layer.
    explicit DialogViewState(const DialogLayerKind& kind);

    [[nodiscard]] bool init() override;
    /// Creates the overlay, then the dialog, and puts the dialog in place.
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationInStopped() override;
    void onAnimationOutEnd() override;
    void onFocus() override;
    void onLostFocus() override;

    [[nodiscard]] DialogView* getDialog() const { return dialog; }
    [[nodiscard]] CustomDrawNode* getOverlay() const { return overlay; }

private:
    void setTouchable(bool on);

    const DialogLayerKind& kind;
    CustomDrawNode* overlay = nullptr;
    DialogView* dialog = nullptr;
};

/// Builds the layer of a dialog state, named and set up, ready to be pushed on the view stack; null for a state that
/// no dialog here hosts.
[[nodiscard]] DialogViewState* createDialogViewState(State state, GameController* controller);

/// The opacity of a dialog layer's overlay when it is fully in.
inline constexpr float kDialogOverlayOpacity = 156;

} // namespace trove
