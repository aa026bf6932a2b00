/*
 * Lays pages out in a row inside a horizontal scroll view and brings one of them to the middle. A
 * change of pages, margin or view size runs `placePages` again, which positions the pages, sizes
 * the inner container and jumps to the current page. When a drag ends, `onRelease` chooses a page
 * from the resting place and the speed, and `scrollToPage` glides there and reports a change
 * through `onTurn`.
 */
#include "ui/CustomPageView.h"

#include <algorithm>
#include <cmath>

namespace trove {

CustomPageView::CustomPageView() {
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    setBounceEnabled(true);
}

void CustomPageView::addPage(Node* page) {
    if (!page)
        return;
    pages.push_back(page);
    addContent(page);
    placePages();
}

void CustomPageView::removeAllPages() {
    for (Node* page : pages)
        page->removeFromParent();
    pages.clear();
    current = 0;
    placePages();
}

void CustomPageView::setItemsMargin(float newMargin) {
    margin = newMargin;
    placePages();
}

void CustomPageView::setContentSize(Size size) {
    // The base has to take the size first, because `placePages` reads it back with
    // `getContentSize`.
    ScrollView::setContentSize(size);
    placePages();
}

void CustomPageView::placePages() {
    const Size view = getContentSize();
    if (pages.empty()) {
        setInnerContainerSize(view);
        return;
    }
    // Room at both ends, so that the first and the last page can stand in the middle.
    const float before = std::max(0.0f, (view.width - pages.front()->getContentSize().width) / 2);
    const float after = std::max(0.0f, (view.width - pages.back()->getContentSize().width) / 2);
    float x = before;
    float height = view.height;
    for (Node* page : pages)
        height = std::max(height, page->getContentSize().height);
    for (Node* page : pages) {
        const Size size = page->getContentSize();
        page->setAnchorPoint({0, 0});
        page->setPosition(x, (height - size.height) / 2);
        x += size.width + margin;
    }
    // The loop leaves one margin too many after the last page. In a view 100 wide, two pages of 60
    // with a margin of 10 start at 20 and 90, x ends at 160, and the container is 160 - 10 + 20 =
    // 170 wide.
    setInnerContainerSize({x - margin + after, height});
    jumpTo({innerXFor(std::min(current, pages.size() - 1)), getInnerPosition().y});
}

float CustomPageView::innerXFor(std::size_t index) const {
    const Node* page = pages[index];
    // Relies on the lower left anchor that `placePages` sets. In the example there, page 0 gives
    // 50 - 50 = 0 and page 1 gives 50 - 120 = -70.
    return getContentSize().width / 2 - (page->getPosition().x + page->getContentSize().width / 2);
}

std::size_t CustomPageView::nearestPage() const {
    const float x = getInnerPosition().x;
    std::size_t nearest = 0;
    // The strict comparison leaves a tie with the lower index.
    for (std::size_t i = 1; i < pages.size(); ++i)
        if (std::abs(innerXFor(i) - x) < std::abs(innerXFor(nearest) - x))
            nearest = i;
    return nearest;
}

void CustomPageView::scrollToPage(std::size_t index, float seconds) {
    if (pages.empty())
        return;
    index = std::min(index, pages.size() - 1);
    scrollTo({innerXFor(index), getInnerPosition().y}, seconds);
    if (index != current) {
        // Set before the callback, so that the handler already sees the new page. Returning to the
        // same page scrolls but reports nothing.
        current = index;
        if (onTurn)
            onTurn(*this);
    }
}

void CustomPageView::onRelease(Vec2 velocity) {
    if (pages.empty())
        return;
    // This choice stands for a slow release, and for a flick whose drag has already carried the
    // view past the current page in that direction.
    std::size_t page = nearestPage();
    // A flick turns at least one page from where the drag began, in its direction.
    if (velocity.x < -kFlickSpeed && page <= current && current + 1 < pages.size())
        page = current + 1;
    else if (velocity.x > kFlickSpeed && page >= current && current > 0)
        page = current - 1;
    scrollToPage(page);
}

} // namespace trove
