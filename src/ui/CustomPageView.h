#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace trove {

/// A horizontal row of pages that keep their own size, a margin apart, that a finger drags; on release the page
/// nearest the middle, or the next one after a flick, glides to the middle. Pages narrower than the view show parts
/// of their neighbours at the sides; the first and the last can come to the middle too.
class CustomPageView : public ScrollView {
public:
    static constexpr float kSnapSeconds = 0.3f;
    /// A release faster than this, in design units a second, turns a page whatever the nearest one is.
    static constexpr float kFlickSpeed = 300;

    CustomPageView();

    /// The page keeps its size; it is placed after the others, its anchor at its lower left.
    void addPage(Node* page);
    void removeAllPages();
    void setItemsMargin(float margin);
    [[nodiscard]] std::size_t getPageCount() const { return pages.size(); }
    [[nodiscard]] Node* getPage(std::size_t index) const { return index < pages.size() ? pages[index] : nullptr; }

    /// Glides the page to the middle; at once for no seconds.
    void scrollToPage(std::size_t index, float seconds = kSnapSeconds);
    void setCurrentPageIndex(std::size_t index) { scrollToPage(index, 0); }
    [[nodiscard]] std::size_t getCurrentPageIndex() const { return current; }
    /// Called once the current page has changed.
    void setPageTurnListener(std::function<void(CustomPageView&)> listener) { onTurn = std::move(listener); }

    void setContentSize(Size size) override;

protected:
    void onRelease(Vec2 velocity) override;

private:
    void placePages();
    /// Where the inner container stands when the page is in the middle.
    [[nodiscard]] float innerXFor(std::size_t index) const;
    /// The page whose middle is nearest the view's.
    [[nodiscard]] std::size_t nearestPage() const;

    std::vector<Node*> pages; // in the inner container
    float margin = 0;
    std::size_t current = 0;
    std::function<void(CustomPageView&)> onTurn;
};

} // namespace trove
