/*
 * Builds a world's chest button from the world's skin, lock state, artefact and flip flag. The
 * static create runs init, which picks the chest picture, hangs the artefact on it and registers
 * the touch callback. The lock state is read during creation, both for the pictures and for
 * whether touches are accepted.
 */
#include "screens/choose/WorldView.h"

#include "engine/scene/Sprite.h"
#include "model/progress/World.h"

namespace trove {

WorldView::WorldView(GameController* controller, World* world) : controller(controller), world(world) {
    setBrightness(1.15f);
    setCascadeOpacityEnabled(true);
}

WorldView* WorldView::create(GameController* controller, World* world, TouchCallback callback) {
    auto* chest = trove::create<WorldView>(controller, world);
    if (!chest->init(std::move(callback)))
        return nullptr;
    chest->setTouchEnabled(world->isUnlocked());
    return chest;
}

// Skins count from 1, so 3 gives "wildwest"; a number outside 1 to 6 falls back to "pirates".
std::string WorldView::skinWord(int skin) {
    static constexpr const char* kWords[] = {"pirates", "royal", "wildwest", "egypt", "maharaja", "vikings"};
    return skin >= 1 && skin <= 6 ? kWords[skin - 1] : kWords[0];
}

std::string WorldView::getSkinNormal() const {
    return "choose_world/chest_" + skinWord(world->skin) + (world->isUnlocked() ? ".png" : "_disabled.png");
}

bool WorldView::init(TouchCallback callback) {
    if (!CustomButton::init(getSkinNormal(), true))
        return false;
    setRenderState(RenderStateNormal);
    initArtefact();
    addTouchEventListener(std::move(callback));
    setContentSize(icon->getContentSize());
    setIconAnchorPoint({0, 0});
    // Only the chest picture is mirrored; the artefact is a child of the button, so it keeps its
    // side and tilt.
    if (world->flipped)
        icon->setFlippedX(true);
    return true;
}

// Needs the icon in place, because the artefact is placed by shares of its size: on a 200 by 100
// chest it stands at (160, 20).
void WorldView::initArtefact() {
    if (world->artefact == ArtefactNone)
        return;
    const std::string picture = "choose_world/artefacts/" + skinWord(world->skin) + "/artefact_" +
                                std::to_string(world->artefact) + (world->isUnlocked() ? ".png" : "_disabled.png");
    artefactSprite = trove::create<Sprite>(picture);
    const Size chest = icon->getContentSize();
    artefactSprite->setPosition(0.8f * chest.width, 0.2f * chest.height);
    artefactSprite->setRotation(15);
    addChild(artefactSprite, 1);
}

} // namespace trove
