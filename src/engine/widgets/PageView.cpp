/*
 * Sets pages out from left to right and turns the scroll view's free coasting into a glide to one
 * page. Each change to the pages, the margin or the size runs placePages, which keeps the current
 * page centred. A release picks a target page and passes it to scrollToPage, where the current
 * index changes and the listener is told.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// A release faster than this, in design units a second, turns to the next page whatever the nearest one is.
constexpr float kFlickSpeed = 300;

} // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    setBounceEnabled(true);
}

void PageView::addPage(Layout* page) {
    if (!page)
        return;
    pages.push_back(page);
    addContent(page);
    placePages();
}

void PageView::removeAllPages() {
    for (Layout* page : pages)
        page->removeFromParent();
    pages.clear();
    current = 0;
    placePages();
}

void PageView::setKeepsPageSize(bool keeps) {
    keepsSize = keeps;
    placePages();
}

void PageView::setPageMargin(float newMargin) {
    margin = newMargin;
    placePages();
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    placePages();
}

void PageView::placePages() {
    const Size view = getContentSize();
    float x = 0;
    for (Layout* page : pages) {
        page->setAnchorPoint({0, 0});
        if (!keepsSize)
            page->setContentSize(view);
        const Size size = page->getContentSize();
        page->setPosition(x, (view.height - size.height) / 2);
        x += size.width + margin;
    }
    // The last page has no margin after it, and the maximum covers an empty view, where x - margin
    // would be negative. The pages must be in place by now, because the scroll limits are worked
    // out from their positions.
    setInnerContainerSize({std::max(0.0f, x - margin), view.height});
    if (!pages.empty())
        jumpTo({centringPosition(std::min(current, pages.size() - 1)), getInnerPosition().y});
}

// In a view 300 wide, a page 200 wide at x = 200 has its middle at 300, so the container belongs
// at 150 - 300 = -150. The index must be valid.
float PageView::centringPosition(std::size_t index) const {
    const Layout* page = pages[index];
    return getContentSize().width / 2 - (page->getPosition().x + page->getContentSize().width / 2);
}

// The end pages set the limits in x, so that a page narrower than the view can still reach the
// centre. A first page 200 wide in a view of 300 puts the highest x at 50 instead of 0.
Vec2 PageView::getLowestPosition() const {
    Vec2 lowest = ScrollView::getLowestPosition();
    if (!pages.empty())
        lowest.x = centringPosition(pages.size() - 1);
    return lowest;
}

Vec2 PageView::getHighestPosition() const {
    Vec2 highest = ScrollView::getHighestPosition();
    if (!pages.empty())
        highest.x = centringPosition(0);
    return highest;
}

std::size_t PageView::nearestPage() const {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < pages.size(); ++i)
        if (std::abs(centringPosition(i) - getInnerPosition().x) <
            std::abs(centringPosition(nearest) - getInnerPosition().x))
            nearest = i;
    return nearest;
}

void PageView::scrollToPage(std::size_t index, float seconds) {
    if (pages.empty())
        return;
    index = std::min(index, pages.size() - 1);
    scrollTo({centringPosition(index), getInnerPosition().y}, seconds);
    if (index != current) {
        current = index;
        // The glide has only been started here, unless the time was 0, so the listener hears of
        // the turn before the page arrives.
        if (onTurn)
            onTurn(*this);
    }
}

// Takes the place of coasting. With pages as wide as a view of 300, page 1 is centred at -300. A
// flick to the left let go at -340 goes on to page 2; let go at -260 it stays with page 1, which
// is already the next one from page 0.
void PageView::onRelease(Vec2 velocity) {
    if (pages.empty())
        return;
    std::size_t target = nearestPage();
    // A flick that has carried the nearest page past the centre goes on to the next page in its direction.
    const float offset = getInnerPosition().x - centringPosition(target);
    if (velocity.x < -kFlickSpeed && offset < 0 && target + 1 < pages.size())
        ++target;
    else if (velocity.x > kFlickSpeed && offset > 0 && target > 0)
        --target;
    scrollToPage(target);
}

} // namespace trove
