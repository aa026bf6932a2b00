#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

#include <string_view>

namespace trove {

/// A touch widget with one icon whose look follows its press state: pressed, the icon draws brighter. The level and
/// world buttons derive from it, construct it and call `init` themselves. Anchored at its centre; the icon stands
/// at its origin until a subclass anchors it otherwise.
class CustomButton : public Widget {
public:
    enum RenderState { RenderStateNormal = 0, RenderStatePressed = 1, RenderStateDisabled = 2, RenderStateNone = 3 };

    static constexpr float kDefaultBrightness = 1.15f;

    /// A button that hears touches; nothing when the picture can't be found.
    [[nodiscard]] static CustomButton* create(std::string_view picture, bool fromSpriteFrame);
    CustomButton();

    /// Makes the icon from a sheet's frame or from a picture file, and takes its size. False without one.
    [[nodiscard]] bool init(std::string_view picture, bool fromSpriteFrame);

    /// Applies the state's look, unless it was the last applied.
    void setRenderState(RenderState state);
    [[nodiscard]] RenderState getRenderState() const { return currentRenderState; }
    void setIconAnchorPoint(Vec2 anchor);
    [[nodiscard]] Sprite* getIcon() const { return icon; }
    void setBrightness(float factor) { brightness = factor; }
    [[nodiscard]] float getBrightness() const { return brightness; }

protected:
    void onPressStateChanged(PressState state) override;
    virtual void onChangedToNormal();
    virtual void onChangedToPressed();
    virtual void onChangedToDisabled() {}

    Sprite* icon = nullptr; // a child
    float brightness = kDefaultBrightness;

private:
    RenderState currentRenderState = RenderStateNone;
};

} // namespace trove
