/*
 * Implements the actions that change a node's position, scale, colour, opacity, rotation or
 * visibility, or call a function. The classes stay private to this unit, and the functions at the
 * end create them. TimedAction::step turns elapsed seconds into a progress and passes it to
 * update. Each start reads the node's present state where the action needs it, so an action that
 * is run again sets out from where the node is then.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

/// Moves by its share of the way from wherever other actions have put the node since its last step.
class MoveBy : public TimedAction {
public:
    MoveBy(float duration, Vec2 offset, bool absolute = false)
        : TimedAction(duration), offset(offset), absolute(absolute), destination(offset) {}

    void start(Node* node) override {
        TimedAction::start(node);
        from = previous = node->getPosition();
        // The offset is worked out anew at each start, because the way to a fixed destination
        // depends on where the node stands.
        if (absolute)
            offset = destination - from;
    }
    void update(float progress) override {
        const Vec2 now = target->getPosition();
        // Whatever moved the node since the last step shifts the starting point too, so several
        // moves add up. With an offset of 100 from x = 0, half way gives 50; if another action
        // then adds 10, the start becomes 10 and the end 110. A moveTo is carried along in the
        // same way.
        from += now - previous;
        previous = from + offset * progress;
        target->setPosition(previous);
    }
    TimedAction* reverse() const override { return create<MoveBy>(getDuration(), -offset); }

private:
    Vec2 offset;
    bool absolute;
    Vec2 destination;
    Vec2 from{0, 0};
    Vec2 previous{0, 0};
};

/// Takes one number of a node from where it is to an end, or by an amount.
class Tween : public TimedAction {
public:
    using Getter = float (*)(const Node&);
    using Setter = void (*)(Node&, float);
    enum class Mode { To, By, Times };

    Tween(float duration, float amount, Mode mode, Getter get, Setter set)
        : TimedAction(duration), amount(amount), mode(mode), get(get), set(set) {}

    void start(Node* node) override {
        TimedAction::start(node);
        from = get(*node);
        // By turns the amount into an end value once, at the start: 90 degrees from 30 aims at 120
        // and passes 75 half way. Since update writes absolute values, two tweens of the same
        // number overwrite each other instead of adding up.
        to = mode == Mode::To ? amount : mode == Mode::By ? from + amount : from * amount;
    }
    void update(float progress) override { set(*target, from + (to - from) * progress); }
    TimedAction* reverse() const override {
        // The negated amount leads back. A tween to an absolute value has no such inverse and
        // falls through to a delay of the same length.
        if (mode == Mode::By)
            return create<Tween>(getDuration(), -amount, mode, get, set);
        if (mode == Mode::Times && amount != 0)
            return create<Tween>(getDuration(), 1 / amount, mode, get, set);
        return TimedAction::reverse();
    }

private:
    float amount;
    Mode mode;
    Getter get;
    Setter set;
    float from = 0;
    float to = 0;
};

class ScaleTo : public TimedAction {
public:
    ScaleTo(float duration, Vec2 scale, bool times) : TimedAction(duration), scale(scale), times(times) {}

    void start(Node* node) override {
        TimedAction::start(node);
        from = {node->getScaleX(), node->getScaleY()};
        // The factors multiply each axis separately: a node scaled (2, 1) and a factor of 0.5 end
        // at (1, 0.5).
        to = times ? from * scale : scale;
    }
    void update(float progress) override {
        const Vec2 now = from + (to - from) * progress;
        target->setScale(now.x, now.y);
    }
    TimedAction* reverse() const override {
        // A factor of zero has no reciprocal, so such an action is reversed by a delay, as is one
        // to an absolute scale.
        if (times && scale.x != 0 && scale.y != 0)
            return create<ScaleTo>(getDuration(), 1.0f / scale, true);
        return TimedAction::reverse();
    }

private:
    Vec2 scale;
    bool times;
    Vec2 from{1, 1};
    Vec2 to{1, 1};
};

class TintTo : public TimedAction {
public:
    TintTo(float duration, Rgb color) : TimedAction(duration), to(color) {}

    void start(Node* node) override {
        TimedAction::start(node);
        from = node->getColor();
    }
    void update(float progress) override {
        // An easing that overshoots would carry a channel past its ends.
        const auto mix = [progress](std::uint8_t a, std::uint8_t b) {
            // From 200 to 250 a progress of 1.2 gives 260, which is held at 255; the bare cast
            // would wrap it round to 4. The differences are taken as floats, so that a falling
            // channel works as well.
            return static_cast<std::uint8_t>(std::clamp(std::lround(a + (float(b) - float(a)) * progress), 0L, 255L));
        };
        target->setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
    }

private:
    Rgb from;
    Rgb to;
};

/// Does something once, at its moment.
class Instant : public TimedAction {
public:
    // With a duration of 0 the first step already reaches progress 1, and all the seconds of that
    // step are answered as left over.
    explicit Instant(std::function<void(Node&)> function) : TimedAction(0), function(std::move(function)) {}

    void start(Node* node) override {
        TimedAction::start(node);
        fired = false;
    }
    void update(float progress) override {
        // An easing may hand in less than 1 at first, or 1 and more several times over; the
        // function still runs once for each start.
        if (progress < 1 || fired)
            return;
        // Set before the call, so that an update made from inside the function can't run it a
        // second time.
        fired = true;
        function(*target);
    }
    TimedAction* reverse() const override { return create<Instant>(function); }

private:
    std::function<void(Node&)> function;
    bool fired = false;
};

float opacityOf(const Node& node) {
    return node.getOpacity();
}
void setOpacityOf(Node& node, float value) {
    node.setOpacity(value);
}
float rotationOf(const Node& node) {
    return node.getRotation();
}
void setRotationOf(Node& node, float value) {
    node.setRotation(value);
}

// A tween to a fixed opacity would be reversed by a mere delay, so this class remembers its
// direction and answers the opposite fade. That fade goes to fully opaque or fully transparent,
// whatever the opacity was before.
class Fade : public Tween {
public:
    Fade(float duration, float opacity, bool in)
        : Tween(duration, opacity, Mode::To, opacityOf, setOpacityOf), in(in) {}
    TimedAction* reverse() const override { return in ? fadeOut(getDuration()) : fadeIn(getDuration()); }

private:
    bool in;
};

} // namespace

TimedAction* moveBy(float duration, Vec2 offset) {
    return create<MoveBy>(duration, offset);
}
TimedAction* moveTo(float duration, Vec2 position) {
    // The last argument makes the position a destination and not an offset.
    return create<MoveBy>(duration, position, true);
}
TimedAction* scaleTo(float duration, float scale) {
    return create<ScaleTo>(duration, Vec2(scale, scale), false);
}
TimedAction* scaleTo(float duration, float scaleX, float scaleY) {
    return create<ScaleTo>(duration, Vec2(scaleX, scaleY), false);
}
TimedAction* scaleBy(float duration, float factor) {
    return create<ScaleTo>(duration, Vec2(factor, factor), true);
}
TimedAction* rotateTo(float duration, float degrees) {
    return create<Tween>(duration, degrees, Tween::Mode::To, rotationOf, setRotationOf);
}
TimedAction* rotateBy(float duration, float degrees) {
    return create<Tween>(duration, degrees, Tween::Mode::By, rotationOf, setRotationOf);
}
TimedAction* fadeTo(float duration, float opacity) {
    return create<Tween>(duration, opacity, Tween::Mode::To, opacityOf, setOpacityOf);
}
TimedAction* fadeIn(float duration) {
    // The fade starts from the node's present opacity and doesn't set it to 0 first, so a node
    // that is already opaque shows no change.
    return create<Fade>(duration, 255.0f, true);
}
TimedAction* fadeOut(float duration) {
    return create<Fade>(duration, 0.0f, false);
}
TimedAction* tintTo(float duration, Rgb color) {
    return create<TintTo>(duration, color);
}
TimedAction* delay(float duration) {
    // A tween whose setter does nothing: it takes up the time and leaves the node alone. The
    // opacity is read only because a tween needs a getter. Mode By lets Tween::reverse make
    // another such tween itself, without going through TimedAction::reverse, which calls this
    // function.
    return create<Tween>(duration, 0.0f, Tween::Mode::By, opacityOf, [](Node&, float) {});
}

TimedAction* call(std::function<void()> function) {
    // The wrapper drops the node that Instant passes, and the action keeps the function for as
    // long as it lives, so whatever the function captures must stay valid until then.
    return create<Instant>([function = std::move(function)](Node&) { function(); });
}
TimedAction* show() {
    return create<Instant>([](Node& node) { node.setVisible(true); });
}
TimedAction* hide() {
    return create<Instant>([](Node& node) { node.setVisible(false); });
}
TimedAction* removeSelf() {
    return create<Instant>([](Node& node) { node.removeFromParent(); });
}

} // namespace trove
