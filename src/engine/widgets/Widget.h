#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/widgets/MenuItem.h"

#include <functional>

namespace trove {

/// A node that hears touches on its own content: it claims a touch that begins inside it and reports the touch's
/// course. It swallows what it claims, but in a scroll view, which may take the touch over for a drag.
class Widget : public Node {
public:
    enum class TouchEvent { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Widget&, TouchEvent)>;

    Widget();

    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled; }
    void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const { return enabled; }
    [[nodiscard]] bool isHighlighted() const { return highlighted; }

    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }
    /// Called when a touch that began inside ends inside.
    void addClickEventListener(std::function<void(Widget&)> callback) { clickCallback = std::move(callback); }

    void onEnter() override;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    enum class PressState { Normal, Pressed, Disabled };
    /// The look to show changed: buttons show it. Also called when the widget is enabled or disabled.
    virtual void onPressStateChanged(PressState /*state*/) {}
    void setHighlighted(bool on);
    [[nodiscard]] PressState getPressState() const;
    [[nodiscard]] TouchListener* getListener() const { return listener.get(); }

private:
    void listen();

    bool touchEnabled = false;
    bool enabled = true;
    bool highlighted = false;
    Ptr<TouchListener> listener;
    TouchCallback touchCallback;
    std::function<void(Widget&)> clickCallback;
};

/// A button of pictures, with a pressed and a disabled one if given; without a pressed picture it grows a little
/// while pressed. Anchored at its centre.
class Button : public Widget {
public:
    explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

protected:
    void onPressStateChanged(PressState state) override;

private:
    StateImages images;
    float restingScale = 1;
    bool grown = false;
};

/// A box that holds widgets: it can have a background colour, cut its children off at its edges, and stack them in a
/// column or a row.
class Layout : public Widget {
public:
    enum class Kind { Absolute, Vertical, Horizontal };

    void setKind(Kind newKind);
    void setBackgroundColor(Rgb color, float opacity = 255);
    void setClippingEnabled(bool on);
    [[nodiscard]] bool isClippingEnabled() const { return clipping; }
    /// Places the children again, as the kind says: from the top down, or from the left on, with the gap between.
    void arrange(float gap = 0);

    void visit(const DrawContext& context) override;

protected:
    void draw(const DrawContext& context) override;

private:
    Kind kind = Kind::Absolute;
    bool hasBackground = false;
    Rgb background;
    float backgroundOpacity = 255;
    bool clipping = false;
};

/// The rectangle of the window's pixels that a node's content covers, for cutting off drawing at its edges.
void pushClipOf(const DrawContext& context, Size size);

} // namespace trove
