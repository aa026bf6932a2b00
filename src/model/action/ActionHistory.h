#pragma once

#include "model/action/ActionBoard.h"

#include <deque>
#include <memory>

namespace trove {

/// The undo stack of one level, without a bound. Owns its actions; the newest is at the back.
class ActionHistory {
public:
    ActionHistory() = default;
    virtual ~ActionHistory() { clear(); }

    void push(std::unique_ptr<ActionBoard> action) { actions.push_back(std::move(action)); }
    /// Takes the newest action off; the history must not be empty.
    [[nodiscard]] std::unique_ptr<ActionBoard> pop() {
        std::unique_ptr<ActionBoard> newest = std::move(actions.back());
        actions.pop_back();
        return newest;
    }
    /// Deletes the actions, newest first.
    void clear() {
        while (!actions.empty()) {
            actions.pop_back();
        }
    }
    [[nodiscard]] bool empty() const { return actions.empty(); }

    std::deque<std::unique_ptr<ActionBoard>> actions;
};

} // namespace trove
