#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace trove {

/// An ordered list of observers that are not owned. A listener added twice is called twice. The list may change
/// while it is being walked: a listener added during a walk is reached by that walk, one removed is not called
/// again, and the one whose callback is running may remove itself.
template <typename Listener>
class ListenerList {
public:
    void add(Listener* listener) { entries.push_back(listener); }

    /// Removes every occurrence; nothing happens when the listener is absent.
    void remove(Listener* listener) {
        if (walks > 0)
            std::replace(entries.begin(), entries.end(), listener, static_cast<Listener*>(nullptr));
        else
            std::erase(entries, listener);
    }

    void clear() {
        if (walks > 0)
            std::fill(entries.begin(), entries.end(), nullptr);
        else
            entries.clear();
    }

    /// Calls `call(listener)` on each listener, first to last.
    template <typename Call>
    void notify(Call&& call) {
        ++walks;
        // By index: an append during the walk may move the storage.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (Listener* listener = entries[i])
                call(*listener);
        }
        if (--walks == 0)
            std::erase(entries, nullptr);
    }

private:
    // Removed entries stay as null until no walk is running, so the indices of the running walks hold.
    std::vector<Listener*> entries;
    int walks = 0;
};

} // namespace trove
