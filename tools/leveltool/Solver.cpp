/*
 * Finds a three-star win by depth-first search on a single board that is changed and restored in
 * place. The list of taps always mirrors the path from the start to the current position, so each
 * tap is paired with one undo and one pop. When a win is found the path is left standing, and the
 * outer call restarts the board before returning it.
 */
#include "Solver.h"

#include <algorithm>
#include <random>

namespace trove {

std::optional<std::vector<std::pair<int, int>>> Solver::solve(Playground& play, std::uint32_t seed) {
    if (play.isRefill()) {
        return std::nullopt;
    }
    play.restart();
    positions.clear();
    visited = 0;
    order = seed;
    taps.clear();
    const bool found = search(play);
    positions.clear();
    play.restart();
    if (!found) {
        return std::nullopt;
    }
    return taps;
}

bool Solver::search(Playground& play) {
    // A finished game ends the line here: a win with fewer than three stars counts as a failure,
    // and the caller takes the tap back.
    if (play.status() != Playground::Status::Playing) {
        return play.status() == Playground::Status::Won && play.stars() == 3;
    }
    if (++visited > budget || !positions.insert(play.layoutHash()).second) {
        return false;
    }
    const std::vector<int> counts = play.kindCounts();
    if (std::find(counts.begin(), counts.end(), 1) != counts.end()) {
        return false;
    }
    // The most common kind goes last, so that it can gather into large groups; ties are broken by the seed.
    const int common = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    std::vector<Playground::Group> groups = play.groups();
    std::mt19937 random(order++);
    std::shuffle(groups.begin(), groups.end(), random);
    // A stable sort keeps the shuffled order within both halves. With counts 4, 0 and 6 the common
    // kind is 2, so groups of kind 0 are tried first.
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto& a, const auto& b) { return (a.kind == common) < (b.kind == common); });
    for (const Playground::Group& group : groups) {
        play.tap(group.x, group.y);
        taps.emplace_back(group.x, group.y);
        if (search(play)) {
            return true;
        }
        taps.pop_back();
        play.undo();
        // Once the budget is spent, each level of the recursion stops here after undoing its own
        // tap.
        if (visited > budget) {
            return false;
        }
    }
    return false;
}

} // namespace trove
