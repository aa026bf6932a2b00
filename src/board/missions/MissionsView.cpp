/*
 * Arranges the mission badges in centred rows and passes the level's control calls on to each of
 * them. Every added badge causes a full layout, which takes the first badge's size for all, so a
 * badge needs its pictures loaded before it is added. The `running` flag gates refreshItems but
 * not forceRefresh.
 */
#include "board/missions/MissionsView.h"

#include "board/missions/MissionItemView.h"

#include <algorithm>

namespace trove {

namespace {

/// How many badges stand in each row, for one to nine badges.
constexpr int kRows[10][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                              {3, 2, 0}, {3, 3, 0}, {4, 3, 0}, {4, 4, 0}, {3, 3, 3}};
constexpr float kMargin = 8;

} // namespace

void MissionsView::addMissionItemView(MissionItemView* view) {
    itemViews.push_back(view);
    addChild(view);
    layout();
}

void MissionsView::layout() {
    const std::size_t n = itemViews.size();
    if (n == 0)
        return;
    const Size badge = itemViews.front()->getContentSize();
    if (n == 1) {
        itemViews.front()->setPositionX(layoutWidth / 2);
        setContentSize(badge);
        return;
    }
    // kRows ends at nine badges, so larger counts must leave before it is indexed.
    if (n >= 10) {
        setContentSize({static_cast<float>(n) * badge.width, badge.height});
        return;
    }
    float widest = 0;
    std::size_t first = 0;
    int rows = 0;
    for (int count : kRows[n]) {
        if (count == 0)
            break;
        widest = std::max(widest, layoutHorizontally(first, first + count, -rows * (badge.height + kMargin)));
        first += count;
        ++rows;
    }
    const float height = rows * badge.height + (rows - 1) * kMargin;
    setContentSize({widest, height});
    // The rows were placed downwards from y = 0. Two rows of height 40 stand at 0 and -48 with a
    // total height of 88; raising them by 24 gives 24 and -24. Each layout sets y afresh first, so
    // the shift does not add up.
    for (MissionItemView* view : itemViews)
        view->setPositionY(view->getPosition().y + (height - badge.height) / 2);
}

float MissionsView::layoutHorizontally(std::size_t first, std::size_t last, float y) {
    const float w = itemViews.front()->getContentSize().width;
    const auto k = static_cast<float>(last - first);
    // k badges leave k + 1 equal gaps between the margins. For a width of 400 and three badges of
    // 80 the gap is 36, the centres are 84, 200 and 316, and the answer is 312, without the outer
    // gaps.
    const float gap = (layoutWidth - 2 * kMargin - k * w) / (k + 1);
    for (std::size_t i = first; i < last; ++i)
        itemViews[i]->setPosition(kMargin + gap + w / 2 + static_cast<float>(i - first) * (gap + w), y);
    return (k - 1) * gap + k * w;
}

void MissionsView::refreshItems() {
    if (!running)
        return;
    for (MissionItemView* view : itemViews)
        view->refresh();
}

void MissionsView::forceRefresh() {
    for (MissionItemView* view : itemViews)
        view->forceRefresh();
}

void MissionsView::start() {
    running = true;
    for (MissionItemView* view : itemViews)
        view->start();
}

void MissionsView::restart() {
    // Badges whose restart does nothing, such as the moves badge, get their new value through
    // refreshItems, which needs this flag set.
    running = true;
    for (MissionItemView* view : itemViews)
        view->restart();
}

void MissionsView::undo() {
    running = true;
    for (MissionItemView* view : itemViews)
        view->undo();
}

void MissionsView::stop() {
    running = false;
    for (MissionItemView* view : itemViews)
        view->stop();
}

void MissionsView::pause() {
    running = false;
    for (MissionItemView* view : itemViews)
        view->pause();
}

void MissionsView::resume() {
    running = true;
    for (MissionItemView* view : itemViews)
        view->resume();
}

} // namespace trove
