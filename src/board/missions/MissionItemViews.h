#pragma once

#include "board/missions/MissionItemView.h"

namespace trove {

// The badges of the goals, one kind of goal each. Each is made by `create<...>(controller, mission)`, and built by
// `load`.

/// The moves left.
class MissionItemMovesView : public MissionItemView {
public:
    using MissionItemView::MissionItemView;
    void load() override;
    void refresh() override;

private:
    int shownNumber = -1;
};

/// The fields still on the board.
class MissionItemRemoveAllView : public MissionItemView {
public:
    using MissionItemView::MissionItemView;
    void load() override;
    void refresh() override;
    void forceRefresh() override { refresh(); }

private:
    int shownNumber = 0;
};

/// The fields of one kind still to remove; counted down by the collect bursts as they arrive.
class MissionItemRemoveOneView : public MissionItemView {
public:
    using MissionItemView::MissionItemView;
    void load() override;
    void forceRefresh() override;
    void restart() override;
    void updateLabel();
    /// A field has flown in.
    void collect();

    [[nodiscard]] int getShownNumber() const { return shownNumber; }

private:
    int shownNumber = 0;
};

/// The stars rescued out of all; the number waits for the bursts that bring the stars.
class MissionItemRescueView : public MissionItemView {
public:
    using MissionItemView::MissionItemView;
    void load() override;
    void refresh() override;
    void restart() override;
    void undo() override;
    void updateLabel();
    void animate();
    /// A star has flown in.
    void rescue();

    [[nodiscard]] int getShownNumber() const { return shownNumber; }

private:
    int seenNumber = -1;
    int shownNumber = 0;
};

/// The seconds left, counting down every frame while the level runs; it wobbles when ten or fewer are left.
class MissionItemTimeView : public MissionItemView {
public:
    static constexpr int kHurrySeconds = 10;

    using MissionItemView::MissionItemView;
    void load() override;
    void refresh() override;
    void start() override;
    void stop() override;
    void restart() override;
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    void update(float seconds) override;
    void hurryUp();

    [[nodiscard]] int getShownSeconds() const { return static_cast<int>(shownSeconds); }

private:
    bool running = false;
    bool paused = false;
    float shownSeconds = -1;
    bool hurried = false;
};

} // namespace trove
