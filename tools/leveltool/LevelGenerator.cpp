#include "LevelGenerator.h"

#include "LevelFill.h"
#include "LevelOutline.h"
#include "Playground.h"
#include "RandomPlay.h"
#include "Solver.h"
#include "model/Misc.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace trove {

namespace {

constexpr int kPlays = 1000;
constexpr int kQuickPlays = 150;
constexpr int kTries = 60;
constexpr int kSolverBudget = 6000;
constexpr std::uint32_t kSolverRuns = 5;
/// A refill level must be won by this share of random plays, in per cent, each taking at most so many moves; the
/// plays that set its limit are fewer.
constexpr double kRefillEase = 85;
constexpr int kRefillMovesMost = 250;
constexpr int kRefillQuickPlays = 60;
/// Refill levels keep their kinds few, so that random play brings the stars down.
constexpr int kRefillKinds = 4;
/// The least ease a level may have, in per cent, well above the half per cent that no level may go below, since a
/// fresh measure of a hard level can come out far lower.
constexpr double kLeastEase = 2.0;

// How far a measured ease lies from the aim, as a factor of at least 1.
double missOf(double ease, double aim) {
    const double measured = std::max(ease, 0.05);
    return std::max(measured / aim, aim / measured);
}

std::string title(const LevelRecipe& recipe) {
    std::ostringstream out;
    out << "world " << recipe.world << " level " << recipe.number << ": "
        << (recipe.shape != nullptr                         ? recipe.shape->name
            : recipe.outline == LevelRecipe::Outline::Holes ? "holes"
                                                            : "plain");
    return out.str();
}

// The move limit that lets nearly every random play through: a good third above the moves that nine plays in ten
// needed.
int generousLimit(std::vector<int> winMoves) {
    if (winMoves.empty()) {
        return 0;
    }
    std::sort(winMoves.begin(), winMoves.end());
    const int usual = winMoves[winMoves.size() * 9 / 10];
    return static_cast<int>(std::ceil(usual * 1.35)) + 3;
}

std::optional<GeneratedLevel> finishRefill(LevelDesign design, std::uint32_t seed) {
    design.movesLimit = kRefillMovesMost;
    std::string error;
    auto open = Playground::load(design.text(), error);
    if (!open) {
        return std::nullopt;
    }
    Misc::seedTwister(seed);
    const EaseMeasure free = playAtRandom(*open, kRefillQuickPlays, seed);
    design.movesLimit = generousLimit(free.winMoves);
    if (free.faulty || design.movesLimit == 0) {
        return std::nullopt;
    }
    auto limited = Playground::load(design.text(), error);
    Misc::seedTwister(seed);
    const EaseMeasure measure = playAtRandom(*limited, kPlays, seed);
    if (measure.faulty || measure.ease() < kRefillEase) {
        return std::nullopt;
    }
    return GeneratedLevel{design, measure.ease(), 1};
}

} // namespace

std::optional<GeneratedLevel> LevelGenerator::generate(const LevelRecipe& recipe, std::uint32_t seed,
                                                       std::string& report) {
    std::mt19937 random(seed);
    // Plain boards grow with the world; clustering makes a fill easier, and its opposite harder.
    int cells = std::clamp(16 + recipe.world * 6 + recipe.kinds * 4, 16, 120);
    double cluster = recipe.refill ? 0.2 : recipe.boardType >= 2 ? 0.0 : 0.35;
    std::optional<GeneratedLevel> best;
    int solved = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        LevelDesign design = drawOutline(recipe, cells, random);
        design.title = title(recipe);
        design.rescue = recipe.stars;
        design.refill = recipe.refill;
        design.randomize = recipe.shuffle;
        if (recipe.stars) {
            const int most = recipe.refill ? 2 : 3;
            const int stars = recipe.idea == "stars" ? 1 : std::uniform_int_distribution<int>(1, most)(random);
            placeStars(design, stars, random);
        }
        fillKinds(design, recipe.refill ? std::min(recipe.kinds, kRefillKinds) : recipe.kinds, cluster, random);
        if (recipe.refill) {
            if (auto level = finishRefill(design, seed + static_cast<std::uint32_t>(attempt))) {
                return level;
            }
            continue;
        }

        std::string error;
        auto play = Playground::load(design.text(), error);
        if (!play) {
            report = "refused by the model: " + error;
            return std::nullopt;
        }
        const std::uint32_t attemptSeed = seed * 31 + static_cast<std::uint32_t>(attempt);
        Misc::seedTwister(attemptSeed);
        const EaseMeasure quick = playAtRandom(*play, kQuickPlays, attemptSeed);
        const double quickMiss = missOf(quick.ease(), recipe.ease);
        if (!quick.faulty && quickMiss < 2.2) {
            // Two runs of 1,000 plays: the fill chosen for being near the aim is not then one that a single lucky
            // run put there.
            Misc::seedTwister(attemptSeed);
            const EaseMeasure full = playAtRandom(*play, kPlays, attemptSeed);
            Misc::seedTwister(attemptSeed ^ 0x9e3779b9U);
            const EaseMeasure again = playAtRandom(*play, kPlays, attemptSeed ^ 0x9e3779b9U);
            const double ease = (full.ease() + again.ease()) / 2;
            const double miss = missOf(ease, recipe.ease);
            const double least = std::max(kLeastEase, recipe.leastEase);
            if (!full.faulty && !again.faulty && std::min(full.ease(), again.ease()) >= least &&
                (!best || miss < best->miss)) {
                auto unshuffled = Playground::load(design.text(), error, false);
                // A few short searches in different orders find a way more often than one long one.
                std::optional<std::vector<std::pair<int, int>>> taps;
                for (std::uint32_t order = 0; !taps && order < kSolverRuns; ++order) {
                    taps = Solver(kSolverBudget).solve(*unshuffled, attemptSeed + order * 104729U);
                }
                if (taps) {
                    ++solved;
                    design.solution = *taps;
                    best = GeneratedLevel{design, ease, miss};
                    if (miss < 1.2) {
                        break;
                    }
                }
            }
        }
        // Steer toward the aim: more clustering (or a smaller board) makes a level easier.
        const double step = std::clamp(std::log(recipe.ease / std::max(quick.ease(), 0.1)), -1.5, 1.5);
        cluster = std::clamp(cluster + 0.1 * step, -0.9, 0.9);
        if (recipe.outline != LevelRecipe::Outline::Drawn && std::abs(cluster) >= 0.9) {
            cells = std::clamp(static_cast<int>(cells * (step > 0 ? 0.9 : 1.1)), 24, 130);
        }
    }
    std::ostringstream out;
    out << solved << " solved fills";
    report = out.str();
    return best;
}

} // namespace trove
