/*
 * Counts elapsed time against a total and shows the rest as a shrinking bar with three stars on
 * it. The engine's update, charge and chargeUndo change the elapsed time, and updateProgress then
 * redraws the bar and darkens the stars whose time has come. A lit star's visibility doubles as
 * the record that it has not gone dark yet. Call setTimes before starting, since with a total of 0
 * neither the layout nor the bar is updated.
 */
#include "screens/extras/StarsTimerView.h"

#include "app/controller/GameController.h"
#include "app/state/CustomEventType.h"
#include "dialogs/extras/ExtrasSheet.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"

#include <algorithm>
#include <new>
#include <string>

namespace trove {

StarsTimerView* StarsTimerView::create(GameController* controller) {
    auto* view = new (std::nothrow) StarsTimerView(controller);
    if (!view)
        return nullptr;
    if (!view->init()) {
        // The view joins the autorelease pool only after a successful init, so a failed one has to
        // be released by hand here.
        view->release();
        return nullptr;
    }
    autorelease(view);
    return view;
}

bool StarsTimerView::init() {
    (void)loadExtrasSheet();
    progressBackground = trove::create<Sprite>("gameplay/timer_progress_background.png");
    progressInner = trove::create<Sprite>("gameplay/timer_progress_inner.png");
    addChild(progressBackground);
    addChild(progressInner);
    for (int star = 0; star < 3; ++star) {
        // The pictures are numbered the other way round from the arrays: index 0 is the third star
        // and takes picture 3, index 2 takes picture 1.
        const std::string number = std::to_string(3 - star);
        lit[star] = trove::create<Sprite>("gameplay/timer_star_" + number + ".png");
        dark[star] = trove::create<Sprite>("gameplay/timer_star_disabled_" + number + ".png");
        addChild(lit[star], 2);
        addChild(dark[star], 2);
        dark[star]->setVisible(false);
    }
    setContentSize({progressBackground->getContentSize().width, lit[0]->getContentSize().height});
    initParticles();
    return true;
}

// Speed and particle sizes are multiples of the star's height, so the burst keeps its proportions
// if the pictures change size. The stars must exist before this runs.
void StarsTimerView::initParticles() {
    const float h = lit[2]->getContentSize().height;
    ParticleSettings settings;
    settings.totalParticles = 100;
    settings.duration = 0.101f;
    settings.gravity = {1.15f, 1.58f};
    settings.emissionRate = 120;
    settings.speed = {5 * h, 0.3f * h};
    settings.startSize = {h, 0.2f * h};
    settings.endSize = {0.1f * h, 0.05f * h};
    settings.angle = {0, 360};
    settings.startSpin = {0, 360};
    settings.endSpin = {0, 360};
    settings.life = {0.5f, 0};
    settings.startColor = {{1, 1, 1, 1}, {0, 0, 0, 0}};
    settings.endColor = {{1, 1, 1, 0}, {0, 0, 0, 0}};
    particles = trove::create<ParticleSystem>(settings);
    if (SpriteFrame* star = Engine::get().getTextures().getFrameOrPicture("gameplay/timer_star.png"))
        particles->setFrame(star);
    addChild(particles, 1);
    // Keeps the system quiet until darken restarts it for the first star that goes out.
    particles->stopSystem();
}

void StarsTimerView::setTimes(float total, float third, float second, float first) {
    totalTime = total;
    times[0] = third;
    times[1] = second;
    times[2] = first;
    layout();
}

void StarsTimerView::layout() {
    if (totalTime <= 0)
        return;
    const float width = getContentSize().width;
    for (int star = 0; star < 3; ++star) {
        // The bar is centred on x 0. With a width of 200, a total of 60 and a star time of 15, the
        // star stands at -100 + 50 = -50.
        const float x = -0.5f * width + times[star] / totalTime * width;
        lit[star]->setPositionX(x);
        dark[star]->setPositionX(x);
    }
}

// Resets the time and the player's stars but does not light dark stars again; restartTimer does
// that before it calls this.
void StarsTimerView::startTimer() {
    if (controller->game)
        controller->game->getPlayer()->lastStars = GameStarsThree;
    paused = false;
    running = true;
    elapsed = 0;
    updateProgress();
    scheduleUpdate();
}

void StarsTimerView::stopTimer() {
    running = false;
    paused = false;
    unscheduleUpdate();
}

// The stars are lit before startTimer because its updateProgress call looks at their visibility.
void StarsTimerView::restartTimer() {
    stopTimer();
    for (int star = 0; star < 3; ++star) {
        lit[star]->setVisible(true);
        lit[star]->setOpacity(255);
        dark[star]->setVisible(false);
        dark[star]->setOpacity(255);
    }
    startTimer();
}

void StarsTimerView::charge() {
    if (!running || paused)
        return;
    // Stops at 0, so a move made 0.3 seconds in gives back only 0.3. Stars that are already dark
    // stay so, since updateProgress only ever darkens.
    elapsed = std::max(elapsed - 0.5f, 0.0f);
    updateProgress();
}

void StarsTimerView::chargeUndo() {
    if (!running || paused)
        return;
    // Held at the total. The added half second can carry the time past a star's mark, in which
    // case updateProgress darkens it at once.
    elapsed = std::min(elapsed + 0.5f, totalTime);
    updateProgress();
}

void StarsTimerView::update(float seconds) {
    if (!running || paused)
        return;
    elapsed += seconds;
    // Clamping keeps the bar's scale from going below 0. The timer stops first, but updateProgress
    // does not depend on it running and still draws the empty bar and darkens the last stars.
    if (elapsed > totalTime) {
        elapsed = totalTime;
        stopTimer();
    }
    updateProgress();
}

void StarsTimerView::updateProgress() {
    if (totalTime <= 0)
        return;
    // The bar shortens from the left and keeps its right end.
    const float scale = 1 - elapsed / totalTime;
    const float width = progressInner->getContentSize().width;
    progressInner->setScaleX(scale);
    // Scaling works about the centre, so the bar moves right by half of what it lost. At 15 of 60
    // seconds a 200 wide bar scales to 150 and shifts by 25, which leaves its left end at -50,
    // where a star timed at 15 stands.
    progressInner->setPositionX(progressBackground->getPosition().x + 0.5f * (width - width * scale));
    for (int star = 0; star < 3; ++star)
        if (elapsed >= times[star] && lit[star]->isVisible())
            darken(star);
}

// Hiding the lit star here is what stops updateProgress from calling this again for the same star.
// If one step passes several marks, the stars go in index order, so lastStars ends at the lowest
// count: index 0 leaves 2, index 1 leaves 1, index 2 leaves 0. The event goes out after the count
// is stored, so its listeners can read the new value.
void StarsTimerView::darken(int star) {
    particles->setPosition(lit[star]->getPosition());
    particles->stopSystem();
    particles->resetSystem();
    animStarsOut(lit[star]);
    animStarsIn(dark[star]);
    if (controller->game)
        controller->game->getPlayer()->lastStars = GameStars(2 - star);
    controller->dispatchEvent(EventStarsTimer);
}

void StarsTimerView::animStarsOut(Sprite* star) {
    star->setVisible(false);
}

void StarsTimerView::animStarsIn(Sprite* star) {
    star->setVisible(true);
    // The dark star appears enlarged and transparent, then settles to normal size as it fades in.
    star->setScale(1.3f);
    star->setOpacity(0);
    star->runAction(spawn(fadeIn(0.4f), scaleTo(0.4f, 1)));
}

} // namespace trove
