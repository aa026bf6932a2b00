#pragma once

#include "engine/widgets/Widget.h"

#include <functional>

namespace trove {

/// A window onto a larger inner container that a finger drags, the mouse wheel scrolls and a flick sets coasting.
/// Once a finger has moved a few units it takes the touch over, so that the button under it is not pressed. It
/// cuts its content off at its edges, can bounce back from them, and shows thin scroll bars while it moves.
/// Anchored at (0, 0). Content goes into the inner container, which rests with its top at the view's top.
/// The mouse wheel turned away from the user shows what is above.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Event { Scrolling, Ended };

    ScrollView();

    void setDirection(Direction newDirection) { direction = newDirection; }
    [[nodiscard]] Direction getDirection() const { return direction; }
    void setContentSize(Size size) override;
    void setInnerContainerSize(Size size);
    [[nodiscard]] Layout* getInnerContainer() const { return inner; }
    void addContent(Node* node, int z = 0) { inner->addChild(node, z); }
    void setBounceEnabled(bool on) { bounce = on; }
    void setScrollBarEnabled(bool on) { bars = on; }
    /// The bars' colour and opacity (0 to 255) while they show; grey at 150 by default.
    void setScrollBarColor(Rgb color) { barColor = color; }
    void setScrollBarOpacity(float opacity) { barOpacity = opacity; }
    void setEventListener(std::function<void(ScrollView&, Event)> listener) { onEvent = std::move(listener); }

    /// Scrolls so that the inner container sits at this position, within its limits, over `seconds`.
    void scrollTo(Vec2 position, float seconds);
    void jumpTo(Vec2 position) { scrollTo(position, 0); }
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    /// 0 is the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds);
    [[nodiscard]] Vec2 getInnerPosition() const;
    [[nodiscard]] bool isMoving() const { return dragging || coasting || gliding; }

    void update(float seconds) override;
    void visit(const DrawContext& context) override;
    void onEnter() override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// The drag has ended: a page view snaps, others coast.
    virtual void onRelease(Vec2 velocity);

    /// The inner container's least and greatest positions.
    [[nodiscard]] virtual Vec2 getLowestPosition() const;
    [[nodiscard]] virtual Vec2 getHighestPosition() const;
    [[nodiscard]] Vec2 clampToLimits(Vec2 position) const;
    void moveInner(Vec2 position);
    void report(Event event);

private:
    [[nodiscard]] Vec2 alongDirection(Vec2 offset) const;
    void startMoving();
    void drawBars(const DrawContext& context);

    Layout* inner;
    Direction direction = Direction::Vertical;
    bool bounce = false;
    bool bars = true;
    Rgb barColor{128, 128, 128};
    float barOpacity = 150;
    bool dragging = false;
    bool pressed = false;
    bool coasting = false;
    bool gliding = false;
    Vec2 velocity{0, 0};
    Vec2 glideFrom{0, 0};
    Vec2 glideTo{0, 0};
    float glideTime = 0;
    float glideLength = 0;
    float barsShownFor = 1e9f; // hidden until the view first moves
    double lastMoveTime = 0;
    std::function<void(ScrollView&, Event)> onEvent;
    Ptr<WheelListener> wheel;
};

} // namespace trove
