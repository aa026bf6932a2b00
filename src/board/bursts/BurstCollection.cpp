/*
 * Owns a group of bursts, starts them together, keeps the longest of their durations, and counts
 * as done once each has marked itself so.
 */
#include "board/bursts/BurstCollection.h"

#include <algorithm>

namespace trove {

void BurstCollection::add(std::unique_ptr<Burst> burst) {
    if (burst)
        bursts.push_back(std::move(burst));
}

void BurstCollection::run() {
    if (started)
        return;
    duration = 0;
    for (const auto& burst : bursts) {
        if (burst->started)
            continue;
        burst->run();
        duration = std::max(duration, burst->duration);
    }
    // While nothing lasts the flag stays false, so a later run still picks up bursts added since.
    started = duration > 0;
}

bool BurstCollection::isDone() const {
    // An empty collection counts as done.
    return std::all_of(bursts.begin(), bursts.end(), [](const auto& burst) { return burst->done; });
}

void BurstCollection::clear() {
    for (const auto& burst : bursts)
        burst->clean();
    bursts.clear();
}

} // namespace trove
