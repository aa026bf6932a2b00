#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace trove {

class GameController;
class MissionItemView;

/// The mission panel: up to nine badges in one to three centred rows across a given width. The collect bursts of
/// the board fly to its badges.
class MissionsView : public Node {
public:
    MissionsView(GameController* controller, float layoutWidth) : controller(controller), layoutWidth(layoutWidth) {}

    /// Appends the badge, adds it as a child and lays the panel out again.
    void addMissionItemView(MissionItemView* view);
    void refreshItems();
    void forceRefresh();
    void start();
    void stop();
    void restart();
    void undo();
    void pause();
    void resume();
    float animateIn(float) { return 0.1f; }
    float animateOut(float) { return 0.1f; }

    [[nodiscard]] const std::vector<MissionItemView*>& getItemViews() const { return itemViews; }

private:
    void layout();
    /// Places badges first to last - 1 in a row at height y; answers the row's width.
    float layoutHorizontally(std::size_t first, std::size_t last, float y);

    GameController* controller;
    float layoutWidth;
    std::vector<MissionItemView*> itemViews; // children of the panel
    bool running = true;
};

} // namespace trove
