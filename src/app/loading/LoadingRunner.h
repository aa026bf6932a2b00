#pragma once

#include "app/loading/LoadingManager.h"

#include <functional>

namespace trove {

class Node;

/// Steps a `LoadingManager` on a node's timers, one call at once and one 0.1 s after each call, 0.05 s while a step
/// waits, and says when loading is over: on the call that starts the last step.
class LoadingRunner {
public:
    /// The node must be in the scene, and outlive the runner.
    LoadingRunner(Node& node, LoadingManager& manager) : node(node), manager(manager) {}
    ~LoadingRunner();
    LoadingRunner(const LoadingRunner&) = delete;
    LoadingRunner& operator=(const LoadingRunner&) = delete;

    /// `onProgress` hears the per cent after every call, `onDone` once at the end.
    void start(std::function<void(int percent)> onProgress, std::function<void()> finished);
    [[nodiscard]] bool isDone() const { return done; }

    static constexpr float kStepDelay = 0.1f;
    static constexpr float kWaitDelay = 0.05f;

private:
    void step();
    void stepAfter(float seconds);

    Node& node;
    LoadingManager& manager;
    std::function<void(int)> onProgress;
    std::function<void()> onDone;
    bool done = false;
};

} // namespace trove
