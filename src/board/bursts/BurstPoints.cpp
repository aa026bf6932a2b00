/*
 * Builds the points counter as a child of the layer, hidden only once it runs, then animates it in
 * onRun: turn, rise and growth run side by side with a fade in and out. The end of the fades sets
 * done.
 */
#include "board/bursts/BurstPoints.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "model/Misc.h"
#include "ui/PanelPoints.h"

#include <algorithm>

namespace trove {

BurstPoints::BurstPoints(float x, float y, float scale, Node* layer, int points)
    : Burst(BurstTypePoints, layer, nullptr), scale(scale) {
    counter = create<PanelPoints>(false);
    counter->load();
    counter->updatePoints(points);
    counter->setScale(0.5f);
    counter->setPosition(x, y);
    counter->setColor(kColor);
    counter->setCascadeColorEnabled(true);
    counter->setCascadeOpacityEnabled(true);
    layer->addChild(counter);
}

void BurstPoints::onRun() {
    const float a = Misc::getNextFloat(1, 1.75f);
    // With scale 1 the draw spans 1.5 to 2.25, so the cap always leaves 1.5 and the counter grows
    // from 0.75 to 2.025. With scale 0.4 it varies between 0.6 and 0.9.
    const float s = std::min(Misc::getNextFloat(2, 3) * 0.75f * scale, 1.5f);
    const float turn = Misc::getNextFloat(-30, 30);
    const Size size = counter->getContentSize();
    const float dx = Misc::getNextFloat(-0.5f * size.width, 0.5f * size.width);
    const float dy = Misc::getNextFloat(0.75f * size.height, 1.5f * size.height);
    counter->setScale(s / 2);
    counter->setOpacity(0);
    counter->setLocalZOrder(1000);
    // The fades end at 0.5 * a, before turn and growth end at 0.55 * a.
    counter->runAction(spawn(rotateTo(0.55f * a, turn), easeSineOut(moveBy(0.55f, {dx, dy})),
                             easeSineOut(scaleTo(0.55f * a, 1.35f * s)),
                             sequence(easeSineOut(fadeIn(0.25f * a)), easeSineOut(fadeOut(0.25f * a)), hide(),
                                      call([this] { done = true; }))));
    duration = a;
}

void BurstPoints::clean() {
    drop(counter);
}

} // namespace trove
