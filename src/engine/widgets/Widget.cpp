/*
 * Turns touches into highlights, callbacks and clicks, and draws boxes that can clip, stack and
 * colour their content. A widget's listener forwards a touch to the virtual handlers, which set
 * the highlight; a change of highlight or of the enabled flag reaches subclasses as one press
 * state, which a button shows by picture or by scale. Layouts move their children only when
 * arranged, and clip by wrapping the drawing of their subtree in a pushed rectangle.
 */
#include "engine/widgets/Widget.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Touching.h"

#include <algorithm>
#include <cmath>

namespace trove {

Widget::Widget() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Widget::setTouchEnabled(bool on) {
    touchEnabled = on;
    // A widget that is not running yet gets its listener in onEnter. Turning touch off leaves the
    // listener in place, and its onBegan then refuses new touches.
    if (on && isRunning())
        listen();
}

void Widget::setEnabled(bool on) {
    if (enabled == on)
        return;
    enabled = on;
    // The highlight outlasts disabling, so a widget enabled again under a held finger goes back to
    // Pressed.
    onPressStateChanged(getPressState());
    Engine::noteChange();
}

void Widget::setHighlighted(bool on) {
    if (highlighted == on)
        return;
    highlighted = on;
    onPressStateChanged(getPressState());
}

Widget::PressState Widget::getPressState() const {
    return !enabled ? PressState::Disabled : highlighted ? PressState::Pressed : PressState::Normal;
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled)
        listen();
}

void Widget::listen() {
    if (listener)
        return;
    listener = create<TouchListener>();
    TouchListener* own = listener.get();
    own->onBegan = [this, own](const Touch& touch) {
        if (!touchEnabled || !enabled || !onTouchBegan(touch))
            return false;
        // Decided anew at each claim, since the widget may have changed parents. Inside a scroll
        // view the touch is let through, so that the view can follow the same finger.
        own->swallowsTouches = !isInScrollView(*this);
        return true;
    };
    own->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    own->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    own->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    Engine::get().getEvents().add(own, this);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(*this, touch.location))
        return false;
    const Ptr<Widget> self(this);
    setHighlighted(true);
    if (touchCallback)
        touchCallback(*this, TouchEvent::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const Ptr<Widget> self(this);
    setHighlighted(isTouchInside(*this, touch.location));
    if (touchCallback)
        touchCallback(*this, TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Holds a reference through both callbacks, as either may drop the widget from its parent.
    const Ptr<Widget> self(this);
    // Tested before the highlight goes, because a button grown by the press shrinks back then. At
    // a resting width of 100 it reaches 55 from its centre while pressed, so a finger lifted at 53
    // still clicks.
    const bool inside = isTouchInside(*this, touch.location);
    setHighlighted(false);
    if (touchCallback)
        touchCallback(*this, TouchEvent::Ended);
    // The enabled flag is read after the Ended callback, so a callback that disables the widget
    // also stops the click.
    if (inside && enabled && clickCallback)
        clickCallback(*this);
}

void Widget::onTouchCancelled(const Touch&) {
    const Ptr<Widget> self(this);
    setHighlighted(false);
    if (touchCallback)
        touchCallback(*this, TouchEvent::Cancelled);
}

namespace {

Node* imageOrNothing(Node& parent, std::string_view name) {
    if (name.empty())
        return nullptr;
    auto* image = create<Sprite>(name);
    image->setAnchorPoint({0, 0});
    parent.addChild(image);
    return image;
}

} // namespace

Button::Button(std::string_view normalName, std::string_view pressedName, std::string_view disabledName) {
    setAnchorPoint({0.5f, 0.5f});
    images = {imageOrNothing(*this, normalName), imageOrNothing(*this, pressedName),
              imageOrNothing(*this, disabledName)};
    if (images.normal)
        setContentSize(images.normal->getContentSize());
    setTouchEnabled(true);
    images.show(false, true);
}

void Button::onPressStateChanged(PressState state) {
    const bool pressed = state == PressState::Pressed;
    // Without a pressed picture the scale shows the press. The resting scale is taken at each
    // press, so 0.8 becomes 0.88 and returns to exactly 0.8. The grown flag keeps a repeated state
    // from enlarging it twice, and disabling a pressed button shrinks it too.
    if (!images.pressed && pressed != grown) {
        if (pressed)
            restingScale = getScale();
        setScale(pressed ? restingScale * 1.1f : restingScale);
        grown = pressed;
    }
    images.show(pressed, state != PressState::Disabled);
}

void Layout::setKind(Kind newKind) {
    kind = newKind;
    arrange();
}

void Layout::setBackgroundColor(Rgb color, float opacity) {
    hasBackground = true;
    background = color;
    backgroundOpacity = opacity;
    Engine::noteChange();
}

void Layout::setClippingEnabled(bool on) {
    clipping = on;
    Engine::noteChange();
}

void Layout::arrange(float gap) {
    if (kind == Kind::Absolute)
        return;
    float along = kind == Kind::Vertical ? getContentSize().height : 0;
    for (const auto& child : getChildren()) {
        const Rect box = child->getBoundingBox();
        // The distance from the box's lower left corner to the child's position, which depends on
        // anchor and scale. Adding it back lets the stacking reckon in box corners alone.
        const Vec2 offset = child->getPosition() - box.origin;
        if (kind == Kind::Vertical) {
            // Goes down by the child's height first, as boxes are placed by their bottom edge. In
            // a height of 300 with a gap of 10, a child 100 tall sits at 200 and the next one's
            // top is at 190.
            along -= box.size.height;
            child->setPosition(offset + Vec2(box.origin.x, along));
            along -= gap;
        } else {
            child->setPosition(offset + Vec2(along, box.origin.y));
            along += box.size.width + gap;
        }
    }
}

void pushClipOf(const DrawContext& context, Size size) {
    const float scale = Engine::get().getView().getPixelScale();
    // All four corners are transformed, so a rotated box is clipped to the upright rectangle
    // around it.
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, size.asVec2()}) {
        const Vec2 point = Vec2(context.transform * glm::vec3(corner, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Rounds outwards so that no partly covered pixel is lost: an extent from 10.4 to 20.2 pixels
    // gives left 10 and width 21 - 10 = 11.
    const int left = static_cast<int>(std::floor(low.x * scale));
    const int bottom = static_cast<int>(std::floor(low.y * scale));
    context.renderer.pushClip(left, bottom, static_cast<int>(std::ceil(high.x * scale)) - left,
                              static_cast<int>(std::ceil(high.y * scale)) - bottom);
}

void Layout::visit(const DrawContext& parentContext) {
    if (!isVisible())
        return;
    if (!clipping) {
        Widget::visit(parentContext);
        return;
    }
    const DrawContext context = makeContext(parentContext);
    // The push and the pop must stay paired, with no return between them, or the clip would go on
    // cutting what is drawn afterwards.
    pushClipOf(context, getContentSize());
    visitInOrder(context);
    context.renderer.popClip();
}

void Layout::draw(const DrawContext& context) {
    if (!hasBackground)
        return;
    DrawContext tinted = context;
    tinted.color = background;
    // The background's opacity scales the inherited one, so 51 leaves a fifth of it; the colour
    // replaces the inherited colour outright.
    tinted.opacity *= backgroundOpacity / 255;
    Vertex corners[4];
    makeQuad(tinted, {{0, 0}, getContentSize()}, {}, nullptr, corners);
    context.renderer.addQuad({}, corners);
}

} // namespace trove
