/*
 * Combines timed actions into larger ones that drive their children by handing them progress. Each
 * composite retains its children, works out its duration from theirs where it has one, and starts
 * them from its own start. An update turns overall progress into each child's share, and stop
 * reaches just the children it still counts as running. Because a child's update can run a
 * callback that drops the last outside reference, most of the composites hold a reference to
 * themselves while they step or update. The factory functions at the end are the way in, and
 * reversing a composite goes back through them.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

float totalOf(const std::vector<Ptr<TimedAction>>& steps) {
    float total = 0;
    for (const auto& step : steps)
        total += step->getDuration();
    return total;
}

float longestOf(const std::vector<Ptr<TimedAction>>& actions) {
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action->getDuration());
    return longest;
}

// Takes a reference to each action, so the children outlive the pool that `create` put them in.
// Null entries are dropped, and the order of the rest is kept.
std::vector<Ptr<TimedAction>> retainAll(const std::vector<TimedAction*>& actions) {
    std::vector<Ptr<TimedAction>> kept;
    for (TimedAction* action : actions)
        if (action)
            kept.emplace_back(action);
    return kept;
}

/// Steps are driven by the time since the sequence began, so that each ends exactly on its time.
class Sequence : public TimedAction {
public:
    // The base is built before the members, so `totalOf` reads the parameter before it is moved
    // from.
    explicit Sequence(std::vector<Ptr<TimedAction>> steps) : TimedAction(totalOf(steps)), steps(std::move(steps)) {}

    // Resets the whole position, so the same sequence can run again, as inside a repeat. The first
    // step starts only on the first update.
    void start(Node* node) override {
        TimedAction::start(node);
        current = 0;
        currentStarted = false;
        currentBegins = 0;
    }

    // Finishes each step whose time has passed, then updates the one under way. With steps of 1
    // and 3 seconds, progress 0.5 is time 2: the first step gets 1, and the second starts and gets
    // (2 - 1) / 3, about 0.33.
    void update(float progress) override {
        const float time = progress * getDuration();
        const Ptr<Sequence> self(this);
        while (current < steps.size()) {
            const Ptr<TimedAction> step = steps[current];
            if (!currentStarted) {
                step->start(target);
                currentStarted = true;
            }
            const float length = step->getDuration();
            // At full progress the times are not compared, so rounding in the summed lengths can't
            // leave the last step unfinished.
            if (progress < 1 && time < currentBegins + length) {
                step->update(length > 0 ? (time - currentBegins) / length : 1);
                return;
            }
            // A step passed over in one long frame still gets its start and its final update, so a
            // call is not lost.
            step->update(1);
            currentBegins += length;
            currentStarted = false;
            ++current;
        }
    }

    // Finished steps and those not yet started get no stop.
    void stop() override {
        if (currentStarted && current < steps.size())
            steps[current]->stop();
    }

    // Reverses both the order and each step.
    TimedAction* reverse() const override {
        std::vector<TimedAction*> reversed;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            reversed.push_back((*step)->reverse());
        return sequence(reversed);
    }

private:
    std::vector<Ptr<TimedAction>> steps;
    std::size_t current = 0;
    bool currentStarted = false;
    float currentBegins = 0;
};

class Spawn : public TimedAction {
public:
    // `ended` is sized from the member, as the parameter has been moved from by then.
    explicit Spawn(std::vector<Ptr<TimedAction>> actions)
        : TimedAction(longestOf(actions)), actions(std::move(actions)), ended(this->actions.size()) {}

    void start(Node* node) override {
        TimedAction::start(node);
        std::fill(ended.begin(), ended.end(), false);
        for (const auto& action : actions)
            action->start(node);
    }

    // Converts progress to seconds, then to each action's own progress. With lengths 1 and 4,
    // progress 0.5 is time 2: the first is capped at 1 and ends, the second gets 0.5. An action of
    // no length ends on the first update.
    void update(float progress) override {
        const Ptr<Spawn> self(this);
        const float time = progress * getDuration();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (ended[i])
                continue;
            const float length = actions[i]->getDuration();
            const float own = progress >= 1 || length <= 0 ? 1 : std::min(1.0f, time / length);
            // Marked before the update, so that if the action's last update leads to `stop`, it is
            // not stopped after ending.
            ended[i] = own >= 1;
            actions[i]->update(own);
        }
    }

    void stop() override {
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (!ended[i])
                actions[i]->stop();
    }

    TimedAction* reverse() const override {
        std::vector<TimedAction*> reversed;
        for (const auto& action : actions)
            reversed.push_back(action->reverse());
        return spawn(reversed);
    }

private:
    std::vector<Ptr<TimedAction>> actions;
    std::vector<bool> ended;
};

class Repeat : public TimedAction {
public:
    // The action must not be null, as its duration is read here.
    Repeat(TimedAction* action, int times)
        : TimedAction(action->getDuration() * static_cast<float>(times)), action(action), times(times) {}

    void start(Node* node) override {
        TimedAction::start(node);
        round = 0;
        action->start(node);
    }

    // Completes the rounds that have passed, then updates the one under way. With 3 times and
    // progress 0.5, `rounds` is 1.5: round one is finished, the action starts again and gets 0.5.
    void update(float progress) override {
        const Ptr<Repeat> self(this);
        const float rounds = progress * static_cast<float>(times);
        // Full progress takes `times` itself, so rounding can't drop the last round.
        const int whole = progress >= 1 ? times : std::min(times, static_cast<int>(std::floor(rounds)));
        while (round < whole) {
            action->update(1);
            // Starts again only if a round is left, so no extra start follows the last one.
            if (++round < times)
                action->start(target);
        }
        if (round < times)
            action->update(rounds - static_cast<float>(round));
    }

    void stop() override {
        if (round < times)
            action->stop();
    }

    TimedAction* reverse() const override { return repeat(action->reverse(), times); }

private:
    Ptr<TimedAction> action;
    int times;
    int round = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(TimedAction* action) : action(action) {}

    void start(Node* node) override {
        Action::start(node);
        action->start(node);
    }

    // A result of 0 or more from the action is time left over, which goes into the next round so
    // that the loop keeps its pace. The -1 returned means there is never time to pass on.
    double step(double seconds) override {
        const Ptr<RepeatForever> self(this);
        // The target is checked each time round, as the action may have led to it being cleared.
        double left = action->step(seconds);
        // An action of no length runs once a frame.
        while (left >= 0 && target) {
            action->start(target);
            // Without this break, an action of no length would hand back the same time for ever
            // and the loop would not end.
            if (action->getDuration() <= 0)
                break;
            left = action->step(left);
        }
        return -1;
    }

    [[nodiscard]] bool isDone() const override { return false; }
    void stop() override { action->stop(); }

private:
    Ptr<TimedAction> action;
};

// Its own target is the node it runs on, while the action inside is started on `other`. The local
// references keep `other` alive through the call, even if this object's own reference goes
// meanwhile.
class Targeted : public TimedAction {
public:
    Targeted(Node* other, TimedAction* action) : TimedAction(action->getDuration()), other(other), action(action) {}

    void start(Node* node) override {
        TimedAction::start(node);
        action->start(other);
    }
    void update(float progress) override {
        const Ptr<Node> keep = other;
        action->update(progress);
    }
    void stop() override {
        const Ptr<Node> keep = other;
        action->stop();
    }
    TimedAction* reverse() const override { return targeted(other, action->reverse()); }

private:
    Ptr<Node> other;
    Ptr<TimedAction> action;
};

} // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return create<Sequence>(retainAll(steps));
}

TimedAction* spawn(const std::vector<TimedAction*>& actions) {
    return create<Spawn>(retainAll(actions));
}

TimedAction* repeat(TimedAction* action, int times) {
    // A negative count becomes 0, which gives an action of no length that never updates its child.
    return create<Repeat>(action, std::max(times, 0));
}

Action* repeatForever(TimedAction* action) {
    return create<RepeatForever>(action);
}

TimedAction* targeted(Node* node, TimedAction* action) {
    return create<Targeted>(node, action);
}

} // namespace trove
