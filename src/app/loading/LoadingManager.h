#pragma once

#include <memory>
#include <vector>

namespace trove {

class GameController;

/// One step of loading, run one sub-step a call so that the boot screen can draw its progress between them.
class LoadingStep {
public:
    explicit LoadingStep(GameController* controller) : controller(controller) {}
    virtual ~LoadingStep() = default;
    LoadingStep(const LoadingStep&) = delete;
    LoadingStep& operator=(const LoadingStep&) = delete;

    /// Sets `subStepCount`.
    virtual void init() = 0;
    /// Runs sub-step `subStep`; one it does not know does nothing.
    virtual void load() = 0;

    /// Moves to the next sub-step, or marks the step done after its last.
    void next();
    /// `next`, then the sub-step unless the step is done.
    void loadNext();

    bool done = false;
    /// While set, the boot screen does not step on.
    bool waiting = false;
    int subStep = -1;
    int subStepCount = 0;

protected:
    GameController* const controller;
};

/// The steps of loading in order. A step of n sub-steps takes n + 1 calls of `next`: n that run a sub-step and one
/// that finds it done. Owns its steps.
class LoadingManager {
public:
    virtual ~LoadingManager() = default;

    /// The step has had its `init`.
    void addStep(std::unique_ptr<LoadingStep> step);
    [[nodiscard]] bool isWaiting() const { return activeStep && activeStep->waiting; }
    [[nodiscard]] bool isNext() const { return currentIndex < static_cast<int>(steps.size()) - 1; }
    void next();
    /// Done sub-steps in whole per cent of all; more than 100 once the last step has been started.
    [[nodiscard]] int getProgress() const;

    int currentIndex = -1;
    LoadingStep* activeStep = nullptr;
    std::vector<std::unique_ptr<LoadingStep>> steps;
    int totalSubSteps = 0;
    int doneSubSteps = 0;
};

/// The loading steps of the game, in the order the boot screen adds them.
class LoadingStepStorage final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 3; }
    void load() override;
};

class LoadingStepAds final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 5; }
    void load() override;
};

class LoadingStepSpritesheets final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 5; }
    void load() override;
};

class LoadingStepGame final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 6; }
    void load() override;
};

class LoadingStepMusic final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 1; }
    void load() override;
};

class LoadingStepSounds final : public LoadingStep {
public:
    using LoadingStep::LoadingStep;
    void init() override { subStepCount = 4; }
    void load() override;
};

/// The six steps, each with its `init` run.
void addGameLoadingSteps(LoadingManager& manager, GameController* controller);

} // namespace trove
