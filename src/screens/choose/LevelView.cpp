/*
 * Makes a level button in one pass: create constructs it, init loads the picture for its state and
 * then adds what a locked, a current or a plain open level carries. Digits, glow and particles are
 * children placed around the button's centre, so they depend on the size that the picture gives
 * it.
 */
#include "screens/choose/LevelView.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace trove {
namespace {

constexpr float kUnlockedRaise = 3;

ParticleSettings sparkles() {
    ParticleSettings settings = ParticleSettings::flower(100);
    const ColorSpread orange{{253 / 255.0f, 109 / 255.0f, 57 / 255.0f, 1}, {0, 0, 0, 0}};
    settings.startColor = orange;
    settings.endColor = orange;
    // The end colour is the start colour without its alpha, so the sparkles fade out and keep
    // their hue.
    settings.endColor.value.a = 0;
    settings.radialAcceleration.variance = 0;
    settings.totalParticles = 100;
    settings.life = {4.5f, 0.5f};
    settings.startSpin = {};
    settings.endSpin = {};
    settings.positionVariance = {0, 0};
    settings.additive = true;
    return settings;
}

} // namespace

LevelView::LevelView(GameController* controller, int number, GameStars stars, bool current, bool unlocked, bool bonus)
    : controller(controller), number(number), stars(stars), current(current), unlocked(unlocked), bonus(bonus) {
    setBrightness(1.15f);
    setCascadeOpacityEnabled(true);
}

LevelView* LevelView::create(GameController* controller, int number, GameStars stars, bool current, bool unlocked,
                             bool bonus, TouchCallback callback) {
    auto* button = trove::create<LevelView>(controller, number, stars, current, unlocked, bonus);
    if (!button->init(std::move(callback)))
        return nullptr;
    // Touch follows the lock state here while init sets the render state from the same flag; a
    // change to one needs the other.
    button->setTouchEnabled(unlocked);
    return button;
}

std::string LevelView::getSkinNormal() const {
    if (controller && controller->skinManager)
        return controller->skinManager->getSkinLevel(unlocked, current, bonus, stars);
    // Without a skin manager the button gets the locked picture, whatever its state.
    return "choose_level/level_locked.png";
}

bool LevelView::init(TouchCallback callback) {
    // The picture has to come first, because centre() reads the content size when the digits and
    // the glow are placed.
    if (!CustomButton::init(getSkinNormal(), true))
        return false;
    setIconAnchorPoint({0, 0});
    if (!unlocked)
        addLockedSpecials();
    else if (current)
        addCurrentSpecials();
    else
        addUnlockedSpecials();
    setRenderState(unlocked ? RenderStateNormal : RenderStateDisabled);
    addTouchEventListener(std::move(callback));
    return true;
}

Vec2 LevelView::centre() const {
    return {getContentSize().width / 2, getContentSize().height / 2};
}

void LevelView::addNumber(int value, float x, float y) {
    if (unlocked)
        y += kUnlockedRaise;
    auto digit = [](int d) {
        auto* sprite = trove::create<Sprite>("choose_level/numbers/" + std::to_string(d % 10) + ".png");
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setColor({0, 0, 0});
        return sprite;
    };
    std::vector<Sprite*> row;
    if (value >= 100)
        row.push_back(digit(value / 100));
    // For 237 the digits are 2, then 37 / 10 = 3, then 7. Testing the value and not the digit
    // keeps the middle 0 of 105.
    if (value >= 10)
        row.push_back(digit((value % 100) / 10));
    row.push_back(digit(value % 10));
    if (row.size() == 3) {
        const float w1 = row[0]->getContentSize().width;
        const float w2 = row[1]->getContentSize().width;
        const float w3 = row[2]->getContentSize().width;
        // The middle digit sits on x and its neighbours touch its edges: widths of 20, 24 and 22
        // at x = 100 put the centres at 78, 100 and 123.
        row[0]->setPosition(x - (w1 + w2) / 2, y);
        row[1]->setPosition(x, y);
        row[2]->setPosition(x + (w2 + w3) / 2, y);
    } else if (row.size() == 2) {
        // Two digits meet edge to edge at x, whatever their widths.
        row[0]->setPosition(x - row[0]->getContentSize().width / 2, y);
        row[1]->setPosition(x + row[1]->getContentSize().width / 2, y);
    } else {
        row[0]->setPosition(x, y);
    }
    for (Sprite* sprite : row) {
        addChild(sprite, 1);
        digits.push_back(sprite);
    }
}

void LevelView::addLockedSpecials() {
    // A locked bonus level shows no number.
    if (!bonus)
        addNumber(number, centre().x, centre().y);
}

void LevelView::addUnlockedSpecials() {
    if (number <= 1000)
        addNumber(number, centre().x, centre().y);
}

void LevelView::addCurrentSpecials() {
    // Only a bonus level numbered 1000 or more goes without digits here.
    if (!bonus || number < 1000)
        addNumber(number, centre().x, centre().y);
    auto* glow = trove::create<Sprite>("choose_level/level_glow.png");
    glow->setBlendMode(BlendMode::Additive);
    glow->setPosition(centre());
    // The glow at 2 lies over the digits at 1; the particles go below both at -1.
    addChild(glow, 2);

    particles = trove::create<ParticleSystem>(sparkles());
    if (Engine* engine = Engine::find())
        particles->setTexture(engine->getTextures().getTexture("choose_particle.png"));
    particles->setPosition(centre());
    addChild(particles, -1);
}

} // namespace trove
