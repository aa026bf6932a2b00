/*
 * Creates a field's sprite and plays its looks: popping in and out, lighting up in a chain and
 * dimming for hints. The scale animations share one tag and start by stopping the previous one, so
 * the latest wins; those that grow or restore the sprite aim at the base scale, which therefore
 * has to be set first. Spin and fade have tags of their own and can run alongside.
 */
#include "board/FieldSprite.h"

#include "app/render/CustomShaders.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/render/ProgramState.h"
#include "model/Misc.h"
#include "model/board/BoardField.h"

namespace trove {

FieldSprite* FieldSprite::create(BoardField* field, std::string_view frameName) {
    SpriteFrame* frame = Engine::get().getTextures().getFrameOrPicture(frameName);
    if (!frame)
        return nullptr;
    auto* sprite = new FieldSprite(field, frame);
    autorelease(sprite);
    return sprite;
}

FieldSprite::FieldSprite(BoardField* field, SpriteFrame* frame) : CellSprite(frame), field(field) {
    if (field)
        fieldType = field->type;
}

FieldSprite::~FieldSprite() = default;

// One state is made on first use and shared by all sprites lit in a chain, so a uniform changed on
// it would show on each of them.
ProgramState* FieldSprite::brightnessState() {
    static Ptr<ProgramState> shared;
    if (!shared) {
        shared = trove::create<ProgramState>(CustomShaders::kBrightness);
        shared->setUniform("f_bright", kChainBrightness);
    }
    return shared.get();
}

void FieldSprite::setNewScale(float sx, float sy) {
    baseScaleX = sx;
    baseScaleY = sy;
    width = sx * getContentSize().width;
    height = sy * getContentSize().height;
    setScale(sx, sy);
}

// The real duration is random between 0.15 and 0.35 s, while animationEnd is reckoned with the
// nominal one: delay 0.4 and nominal 0.2 give 0.6, whenever the sprite really settles.
void FieldSprite::animateIn(float delayTime, float nominal) {
    stopAllActionsByTag(kTagScale);
    stopAllActionsByTag(kTagSpin);
    setScale(0);
    const float duration = Misc::getNextFloat(0.15f, 0.35f);
    runAction(tagged(kTagScale, sequence(delay(delayTime), easeSineIn(scaleTo(duration, baseScaleX, baseScaleY)))));
    runAction(tagged(kTagSpin, sequence(delay(delayTime), easeSineIn(rotateBy(duration, 360)))));
    animationEnd = delayTime + nominal;
}

void FieldSprite::animateOut(float delayTime) {
    stopAllActionsByTag(kTagScale);
    runAction(tagged(kTagScale, sequence(delay(delayTime), easeIn(scaleTo(0.3f, 0), 0.1f))));
    animationEnd = delayTime + 0.3f;
}

void FieldSprite::activateInChain(float delayTime) {
    stopAllActionsByTag(kTagScale);
    runAction(
        tagged(kTagScale, sequence(delay(delayTime),
                                   easeIn(scaleTo(0.2f, kChainScale * baseScaleX, kChainScale * baseScaleY), 0.2f))));
    // The brightness changes at once, even when delayTime holds the scaling back.
    setProgramState(brightnessState());
}

void FieldSprite::deactivateInChain(float delayTime) {
    stopAllActionsByTag(kTagScale);
    runAction(tagged(kTagScale, sequence(delay(delayTime), easeOut(scaleTo(0.2f, baseScaleX, baseScaleY), 0.2f))));
    setProgramState(nullptr);
}

void FieldSprite::activateChainHint(float delayTime) {
    stopAllActionsByTag(kTagFade);
    runAction(tagged(kTagFade, sequence(delay(delayTime), fadeTo(0.2f, 255))));
}

void FieldSprite::deactivateChainHint(float delayTime) {
    stopAllActionsByTag(kTagFade);
    runAction(tagged(kTagFade, sequence(delay(delayTime), fadeTo(0.5f, kHintDimmed))));
}

// Stopping may leave the sprite at any scale, so the base scale is restored; position, rotation
// and opacity are not reset here.
void FieldSprite::resetActions() {
    stopAllActions();
    setScale(baseScaleX, baseScaleY);
}

// Runs at once, not after earlier actions: callers that add several moves to one sprite space them
// with their own delays.
void FieldSprite::addActionToRun(Action* action) {
    runAction(action);
}

void FieldSprite::actionFinishedCallback() {
    if (pendingActions.empty())
        return;
    stopAction(pendingActions.front().get());
    pendingActions.pop_front();
    if (pendingActions.empty())
        return;
    auto* next = dynamic_cast<TimedAction*>(pendingActions.front().get());
    if (next)
        runAction(sequence(next, call([this] { actionFinishedCallback(); })));
}

} // namespace trove
