/*
 * Builds the pictures of a mission badge: two overlapping plates, the goal's icon and a number
 * with one sprite per character. loadDefault has to run first, since addIcon and numberPlace read
 * its plates. setNumber keeps one digits node and swaps its children, so pulse can scale the whole
 * number at once.
 */
#include "board/missions/MissionItemView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace trove {

void MissionItemView::loadDefault(const char* iconPlate) {
    labelBackground = create<Sprite>(kLabelPlate);
    labelBackground->setPosition(0, 0);
    addChild(labelBackground);
    iconBackground = create<Sprite>(iconPlate);
    const Size label = labelBackground->getContentSize();
    const Size icon = iconBackground->getContentSize();
    iconBackground->setPosition(-label.width / 2, 0);
    addChild(iconBackground);
    // Half of the icon plate sticks out past the label's left edge. A label 100 wide and an icon
    // plate 40 wide span -70 to 50, so the size is 120 and the shift by 10 centres them.
    setContentSize({label.width + icon.width / 2, icon.height});
    for (Sprite* plate : {labelBackground, iconBackground})
        plate->setPosition(plate->getPosition() + Vec2{icon.width / 4, 0});
}

void MissionItemView::addIcon(const std::string& frame) {
    missionIcon = create<Sprite>(frame);
    missionIcon->setPosition(iconBackground->getPosition());
    addChild(missionIcon);
}

Vec2 MissionItemView::numberPlace() const {
    const float iconRight = iconBackground->getPosition().x + iconBackground->getContentSize().width / 2;
    const float labelRight = labelBackground->getPosition().x + labelBackground->getContentSize().width / 2;
    return {(iconRight + labelRight) / 2, 0};
}

void MissionItemView::setNumber(const std::string& text, Vec2 at) {
    if (!digitsNode) {
        digitsNode = create<Node>();
        addChild(digitsNode);
    }
    digitsNode->removeAllChildren();
    digitsNode->setPosition(at);
    float edge = 0;
    float lastHeight = 0;
    for (char c : text) {
        const bool slash = c == '/';
        if (!slash && (c < '0' || c > '9'))
            continue;
        auto* digit =
            create<Sprite>(std::string("gameplay/fonts_missions/") + (slash ? "slash" : std::string(1, c)) + ".png");
        const float width = digit->getContentSize().width;
        // The slash advances by 0.8 of its width, which draws its neighbours in. With digits 20
        // wide and a slash 10 wide, "3/5" lands at 10, 24 and 38 with edge 48, then at -14, 0 and
        // 14.
        const float share = slash ? 0.4f : 0.5f;
        digit->setPosition(edge + share * width, 0);
        edge += 2 * share * width;
        lastHeight = digit->getContentSize().height;
        digitsNode->addChild(digit);
    }
    for (const Ptr<Node>& digit : digitsNode->getChildren())
        digit->setPositionX(digit->getPosition().x - edge / 2);
    digitsNode->setContentSize({edge, lastHeight});
}

void MissionItemView::pulse(Node* node, float peak, bool fromOne) {
    if (!node)
        return;
    // Two scalings would otherwise run on the node together. Without fromOne the pulse grows from
    // the scale reached so far.
    node->stopAllActions();
    if (fromOne)
        node->setScale(1);
    node->runAction(sequence(scaleTo(0.1f, peak), scaleTo(0.2f, 1)));
}

} // namespace trove
