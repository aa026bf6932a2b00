/*
 * Shows a number as a row of digit sprites centred on the node's origin. `addDigits` lays out a
 * row of zeros, and `updatePoints` limits the value and then gives the sprites their pictures. The
 * normal mode reuses its fixed row, while the other mode rebuilds the row to the length of the
 * number.
 */
#include "ui/PanelPoints.h"

#include <algorithm>
#include <string>

namespace trove {

PanelPoints::PanelPoints(bool normalMode) : normalMode(normalMode) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

std::string PanelPoints::digitPicture(char digit) {
    return std::string("numbers/font_points/") + digit + ".png";
}

void PanelPoints::load() {
    if (normalMode)
        loadNormal();
}

void PanelPoints::loadNormal() {
    addDigits(kNormalDigits);
    updatePoints(points);
}

void PanelPoints::addDigits(int count) {
    float x = 0;
    Sprite* last = nullptr;
    for (int i = 0; i < count; ++i) {
        last = create<Sprite>(digitPicture('0'));
        last->setPosition(x, 0);
        x += last->getContentSize().width;
        digitSprites.push_back(last);
        addChild(last);
    }
    if (!last)
        return;
    const Size digit = last->getContentSize();
    // The digit pictures are taken to be equally wide, as the last one's width stands for all.
    const float total = static_cast<float>(digitSprites.size()) * digit.width;
    // Moves the row left by half its width less half a digit. Six digits 20 wide make 120, so the
    // shift is 50 and the centres run from -50 to 50.
    for (Sprite* sprite : digitSprites)
        sprite->setPositionX(sprite->getPosition().x - (total / 2 - digit.width / 2));
    setContentSize({total, digit.height});
}

void PanelPoints::updatePoints(std::int64_t value) {
    if (value == points)
        return;
    // Limits -5 to 0 and 1200000 to 999999, so the text fits the six digits of the normal mode.
    points = std::clamp<std::int64_t>(value, 0, kMaxPoints);
    if (normalMode)
        updatePointsNormal();
    else
        updatePointsNoZeros();
}

void PanelPoints::updatePointsNormal() {
    std::string text = std::to_string(points);
    // 42 has two characters, so four zeros go in front: 000042. The `min` keeps the unsigned
    // subtraction from wrapping below zero.
    text.insert(0, kNormalDigits - std::min<std::size_t>(text.size(), kNormalDigits), '0');
    for (std::size_t i = 0; i < digitSprites.size() && i < text.size(); ++i)
        digitSprites[i]->setFrame(digitPicture(text[i]));
}

void PanelPoints::updatePointsNoZeros() {
    // A later value takes the place of the one before, rather than joining it.
    for (Sprite* sprite : digitSprites)
        sprite->removeFromParent();
    // The list must be empty before `addDigits`, which centres everything in it.
    digitSprites.clear();
    const std::string text = std::to_string(points);
    addDigits(static_cast<int>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i)
        digitSprites[i]->setFrame(digitPicture(text[i]));
}

} // namespace trove
