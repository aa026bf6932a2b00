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

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    placePages();
}

void PageView::placePages() {
    const Size view = getContentSize();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setAnchorPoint({0, 0});
        pages[i]->setContentSize(view);
        pages[i]->setPosition(view.width * float(i), 0);
    }
    setInnerContainerSize({view.width * float(std::max<std::size_t>(pages.size(), 1)), view.height});
    if (!pages.empty())
        jumpTo({-view.width * float(std::min(current, pages.size() - 1)), getInnerPosition().y});
}

void PageView::scrollToPage(std::size_t index, float seconds) {
    if (pages.empty())
        return;
    index = std::min(index, pages.size() - 1);
    scrollTo({-getContentSize().width * float(index), getInnerPosition().y}, seconds);
    if (index != current) {
        current = index;
        if (onTurn)
            onTurn(*this);
    }
}

void PageView::onRelease(Vec2 velocity) {
    if (pages.empty())
        return;
    const float width = getContentSize().width;
    const float at = width > 0 ? -getInnerPosition().x / width : 0;
    auto nearest = static_cast<long>(std::lround(at));
    if (velocity.x < -kFlickSpeed)
        nearest = static_cast<long>(std::floor(at)) + 1;
    else if (velocity.x > kFlickSpeed)
        nearest = static_cast<long>(std::ceil(at)) - 1;
    scrollToPage(static_cast<std::size_t>(std::clamp<long>(nearest, 0, long(pages.size()) - 1)));
}

} // namespace trove
