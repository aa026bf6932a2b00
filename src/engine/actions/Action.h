#pragma once

#include "engine/base/Ref.h"

namespace trove {

class Node;

/// Something a node does over time. A node owns the actions it runs and steps them while it is in the scene; an
/// action that is run again starts over. Actions are made by the functions of Actions.h.
class Action : public RefCounted {
public:
    /// Called when the action first steps on a node, and again whenever it starts over.
    virtual void start(Node* node) { target = node; }
    /// Moves the action on by `seconds`. Answers the seconds left over once it has ended, or a negative number while
    /// it runs.
    virtual double step(double seconds) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    /// Called once when the action is taken off its node before its end: stopped, or its node cleaned up. An action
    /// that runs others passes it on to those of them still under way. Not called when the node itself goes away.
    virtual void stop() {}

    [[nodiscard]] Node* getTarget() const { return target; }
    [[nodiscard]] int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }

protected:
    Node* target = nullptr; // not retained: the node owns its actions
    int tag = -1;
};

/// An action of a known length, whose effect depends only on how far it has got: 0 at the start, 1 at the end.
/// Easings hand it other values, even beyond 0 and 1.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : duration(duration > 0 ? duration : 0) {}

    [[nodiscard]] float getDuration() const { return duration; }
    void start(Node* node) override;
    double step(double seconds) override;
    [[nodiscard]] bool isDone() const override { return done; }

    virtual void update(float progress) = 0;
    /// The action that undoes this one, fresh from `create`. Actions to absolute values hold still for as long.
    [[nodiscard]] virtual TimedAction* reverse() const;

private:
    float duration;
    double elapsed = 0;
    bool done = false;
};

} // namespace trove
