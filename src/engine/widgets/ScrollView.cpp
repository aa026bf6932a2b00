/*
 * Moves an inner container behind a clipped window, by finger, wheel or call. A drag moves it
 * directly; a release sets it coasting, and scrollTo either jumps or starts a glide. Coasting and
 * gliding advance in update, which runs until the motion is over and the bars have faded. The
 * positions are those of the container, and getLowestPosition and getHighestPosition bound them;
 * both are virtual, so a derived view can shift the limits for all of these paths at once.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Touching.h"
#include "platform/Clock.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// How far a finger moves before the view takes the touch over, in design units.
constexpr float kDragStart = 6;
// Coasting loses this share of its speed every second, and stops below the least speed.
constexpr float kFriction = 0.95f;
// In design units a second.
constexpr float kLeastSpeed = 15;
// Beyond an edge a drag moves the content by half as much, and a bounce takes this long to come back.
constexpr float kBeyondEdge = 0.5f;
constexpr float kBounceTime = 0.3f;
// Design units for each unit of wheel movement.
constexpr float kWheelStep = 40;
constexpr float kBarWidth = 4;
// Seconds at full strength after the last movement; the fade then takes another 0.3.
constexpr float kBarsLinger = 0.6f;

} // namespace

ScrollView::ScrollView() : inner(create<Layout>()) {
    Layout::setClippingEnabled(true);
    addChild(inner);
    setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    setInnerContainerSize(inner->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    // The container is never smaller than the view.
    const Size view = getContentSize();
    // Measured before the resize, as the lowest position depends on the content's height. In a
    // view 200 high, content of 500 at y = -250 is 50 from its top position of -300; grown to 600
    // it moves to -350, so the same part stays in sight.
    const Vec2 fromTop = inner->getPosition() - getLowestPosition();
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner->setPosition(clampToLimits({inner->getPosition().x, getLowestPosition().y + fromTop.y}));
}

// The lowest y shows the top of the content: 500 high in a view of 200, it sits at -300 with the
// upper edges level. Scrolling down raises y towards 0.
Vec2 ScrollView::getLowestPosition() const {
    const Size view = getContentSize();
    const Size content = inner->getContentSize();
    return {view.width - content.width, view.height - content.height};
}

Vec2 ScrollView::getHighestPosition() const {
    const Vec2 lowest = getLowestPosition();
    return {0, std::max(0.0f, lowest.y)};
}

// std::clamp needs its lower bound to be no greater than the upper one, hence the min and max
// around limits that a derived class may set.
Vec2 ScrollView::clampToLimits(Vec2 position) const {
    const Vec2 lowest = getLowestPosition();
    const Vec2 highest = getHighestPosition();
    return {std::clamp(position.x, std::min(lowest.x, highest.x), highest.x),
            std::clamp(position.y, std::min(lowest.y, highest.y), std::max(lowest.y, highest.y))};
}

Vec2 ScrollView::getInnerPosition() const {
    return inner->getPosition();
}

Vec2 ScrollView::alongDirection(Vec2 offset) const {
    return {direction == Direction::Vertical ? 0 : offset.x, direction == Direction::Horizontal ? 0 : offset.y};
}

void ScrollView::report(Event event) {
    if (onEvent)
        onEvent(*this, event);
}

// Setting the timer to 0 brings the scroll bars back to full strength.
void ScrollView::moveInner(Vec2 position) {
    inner->setPosition(position);
    barsShownFor = 0;
    report(Event::Scrolling);
}

void ScrollView::startMoving() {
    scheduleUpdate();
}

// Ends any coasting or earlier glide. Without a positive time it jumps, which also keeps update
// from dividing by a zero length; a jump reports Scrolling but no Ended.
void ScrollView::scrollTo(Vec2 position, float seconds) {
    coasting = false;
    const Vec2 target = clampToLimits(position);
    if (seconds <= 0) {
        gliding = false;
        moveInner(target);
        return;
    }
    gliding = true;
    glideFrom = inner->getPosition();
    glideTo = target;
    glideTime = 0;
    glideLength = seconds;
    startMoving();
}

void ScrollView::scrollToTop(float seconds) {
    scrollTo({inner->getPosition().x, getLowestPosition().y}, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    scrollTo({inner->getPosition().x, getHighestPosition().y}, seconds);
}

// 0 is the top and 100 the bottom: between -300 and 0, 25 percent gives -225.
void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    const float lowest = getLowestPosition().y;
    scrollTo({inner->getPosition().x, lowest + (getHighestPosition().y - lowest) * percent / 100}, seconds);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    if (wheel)
        return;
    wheel = create<WheelListener>();
    wheel->onScroll = [this](Vec2 location, float amount) {
        if (!isTouchInside(*this, location))
            return false;
        // Only a purely horizontal view moves sideways. In the others a positive amount lowers y,
        // which goes towards the top.
        const Vec2 step = direction == Direction::Horizontal ? Vec2(amount, 0) : Vec2(0, -amount);
        scrollTo(inner->getPosition() + step * kWheelStep, 0);
        return true;
    };
    Engine::get().getEvents().add(wheel.get(), this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(*this, touch.location))
        return false;
    // A touch stops content in motion, but it becomes a drag only once the finger has moved far
    // enough.
    pressed = true;
    dragging = false;
    coasting = false;
    gliding = false;
    velocity = {0, 0};
    lastMoveTime = Clock::seconds();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!pressed)
        return;
    if (!dragging) {
        // Only movement along the view's direction counts, so a sideways slide over a vertical
        // list doesn't start a drag.
        if (glm::length(alongDirection(touch.location - touch.startLocation)) < kDragStart)
            return;
        dragging = true;
        Engine::get().getEvents().takeOverTouch(getListener());
        startMoving();
    }
    const Vec2 step = alongDirection(touch.location - touch.previousLocation);
    Vec2 position = inner->getPosition() + step;
    const Vec2 inside = clampToLimits(position);
    // The whole overshoot is halved at each move, not just the new step. From the edge, a step of
    // 20 ends 10 beyond it; a further 10 makes 20, which is halved to 10 again.
    position = bounce ? inside + (position - inside) * kBeyondEdge : inside;
    moveInner(position);
    const double now = Clock::seconds();
    const auto elapsed = static_cast<float>(now - lastMoveTime);
    lastMoveTime = now;
    // Smooths out uneven steps, with more weight on the newest. After a speed of 100, a step of 8
    // in 0.016 seconds, which is 500, gives 30 + 350 = 380. Two moves at the same instant would
    // divide by zero.
    if (elapsed > 0)
        velocity = velocity * 0.3f + step / elapsed * 0.7f;
}

void ScrollView::onTouchEnded(const Touch&) {
    const bool wasDragging = dragging;
    pressed = dragging = false;
    // A finger that stood still before lifting gives no flick.
    if (Clock::seconds() - lastMoveTime > 0.1)
        velocity = {0, 0};
    if (wasDragging)
        onRelease(velocity);
    else
        report(Event::Ended);
}

void ScrollView::onTouchCancelled(const Touch&) {
    pressed = dragging = false;
    // Even without speed the release has to run: it brings content back from beyond an edge, and a
    // derived view can settle it in its own way.
    onRelease({0, 0});
}

void ScrollView::onRelease(Vec2 releaseVelocity) {
    velocity = releaseVelocity;
    coasting = true;
    startMoving();
}

void ScrollView::update(float seconds) {
    barsShownFor += seconds;
    if (gliding) {
        glideTime += seconds;
        const float progress = std::min(1.0f, glideTime / glideLength);
        // Each position is worked out from the start and the progress, so no error adds up over
        // the frames and the glide ends on its target.
        inner->setPosition(glideFrom + (glideTo - glideFrom) * ease(Easing::QuadOut, progress));
        barsShownFor = 0;
        report(Event::Scrolling);
        if (progress >= 1) {
            gliding = false;
            report(Event::Ended);
        }
    } else if (coasting) {
        Vec2 position = inner->getPosition() + velocity * seconds;
        // The power makes the slowing independent of the frame rate: 5 percent of the speed is
        // left after each second. From 1000 it falls below the least speed after about 1.4
        // seconds.
        velocity *= std::pow(1 - kFriction, seconds);
        const Vec2 inside = clampToLimits(position);
        if (position != inside) {
            if (bounce) {
                // Out past the edge: come back, as a glide.
                coasting = false;
                // The glide starts from where the container is, so the overshoot has to be applied
                // before scrollTo.
                inner->setPosition(position);
                scrollTo(inside, kBounceTime);
                return;
            }
            position = inside;
            velocity = {0, 0};
        }
        moveInner(position);
        if (glm::length(velocity) < kLeastSpeed) {
            coasting = false;
            // A listener called by moveInner may have moved the container or changed the limits,
            // so they are asked again before the motion counts as ended.
            if (inner->getPosition() != clampToLimits(inner->getPosition()))
                scrollTo(clampToLimits(inner->getPosition()), kBounceTime);
            else
                report(Event::Ended);
        }
    } else if (!dragging && barsShownFor > kBarsLinger + 0.3f) {
        // Updates go on after the motion until the bars have faded, 0.9 seconds after the last
        // movement.
        unscheduleUpdate();
    }
    Engine::noteChange();
}

void ScrollView::visit(const DrawContext& parentContext) {
    if (!isVisible())
        return;
    const DrawContext context = makeContext(parentContext);
    pushClipOf(context, getContentSize());
    // The bars come after the children to lie on top of them, and before popClip so that they are
    // clipped too. Each pushed clip needs its pop.
    visitInOrder(context);
    if (bars)
        drawBars(context);
    context.renderer.popClip();
}

void ScrollView::drawBars(const DrawContext& context) {
    // Full until the linger time is over, then falling: 0.75 seconds after the last movement it is
    // 0.5.
    const float fade = std::clamp(1 - (barsShownFor - kBarsLinger) / 0.3f, 0.0f, 1.0f);
    if (fade <= 0)
        return;
    const Size view = getContentSize();
    const Size content = inner->getContentSize();
    const Vec2 position = inner->getPosition();
    DrawContext bar = context;
    bar.color = barColor;
    bar.opacity *= barOpacity / 255 * fade;
    Vertex corners[4];
    if (direction != Direction::Horizontal && content.height > view.height) {
        // The bar is to the view as the view is to the content: 200 of 500 gives a length of 80.
        // At the top position it spans 120 to 200, at the bottom 0 to 80. The check above also
        // keeps the divisor below greater than zero.
        const float length = view.height * view.height / content.height;
        const float travelled = (position.y - getLowestPosition().y) / (content.height - view.height);
        const float top = view.height - travelled * (view.height - length);
        makeQuad(bar, {{view.width - kBarWidth - 2, top - length}, {kBarWidth, length}}, {}, nullptr, corners);
        context.renderer.addQuad({}, corners);
    }
    if (direction != Direction::Vertical && content.width > view.width) {
        const float length = view.width * view.width / content.width;
        // Horizontal travel starts from x = 0, the left end, and grows as x goes negative.
        const float travelled = -position.x / (content.width - view.width);
        makeQuad(bar, {{travelled * (view.width - length), 2}, {length, kBarWidth}}, {}, nullptr, corners);
        context.renderer.addQuad({}, corners);
    }
}

} // namespace trove
