#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace trove {

/// Pages side by side, each as large as the view, that a finger drags; on release the nearest page, or the next one
/// after a flick, glides to the centre.
class PageView : public ScrollView {
public:
    PageView();

    /// The page takes the view's size.
    void addPage(Layout* page);
    void removeAllPages();
    [[nodiscard]] std::size_t getPageCount() const { return pages.size(); }
    [[nodiscard]] Layout* getPage(std::size_t index) const { return index < pages.size() ? pages[index] : nullptr; }
    void scrollToPage(std::size_t index, float seconds = kSnapTime);
    [[nodiscard]] std::size_t getCurrentPageIndex() const { return current; }
    /// Called once the current page has changed.
    void setPageTurnListener(std::function<void(PageView&)> listener) { onTurn = std::move(listener); }

    void setContentSize(Size size) override;

    static constexpr float kSnapTime = 0.3f;

protected:
    void onRelease(Vec2 velocity) override;

private:
    void placePages();

    std::vector<Layout*> pages;
    std::size_t current = 0;
    std::function<void(PageView&)> onTurn;
};

} // namespace trove
