#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace trove {

/// The frame of a scroll view whose items would scale as they pass its middle. So far it only holds the touch: while
/// it is in the scene it listens before the nodes (fixed priority -1) and claims no touch, so it hears nothing beyond
/// the beginnings.
class ScaledScrollView : public Node {
public:
    static constexpr int kTouchPriority = -1;

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    [[nodiscard]] TouchListener* getTouchListener() const { return touchListener.get(); }

private:
    Ptr<TouchListener> touchListener;
};

/// An item of a scaled scroll view.
class ScaledScrollItem : public Node {};

} // namespace trove
