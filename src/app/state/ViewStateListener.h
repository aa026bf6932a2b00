#pragma once

namespace trove {

class ViewState;

/// Told when a screen's or a dialog layer's animation on the view stack reaches a point. The layer is only named:
/// at the out-end it may already have left the scene.
class ViewStateListener {
public:
    virtual void onAnimationStart(ViewState* view) = 0;
    virtual void onAnimationEnd(ViewState* view) = 0;
    virtual void onAnimationInStart(ViewState* view) = 0;
    virtual void onAnimationInEnd(ViewState* view) = 0;
    virtual void onAnimationOutStart(ViewState* view) = 0;
    virtual void onAnimationOutEnd(ViewState* view) = 0;

protected:
    ~ViewStateListener() = default;
};

} // namespace trove
