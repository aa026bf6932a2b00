#pragma once

namespace trove {

class ViewLayer;

/// Hears every phase of a layer's animations. Each in- or out-animation opens with `onAnimationStart` and the
/// animation's own start, and closes with `onAnimationEnd` and how it ended. Listeners are not owned by the layers
/// they hear.
class ViewLayerListener {
public:
    virtual void onAnimationStart(ViewLayer* layer) = 0;
    virtual void onAnimationEnd(ViewLayer* layer) = 0;
    virtual void onAnimationInStart(ViewLayer* layer) = 0;
    virtual void onAnimationInEnd(ViewLayer* layer) = 0;
    virtual void onAnimationInStopped(ViewLayer* layer) = 0;
    virtual void onAnimationOutStart(ViewLayer* layer) = 0;
    virtual void onAnimationOutEnd(ViewLayer* layer) = 0;

protected:
    ~ViewLayerListener() = default;
};

} // namespace trove
