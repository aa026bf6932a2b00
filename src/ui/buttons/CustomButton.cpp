/*
 * Turns a widget's press state into the look of its icon. `create` makes the icon through `init`
 * and then turns touches on. From there `onPressStateChanged` maps the widget's state to a render
 * state, and `setRenderState` calls the hook that changes the picture.
 */
#include "ui/buttons/CustomButton.h"

#include "engine/Engine.h"
#include "ui/buttons/Brightness.h"

namespace trove {

CustomButton* CustomButton::create(std::string_view picture, bool fromSpriteFrame) {
    auto* button = trove::create<CustomButton>();
    if (!button->init(picture, fromSpriteFrame))
        return nullptr;
    // `init` does not do this, so a subclass that calls `init` directly has to see to its own
    // touch setting.
    button->setTouchEnabled(true);
    return button;
}

CustomButton::CustomButton() {
    setAnchorPoint({0.5f, 0.5f});
}

bool CustomButton::init(std::string_view picture, bool fromSpriteFrame) {
    TextureCache& textures = Engine::get().getTextures();
    SpriteFrame* frame = fromSpriteFrame ? textures.getFrame(picture) : textures.getPicture(picture);
    if (!frame)
        return false;
    icon = trove::create<Sprite>(frame);
    addChild(icon);
    setContentSize(icon->getContentSize());
    return true;
}

void CustomButton::onPressStateChanged(PressState state) {
    switch (state) {
    case PressState::Normal:
        return setRenderState(RenderStateNormal);
    case PressState::Pressed:
        return setRenderState(RenderStatePressed);
    case PressState::Disabled:
        return setRenderState(RenderStateDisabled);
    }
}

void CustomButton::setRenderState(RenderState state) {
    // The state starts as `RenderStateNone`, so the first `RenderStateNormal` still reaches its
    // hook.
    if (state == currentRenderState)
        return;
    switch (state) {
    case RenderStatePressed:
        onChangedToPressed();
        break;
    case RenderStateDisabled:
        onChangedToDisabled();
        break;
    case RenderStateNormal:
        onChangedToNormal();
        break;
    // Calls no hook but is remembered, so the next state is applied even if it was the one before.
    case RenderStateNone:
        break;
    }
    // Stored after the hook, so `getRenderState` still gives the previous state inside it.
    currentRenderState = state;
}

void CustomButton::onChangedToNormal() {
    if (icon)
        unbrighten(*icon);
}

void CustomButton::onChangedToPressed() {
    if (!icon)
        return;
    icon->setVisible(true);
    // `brighten` writes the factor into a state shared by all brightened pictures, so a press at
    // 1.15 also changes a menu item then drawn at 1.2.
    brighten(*icon, brightness);
}

void CustomButton::setIconAnchorPoint(Vec2 anchor) {
    if (icon)
        icon->setAnchorPoint(anchor);
}

} // namespace trove
