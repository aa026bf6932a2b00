/*
 * Builds the scene from back to front in one pass: sky, water, clouds, then floes with their
 * penguins. Everything is added at z-order 0, so the order of the calls decides what covers what.
 * A floe is laid at zero first because its place depends on its own size, and a penguin takes its
 * place and bobbing from the floe laid just before it. After that the actions do the bobbing,
 * while `update` moves the walker sideways.
 */
#include "screens/extras/backgrounds/ViewBackgroundLocation4.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "model/Misc.h"

namespace trove {

namespace {

constexpr const char* kPenguin = "spine/penguin.json";

} // namespace

void ViewBackgroundLocation4::initBackground() {
    animalStanding1 = nullptr;
    animalStanding2 = nullptr;
    animalWalking = nullptr;

    // The sky takes the upper 0.55 of the height and the water the lower 0.5, so the water, added
    // later, covers the seam by 0.05 h.
    addTopAligned("bkg.png", fit("bkg.png", 1, 0.55f));
    auto* water = create<LayerGradient>(Rgba{0, 103 / 255.0f, 177 / 255.0f, 1},
                                        Rgba{1 / 255.0f, 124 / 255.0f, 212 / 255.0f, 1}, Vec2{0, -1});
    water->setContentSize({w, 0.5f * h});
    water->setPosition(x0, y0);
    addChild(water, 0);
    initClouds();

    // Each `addFloe` overwrites this with the new floe's numbers, so a penguin must be added
    // before the next floe is laid, or it would bob out of step with its own.
    Bob bob{};
    Sprite* left = addFloe("ice_left.png", {0, 0}, bob, {3, 5}, {4, 6});
    left->setPosition(x0 + 0.5f * left->getContentSize().width, y0 + 0.5f * h + 0.2f * left->getContentSize().height);
    Sprite* right = addFloe("ice_right.png", {0, 0}, bob, {3, 5}, {4, 6});
    const Size rightSize = right->getContentSize();
    right->setPosition(x0 + w - 0.5f * rightSize.width, y0 + 0.5f * h + 0.3f * rightSize.height);
    // The lower edge of the right floe, from which the next three hang: 0.3 - 0.5 puts it 0.2 of
    // that floe's height under the middle of the area.
    const float underRight = right->getPosition().y - 0.5f * rightSize.height;

    // Floes placed by their own size: laid first, then moved.
    auto below = [&](std::string_view name, float xShare, bool fromRight, float drop, Vec2 times, Vec2 rises) {
        Sprite* floe = addFloe(name, {0, 0}, bob, times, rises);
        const Size size = floe->getContentSize();
        // The share counts floe widths from the edge to the floe's centre: 0.2 leaves 0.3 of the
        // width outside the area, while 1.2 leaves a gap of 0.7 widths.
        floe->setPosition(fromRight ? x0 + w - xShare * size.width : x0 + xShare * size.width,
                          underRight - drop * size.height);
        return floe;
    };
    const Sprite* first = below("ice_1.png", 0.2f, false, 0.5f, {3, 5}, {6, 10});
    animalStanding1 = standOn(first, bob, 1, false, 1);
    const Sprite* third = below("ice_3.png", 1.2f, true, 0.7f, {1, 2}, {4, 6});
    animalStanding2 = standOn(third, bob, 0.4f, true, 1.4f);
    const Sprite* second = below("ice_2.png", 0.1f, true, 0.8f, {2, 4}, {8, 12});
    const Size secondSize = second->getContentSize();
    // The walker paces 0.44 of the floe's width: on a floe 200 wide, 44 units to either side of
    // its centre.
    walkMinX = second->getPosition().x - 0.22f * secondSize.width;
    walkMaxX = second->getPosition().x + 0.22f * secondSize.width;
    walkY = walkBaseY = second->getPosition().y + 0.23f * secondSize.height;
    animalWalking = addAnimal({walkMinX, walkY}, 0.7f, true, "walking", 1.2f);
    // It starts at the left limit heading left, so the first step takes it past the limit and
    // `update` turns it to the right at once.
    walkVelocity = {-20, 0};
    walkingBack = false;
    bobForever(animalWalking, bob);

    Sprite* fourth = addFloe("ice_4.png", {0, 0}, bob, {1, 2}, {4, 6});
    fourth->setPosition(x0 + 0.7f * fourth->getContentSize().width, y0 + 1.2f * fourth->getContentSize().height);
    Sprite* fifth = addFloe("ice_5.png", {0, 0}, bob, {2, 4}, {8, 12});
    fifth->setPosition(x0 + w - 0.2f * fifth->getContentSize().width, y0 + 0.4f * fifth->getContentSize().height);
    scheduleUpdate();
}

void ViewBackgroundLocation4::initClouds() {
    addClouds("cloud_1.png", 7, 0.6f, 0.4f, 20, 35);
    addClouds("cloud_2.png", 5, 0.6f, 0.4f, 35, 45);
}

Sprite* ViewBackgroundLocation4::addFloe(std::string_view name, Vec2 position, Bob& bob, Vec2 times, Vec2 rises) {
    Sprite* floe = addPicture(name, position);
    bob = {Misc::getNextFloat(times.x, times.y), Misc::getNextFloat(rises.x, rises.y)};
    bobForever(floe, bob);
    return floe;
}

void ViewBackgroundLocation4::bobForever(Node* node, Bob bob) {
    // The moves are relative and cancel out, so the node can be placed after this call and doesn't
    // creep away: with time 4 and rise 5 it goes up 5 and down 5 in a cycle of 8.
    node->runAction(repeatForever(sequence(moveBy(bob.time, {0, bob.rise}), moveBy(bob.time, {0, -bob.rise}))));
}

Skeleton* ViewBackgroundLocation4::standOn(const Sprite* floe, Bob bob, float scale, bool mirrored, float speed) {
    const Size size = floe->getContentSize();
    // The floe must already have its final place, since it is read here once.
    const Vec2 at = floe->getPosition();
    Skeleton* penguin =
        addAnimal({at.x - 0.1f * size.width, at.y + 0.15f * size.height}, scale, mirrored, "standing", speed);
    bobForever(penguin, bob);
    return penguin;
}

Skeleton* ViewBackgroundLocation4::addAnimal(Vec2 position, float scale, bool mirrored, std::string_view animation,
                                             float speed) {
    // The penguin's parts are pictures of their own, so the skeleton needs no atlas.
    auto* animal = create<Skeleton>(kPenguin, "", 0.2f);
    (void)animal->setAnimation(animation, true);
    animal->setTimeScale(speed);
    animal->setPosition(position);
    // Mirroring is a negative x scale, which lets `update` turn the walker by negating it.
    animal->setScale(mirrored ? -scale : scale, scale);
    addChild(animal, 0);
    return animal;
}

void ViewBackgroundLocation4::update(float seconds) {
    if (!animalWalking)
        return;
    // The vertical speed is 0, so the height is left to the bobbing action.
    animalWalking->setPosition(animalWalking->getPosition() + walkVelocity * seconds);
    const float x = animalWalking->getPosition().x;
    // Only the limit ahead is tested. A walker that has overstepped the left one by 0.3 is still
    // beyond it on the next frame, and testing both would turn it again and again.
    const bool turns = walkingBack ? x > walkMaxX : x < walkMinX;
    if (!turns)
        return;
    walkingBack = !walkingBack;
    animalWalking->setScaleX(-animalWalking->getScaleX());
    walkVelocity = {-walkVelocity.x, -walkVelocity.y};
}

} // namespace trove
