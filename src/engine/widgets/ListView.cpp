/*
 * Lays the whole stack out again whenever an item is added, the list is emptied or the margin
 * changes, from the items' sizes at that moment.
 */
#include "engine/widgets/ListView.h"

namespace trove {

void ListView::pushBackItem(Node* item) {
    if (!item)
        return;
    items.push_back(item);
    addContent(item);
    restack();
}

void ListView::setItemsMargin(float newMargin) {
    margin = newMargin;
    restack();
}

void ListView::removeAllItems() {
    for (Node* item : items)
        item->removeFromParent();
    items.clear();
    restack();
}

// Items 40 and 60 high with a margin of 10 need 110. In a view 200 high the container stays 200,
// so their lower edges land at 160 and 90; x is left as it was.
void ListView::restack() {
    float height = 0;
    for (Node* item : items)
        height += item->getBoundingBox().size.height;
    height += margin * float(items.size() > 1 ? items.size() - 1 : 0);
    setInnerContainerSize({getContentSize().width, height});
    float top = getInnerContainer()->getContentSize().height;
    for (Node* item : items) {
        const Rect box = item->getBoundingBox();
        item->setPosition(item->getPosition() - box.origin + Vec2(box.origin.x, top - box.size.height));
        top -= box.size.height + margin;
    }
}

} // namespace trove
