/*
 * Draws one powerup and follows its model object without changing it. `create` loads the parts,
 * `refresh` copies count, charge and availability into them, and `doActivate` and `doDeactivate`
 * switch the armed effects on and off. Three sub-items with the same icon serve as the looks, and
 * `animatedItem` remembers which of them is swaying. The item must have been loaded before any of
 * these calls, since they use the parts without checking them.
 */
#include "screens/play/PowerupView.h"

#include "app/controller/GameController.h"
#include "app/render/CustomShaders.h"
#include "app/state/CustomEventType.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/Sprite.h"
#include "model/progress/Powerup.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {
namespace {

constexpr float kEmptyOpacity = 100;

/// The pictures of one powerup, by its type: hammer, wand, bomb.
struct PowerupPictures {
    const char* name;
};
constexpr PowerupPictures kPictures[] = {{"hammer"}, {"wand"}, {"bomb"}};

// The table's order has to match the numeric values of the powerup types. A null powerup or a type
// outside 0 to 2 falls back to the first entry, so the index stays within the table.
std::string pictureName(const Powerup* powerup) {
    const int type = powerup ? static_cast<int>(powerup->type) : 0;
    return kPictures[type >= 0 && type < 3 ? type : 0].name;
}

// Three separate items in the order of `Look`, although the picture is the same: opacity, scale
// and rotation belong to an item, so fading the empty look leaves the ready one untouched.
std::vector<MenuItem*> makeLooks(const Powerup* powerup) {
    const std::string icon = "gameplay/powerups/powerup_" + pictureName(powerup) + ".png";
    return {create<MenuItemImageBright>(icon), create<MenuItemImageBright>(icon), create<MenuItemImageBright>(icon)};
}

/// The sparks of an armed button: the stock flower look, in the game's warm orange, fading as they go.
ParticleSettings sparks() {
    ParticleSettings settings = ParticleSettings::flower(0);
    const ColorSpread orange{{253 / 255.0f, 109 / 255.0f, 57 / 255.0f, 1}, {0, 0, 0, 0}};
    settings.startColor = orange;
    settings.endColor = orange;
    // Start and end share the same orange; only the alpha drops to 0, so a spark fades without
    // changing its hue.
    settings.endColor.value.a = 0;
    settings.radialAcceleration.variance = 0;
    settings.totalParticles = 100;
    // The preset's rate: its particles over its own life of four seconds, taken before the life changes.
    settings.emissionRate = 100 / 4.0f;
    // At 25 sparks a second and a life of about 2.4 seconds, some 60 are alive at once, which
    // stays below the limit of 100.
    settings.life = {2.4f, 0.3f};
    settings.startSpin = {};
    settings.endSpin = {};
    settings.positionVariance = {0, 0};
    settings.additive = true;
    return settings;
}

} // namespace

PowerupView::PowerupView(Powerup* powerup, MenuCallback callback, GameController* controller)
    : MenuItemToggle(makeLooks(powerup), std::move(callback)), powerup(powerup), controller(controller) {}

PowerupView* PowerupView::create(Powerup* powerup, MenuCallback callback, GameController* controller) {
    // The guard stands before the construction because `initStatus` and the refresh methods read
    // the powerup without a check.
    if (!powerup)
        return nullptr;
    auto* view = trove::create<PowerupView>(powerup, std::move(callback), controller);
    view->load();
    return view;
}

std::string PowerupView::getIconPath() const {
    return "gameplay/powerups/powerup_" + pictureName(powerup) + ".png";
}

void PowerupView::load() {
    const Size size = getContentSize();
    // Centred on the button, so that the armed look sways about its middle.
    for (const Ptr<Node>& child : getChildren())
        if (auto* look = dynamic_cast<MenuItem*>(child.get())) {
            look->setAnchorPoint({0.5f, 0.5f});
            look->setPosition(size.width / 2, size.height / 2);
        }
    initCounter();
    initStatus();
    initParticles();
    refreshStatus();
    glow = trove::create<Sprite>("gameplay/powerups/powerup_glow.png");
    glow->setBlendMode(BlendMode::Additive);
    glow->setOpacity(150);
    glow->setPosition(size.width / 2, size.height / 2);
    glow->setVisible(false);
    addChild(glow, 10);
}

void PowerupView::initCounter() {
    const Size size = getContentSize();
    counterBackground = trove::create<Sprite>("gameplay/powerups/powerup_counter.png");
    counterBackground->setPosition(0.1f * size.width, 0.1f * size.height);
    addChild(counterBackground, 10);
}

void PowerupView::initStatus() {
    const Size size = getContentSize();
    const std::string name = pictureName(powerup);
    // The gauge is a file of its own: the mask program reads its whole texture.
    gauge = trove::create<Sprite>("powerups/powerup_" + name + "_scale.png");
    gaugeFrame = trove::create<Sprite>("gameplay/powerups/powerup_" + name + "_scale_frame.png");
    gaugeGlow = trove::create<Sprite>("gameplay/powerups/powerup_" + name + "_scale_glow.png");

    statusNode = trove::create<Node>();
    statusNode->setPosition(0.65f * size.width, 0.85f * size.height);
    addChild(statusNode);
    statusNode->addChild(gauge);
    gaugeGlow->setBlendMode(BlendMode::Additive);
    statusNode->addChild(gaugeGlow);
    const Size frame = gaugeFrame->getContentSize();
    gaugeFrame->setPosition(-0.01f * frame.width, -0.005f * frame.height);
    statusNode->addChild(gaugeFrame);

    // The mask is only a source for the texture and is not added to the scene, so the `Ptr` member
    // holds it instead of a parent.
    gaugeMask = trove::create<Sprite>("powerups/powerup_scale_mask.png");
    // A threshold of 0 counts as an empty gauge instead of dividing by zero. A charge of 3 against
    // a threshold of 12 gives 0.25.
    shownStatus = powerup->chargeThreshold > 0 ? powerup->chargeLevel / powerup->chargeThreshold : 0;
    gaugeState = trove::create<ProgramState>(CustomShaders::kStatusMask);
    if (gaugeMask->getFrame())
        gaugeState->setSecondTexture(gaugeMask->getFrame()->getTexture(), CustomShaders::kMaskSampler);
    gaugeState->setUniform("u_status", shownStatus);
    gauge->setProgramState(gaugeState.get());
}

void PowerupView::initParticles() {
    const Size size = getContentSize();
    particles = trove::create<ParticleSystem>(sparks());
    if (Engine* engine = Engine::find())
        particles->setTexture(engine->getTextures().getTexture("gameplay_particle.png"));
    particles->setPosition(size.width / 2, size.width / 2);
    // The emitter starts paused; `doActivate` resumes it and `doDeactivate` pauses it again.
    particles->pauseEmission();
    addChild(particles, -2);
}

void PowerupView::refresh() {
    refreshCounter();
    refreshStatus();
    if (powerup->available > 0) {
        setEnabled(true);
        // The look is chosen before the opacity is set, because `getSelectedItem` returns the item
        // of the current index. In the other order the fade would land on the look being left.
        setSelectedIndex(LookReady);
        getSelectedItem()->setOpacity(255);
    } else {
        setSelectedIndex(LookEmpty);
        getSelectedItem()->setOpacity(kEmptyOpacity);
        setEnabled(false);
    }
}

void PowerupView::refreshCounter() {
    const int count = powerup->available;
    if (count == shownCount)
        return;
    // Only a rise after the first display is news: a use earned, or given back by an undo.
    if (count > shownCount && shownCount != -1)
        post(EventPowerupCountUp);
    shownCount = count;
    setNumber(std::to_string(count), counterBackground->getPosition());
}

void PowerupView::refreshStatus() {
    const float status = powerup->chargeThreshold > 0 ? powerup->chargeLevel / powerup->chargeThreshold : 0;
    if (status == shownStatus)
        return;
    shownStatus = status;
    gauge->setVisible(status != 0);
    // At 0 the gauge is hidden and the program keeps its last value. The next non-zero status
    // differs from `shownStatus`, so it shows the gauge and sets the value together.
    if (status != 0)
        gaugeState->setUniform("u_status", status);
}

void PowerupView::setNumber(const std::string& text, Vec2 position) {
    if (!digitsNode) {
        digitsNode = trove::create<Node>();
        // The colour is set on the parent and cascades, so new digits turn black without being
        // coloured one by one.
        digitsNode->setColor({0, 0, 0});
        digitsNode->setCascadeColorEnabled(true);
        addChild(digitsNode, 10);
    } else {
        digitsNode->removeAllChildren();
    }
    digitsNode->setPosition(position);
    float right = 0;
    float height = 0;
    for (const char character : text) {
        const std::string picture = character == '+' ? "plus" : std::string(1, character);
        auto* digit = trove::create<Sprite>("gameplay/powerups/fonts_powerups/" + picture + ".png");
        const Size size = digit->getContentSize();
        digit->setPositionX(right + size.width / 2);
        right += size.width;
        height = size.height;
        digitsNode->addChild(digit);
    }
    // Shifts the row by half its width to centre it on the node. Two digits 10 wide stand at 5 and
    // 15 and end at -5 and 5.
    for (const Ptr<Node>& digit : digitsNode->getChildren())
        digit->setPositionX(digit->getPosition().x - right / 2);
    digitsNode->setContentSize({right, height});
}

void PowerupView::doActivate() {
    post(EventPowerupActivated);
    setSelectedIndex(LookArmed);
    particles->resumeEmission();
    glow->setVisible(true);
    // Called after the armed look is selected and before `animatedItem` is set anew, so a repeated
    // activation does not stack a second sway and pulse. The scale and rotation are reset below
    // because `stopSway` leaves the pose of a look that is still selected.
    stopSway();
    animatedItem = getSelectedItem();
    animatedItem->setScale(1);
    animatedItem->setRotation(0);
    animatedItem->runAction(
        tagged(kTagSway, repeatForever(sequence(easeSineInOut(rotateTo(1, -20)), easeSineInOut(rotateTo(1, 20))))));
    animatedItem->runAction(tagged(kTagPulse, repeatForever(sequence(scaleTo(1, 1.02f), scaleTo(1, 0.98f)))));
}

void PowerupView::doDeactivate() {
    post(EventPowerupDeactivated);
    // An enabled button goes back to the ready look. A disabled one has already been set to empty
    // by `refresh` and keeps that look.
    if (isEnabled())
        setSelectedIndex(LookReady);
    if (animatedItem && isEnabled()) {
        MenuItem* shown = getSelectedItem();
        // The ready look takes over the tilt and scale of the armed one, then eases upright within
        // half a second. Without the copy the icon would jump at the change of look.
        if (shown != animatedItem) {
            shown->setScale(animatedItem->getScale());
            shown->setRotation(animatedItem->getRotation());
        }
        shown->runAction(scaleTo(0.5f, 1));
        shown->runAction(rotateTo(0.5f, 0));
    }
    // Also when the last use was spent and the button is empty already: nothing sways unseen.
    stopSway();
    particles->pauseEmission();
    glow->setVisible(false);
}

void PowerupView::stopSway() {
    if (!animatedItem)
        return;
    animatedItem->stopAllActionsByTag(kTagSway);
    animatedItem->stopAllActionsByTag(kTagPulse);
    // A look that is hidden or disabled is straightened at once. One that is still shown and
    // enabled keeps its pose, so that the return movement can start from it.
    if (animatedItem != getSelectedItem() || !isEnabled()) {
        animatedItem->setScale(1);
        animatedItem->setRotation(0);
    }
    animatedItem = nullptr;
}

void PowerupView::activate() {
    // With no uses left the callback is called directly, bypassing the toggle, so the press still
    // reaches the bar, which then disarms whatever is active.
    if (powerup->available > 0)
        MenuItemToggle::activate();
    else if (callback)
        callback(*this);
}

void PowerupView::select() {
    // An empty button never takes on the pressed look.
    if (powerup->available > 0)
        MenuItemToggle::select();
    else
        unselect();
}

void PowerupView::post(int event) const {
    if (controller)
        controller->dispatchEvent(static_cast<CustomEventType>(event));
}

} // namespace trove
