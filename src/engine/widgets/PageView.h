#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace trove {

/// Pages side by side that a finger drags; on release the page nearest the middle, or the next one after a flick,
/// glides to the view's centre. Pages take the view's size, unless they keep their own: then narrower pages, with a
/// margin between, show parts of their neighbours.
class PageView : public ScrollView {
public:
    static constexpr float kSnapTime = 0.3f;

    PageView();

    void addPage(Layout* page);
    void removeAllPages();
    /// Whether pages keep the size they were given; by default they take the view's.
    void setKeepsPageSize(bool keeps);
    void setPageMargin(float margin);
    [[nodiscard]] std::size_t getPageCount() const { return pages.size(); }
    [[nodiscard]] Layout* getPage(std::size_t index) const { return index < pages.size() ? pages[index] : nullptr; }
    /// Brings the page to the centre over the time given; 0 puts it there at once.
    void scrollToPage(std::size_t index, float seconds = kSnapTime);
    [[nodiscard]] std::size_t getCurrentPageIndex() const { return current; }
    /// Called once the current page has changed.
    void setPageTurnListener(std::function<void(PageView&)> listener) { onTurn = std::move(listener); }

    void setContentSize(Size size) override;

protected:
    void onRelease(Vec2 velocity) override;
    [[nodiscard]] Vec2 getLowestPosition() const override;
    [[nodiscard]] Vec2 getHighestPosition() const override;

private:
    void placePages();
    /// Where the inner container is when the page is in the centre.
    [[nodiscard]] float centringPosition(std::size_t index) const;
    [[nodiscard]] std::size_t nearestPage() const;

    std::vector<Layout*> pages;
    std::size_t current = 0;
    bool keepsSize = false;
    float margin = 0;
    std::function<void(PageView&)> onTurn;
};

} // namespace trove
