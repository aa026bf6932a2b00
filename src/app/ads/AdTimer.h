#pragma once

#include "engine/scene/Node.h"

namespace trove {

/// Told when an `AdTimer` runs out.
class AdTimerCallback {
public:
    virtual void onAdTimer(float elapsed) = 0;

protected:
    ~AdTimerCallback() = default;
};

/// A one-shot timer as a scene node, which counts as entered from its construction so that it can be stepped
/// without being in a scene. The game paces its ads on `AdsManager::refresh` instead and makes none.
class AdTimer : public Node {
public:
    /// The callback is only seen; it must outlive the running timer.
    AdTimer(AdTimerCallback* callback, float delay);
    ~AdTimer() override;

    /// Schedules the call after the delay, unless one is pending.
    void start();
    void stop();
    [[nodiscard]] bool isTimerRunning() const { return timerRunning; }

private:
    AdTimerCallback* callback;
    float delay;
    bool timerRunning = false;
};

} // namespace trove
