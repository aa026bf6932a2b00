/*
 * Shows the score plate and makes its counter follow the player's level points. `updateData` reads
 * the points and sets the target and the speed, and the scheduled `update` moves the value until
 * the shown number matches. The rolling value is a float, while `show` passes whole numbers to the
 * display. The level number is a separate row of sprites, made on the first call of
 * `setLevelNumber`.
 */
#include "screens/panels/ViewTopPanelPlay.h"

#include "app/controller/GameController.h"
#include "engine/scene/Sprite.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "ui/PanelPoints.h"

#include <algorithm>
#include <cstdlib>

namespace trove {
namespace {

/// How fast the counter rolls, by the distance to go: short counts take a moment, long ones no more than a second.
float countSpeedFor(int distance) {
    // The speed is in points per second: 9 points at 50 take 0.18 seconds, 49 at 100 take 0.49,
    // and 250 at 250 take one second.
    if (distance <= 9)
        return 50;
    if (distance <= 49)
        return 100;
    return 250;
}

} // namespace

ViewTopPanelPlay* ViewTopPanelPlay::create(GameController* controller) {
    auto* panel = trove::create<ViewTopPanelPlay>(controller);
    if (!panel->init())
        return nullptr;
    panel->setAnchorPoint({0, 0});
    return panel;
}

bool ViewTopPanelPlay::init() {
    initBkgs();
    // The picture's top quarter reaches past the screen's edge.
    panelBackground->setPositionY(0.25f * static_cast<float>(panelHeight));

    scoresBackground = trove::create<Sprite>("gameplay/bkg_scores.png");
    const Rect panel = panelBackground->getBoundingBox();
    const Size plate = scoresBackground->getContentSize();
    scoresBackground->setPosition(0.5f * panel.size.width, panel.size.height - 0.65f * plate.height);
    addChild(scoresBackground);

    points = trove::create<PanelPoints>(true);
    points->load();
    points->updatePoints(0);
    points->setScale(0.3f);
    points->setPosition(plate.width / 2, plate.height / 2);
    points->setColor({255, 255, 255});
    // The counter is a child of the plate, so its position is in the plate's own coordinates and
    // it moves along with the plate.
    scoresBackground->addChild(points);

    scheduleUpdate();
    return true;
}

void ViewTopPanelPlay::updateData(bool now) {
    // Without a controller, a game or a player the target is 0.
    const Game* game = controller ? controller->getGame() : nullptr;
    const int target = game && game->getPlayer() ? game->getPlayer()->levelPoints : 0;
    if (now) {
        targetPoints = target;
        shownValue = static_cast<float>(target);
        show(target);
        return;
    }
    if (target == targetPoints)
        return;
    targetPoints = target;
    // Brings `shownPoints` in line with the rolling value, so the distance is measured from where
    // the counter stands now, even if the target changes in mid-count.
    show(static_cast<int>(shownValue));
    const float speed = countSpeedFor(std::abs(shownPoints - target));
    countSpeed = shownValue < static_cast<float>(target) ? speed : -speed;
}

void ViewTopPanelPlay::update(float seconds) {
    if (shownPoints == targetPoints)
        return;
    const auto target = static_cast<float>(targetPoints);
    // Moves on only while the speed points towards the target; otherwise the value is set to the
    // target exactly, which ends the count even when a step has gone past it.
    if ((shownValue < target && countSpeed > 0) || (shownValue > target && countSpeed < 0))
        shownValue += seconds * countSpeed;
    else
        shownValue = target;
    show(static_cast<int>(shownValue));
}

void ViewTopPanelPlay::show(int value) {
    shownPoints = value;
    points->updatePoints(value);
}

void ViewTopPanelPlay::setLevelNumber(const std::string& digits, float x, float y) {
    if (!levelNumberNode) {
        levelNumberNode = trove::create<Node>();
        addChild(levelNumberNode);
    } else {
        levelNumberNode->removeAllChildren();
    }
    levelNumberNode->setPosition(x, y);
    float right = 0;
    float height = 0;
    std::vector<Sprite*> row;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            continue;
        auto* sprite = trove::create<Sprite>(std::string("gameplay/fonts_level/") + digit + ".png");
        const Size size = sprite->getContentSize();
        sprite->setPositionX(right + size.width / 2);
        right += size.width;
        height = size.height;
        levelNumberNode->addChild(sprite);
        row.push_back(sprite);
    }
    // The digits were laid out from 0 to the right; half the total width is now taken off. Widths
    // of 20 and 30 give centres at 10 and 35, which become -15 and 10, so the row spans -25 to 25.
    for (Sprite* sprite : row)
        sprite->setPositionX(sprite->getPosition().x - right / 2);
    levelNumberNode->setContentSize({right, height});
}

std::string ViewTopPanelPlay::getPointsString(int points) {
    // Negative points count as 0. For 42 the string gets 6 - 2 = 4 zeros and reads 000042. The
    // clamp keeps the text within six digits, and the `min` keeps the unsigned subtraction from
    // wrapping.
    const std::string digits = std::to_string(std::clamp(points, 0, 999999));
    return std::string(6 - std::min<std::size_t>(6, digits.size()), '0') + digits;
}

} // namespace trove
