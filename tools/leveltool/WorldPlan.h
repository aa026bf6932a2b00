#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// An idea that a world brings in at one of its levels: a gravity, holes, shapes, stars, shuffle, refill, or a board
/// type (name "type", with the type in `boardType`).
struct PlanIdea {
    int level = 0;
    std::string name;
    int boardType = -1;
};

/// One world of the level plan (art/levels/worlds.txt): where it is, its files, and what its levels are made of.
struct WorldPlan {
    int id = 0;
    std::string location;
    std::vector<std::string> files;
    int kindsFirst = 3;
    int kindsLast = 3;
    double ease = 50;
    std::vector<int> boardTypes;
    std::vector<PlanIdea> ideas;
    std::vector<int> refills;
    std::vector<int> easy;
};

/// Reads the plan; false, with the reason in `error`, on a line it does not understand.
[[nodiscard]] bool parseWorldPlans(std::string_view text, std::vector<WorldPlan>& worlds, std::string& error);

} // namespace trove
