/*
 * Lays out both world notices through one shared build, to which each init hands its title,
 * subtitle and button command. The finished notice then adds a star fountain that is moved about
 * by a chain of delayed callbacks, run as actions of the dialog itself. When the box leaves, the
 * fountain stops emitting and its stars fade. Each notice dispatches its event once everything is
 * in place.
 */
#include "dialogs/DialogViewWorldNotice.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "board/particles/MyParticleSystemQuad.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/Misc.h"
#include "model/game/Game.h"
#include "model/progress/NotificationManager.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

constexpr const char* kFinishedTitles[] = {
    "IDS_GAME_FINISHED_TITLE_1", "IDS_GAME_FINISHED_TITLE_2", "IDS_GAME_FINISHED_TITLE_3", "IDS_GAME_FINISHED_TITLE_4",
    "IDS_GAME_FINISHED_TITLE_5", "IDS_GAME_FINISHED_TITLE_6", "IDS_GAME_FINISHED_TITLE_7", "IDS_GAME_FINISHED_TITLE_8"};

/// The fountain: the flower look, changed into white stars that grow as they fly.
ParticleSettings fountainOfStars(ParticleSettings settings) {
    // The settings come in as a copy of the flower's own, so a field not set here keeps the
    // flower's value.
    settings.startColor = {{1, 1, 1, 1}, {0, 0, 0, 0}};
    settings.endColor = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    settings.radialAcceleration = {0, 10};
    settings.totalParticles = 100;
    settings.life = {1, 0.3f};
    settings.startSpin = {0, 360};
    settings.endSpin = {0, 360};
    settings.positionVariance = {0, 0};
    settings.speed = {350, 50};
    settings.startSize = {5, 1};
    settings.endSize = {75, 10};
    settings.emissionRate = 200;
    return settings;
}

} // namespace

void DialogViewWorldNotice::build(const std::string& title, std::string_view subtitleKey, float subtitleSize,
                                  void (GameController::*command)()) {
    addBox(1, 1);
    addMenu();
    const float width = 0.8f * getContentSize().width;
    Label* titleLabel = addLabel(title, 40, width);
    const float titleHeight = titleLabel->getBoundingBox().size.height;
    titleLabel->setPosition(0, (titleLabel->getLineCount() > 1 ? 1.4f : 2.0f) * titleHeight);
    Label* subtitle = addTextLabel(subtitleKey, subtitleSize, width);
    // Hangs the subtitle by its upper edge, 0.85 title heights under the title's centre, so that
    // extra lines grow downwards and never into the title.
    subtitle->setPosition(0, titleLabel->getPosition().y - 0.85f * titleHeight -
                                 0.5f * subtitle->getBoundingBox().size.height);
    okItem = addButton(controller->skinManager->getSkinPopupMenuItemOk(), clickThen(command));
    place(okItem, 0, -1.2f);
}

bool DialogViewWorldFinished::init() {
    build(text(kFinishedTitles[Misc::getNextInt(0, 8)]), "IDS_WORLD_FINISHED_SUBTITLE", 32,
          &GameController::doLoadingChooseWorld);
    initFireworks();
    dispatch(EventWorldFinished);
    return true;
}

void DialogViewWorldFinished::initFireworks() {
    fireworks = MyParticleFlower::createWithTotalParticles(100);
    fireworks->setSettings(fountainOfStars(fireworks->getSettings()));
    if (SpriteFrame* star = Engine::get().getTextures().getFrameOrPicture("gameplay/star.png"))
        fireworks->setFrame(star);
    addChild(fireworks, -1);
    // The stars leap about the whole box.
    const Size size = getContentSize();
    // Must be set before the first particlesCallback, which takes its random range from this size.
    area = {{-0.5f * size.width, -0.5f * size.height}, size};
    particlesCallback();
}

void DialogViewWorldFinished::particlesCallback() {
    const float x = Misc::getNextFloat(-0.5f * area.size.width, 0.5f * area.size.width);
    const float y = Misc::getNextFloat(-0.5f * area.size.height, 0.5f * area.size.height);
    fireworks->setPosition(x, y);
    // Each call queues the next, so the single call in initFireworks keeps the fountain moving.
    runAction(sequence(delay(Misc::getNextFloat(0.1f, 0.3f)), call([this] { particlesCallback(); })));
}

float DialogViewWorldFinished::animateOut() {
    // This duration already holds the extra 0.2 s of the shared base; the fade of the stars
    // doesn't change it.
    const float duration = DialogViewWorldNotice::animateOut();
    fireworks->pauseEmission();
    fireworks->fadeOut(0.2f, 0.2f);
    return duration;
}

bool DialogViewWorldUnlocked::init() {
    build(text("IDS_GAME_FINISHED_TITLE_3"), "IDS_WORLD_UNLOCKED", 38, &GameController::doDialogCancel);
    // Without a game there is no notification manager to reach; the box opens all the same.
    if (controller->game)
        controller->game->getNotificationManager()->dismissNewWorldUnlocked();
    dispatch(EventWorldUnlocked);
    return true;
}

} // namespace trove
