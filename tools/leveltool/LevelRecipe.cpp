/*
 * Turns the world plans into one recipe per level file, drawing every choice from a single seeded
 * generator. The opened ideas, the opened board types and the use made of each type carry over
 * from one world to the next, so a change to an early world can shift the draws of later ones.
 * Within a level the ease and kinds come first, then the board type, the goals, the gravity and
 * the outline, because later choices look at earlier ones. When a world is complete, its eases are
 * rescaled together around the world's own figure.
 */
#include "LevelRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace trove {

namespace {

// Idea names that are at the same time gravity names. "down" is absent because every recipe starts
// with it.
const std::set<std::string> kGravities = {"up", "right", "rise", "still", "split", "halves"};

// Types 4 and 5 share the lower row limit with these two, but keep ten columns and need no check
// of the rim.
bool isStaggeredColumns(int boardType) {
    return boardType == 2 || boardType == 3;
}

// The ease a level aims at: the world's median, higher on its first levels and on the breathers that come every
// seventh level, easing off slowly across the world.
double targetEase(const WorldPlan& world, int index, int count, bool easy) {
    // The factors repeat every seven levels; the last one, 2.2, falls on indexes 6, 13 and 20,
    // which are levels 7, 14 and 21.
    static constexpr std::array<double, 7> kWave = {1.0, 0.8, 1.25, 0.7, 1.15, 0.85, 2.2};
    // Runs from 0 on the first level to 1 on the last; a world of one level would otherwise divide
    // by zero.
    const double along = count > 1 ? static_cast<double>(index) / (count - 1) : 0;
    // The exponential falls from about 1.42 on the first level through 1 halfway to about 0.70 on
    // the last.
    double ease = world.ease * std::exp(0.7 * (0.5 - along)) * kWave[static_cast<size_t>(index) % kWave.size()];
    if (index < 3) {
        // The first three levels get floors of 3, 2.5 and 2 times the world's ease: with 20 these
        // are 60, 50 and 40.
        ease = std::max(ease, world.ease * (3.0 - 0.5 * index));
    }
    if (easy) {
        // The cap of 75 binds this floor only: a world ease of 20 gives 60, one of 30 gives 75,
        // and an ease already higher stays.
        ease = std::max(ease, std::min(75.0, world.ease * 3));
    }
    return std::clamp(ease, 2.0, 90.0);
}

// Scales a world's aims so that their median is the world's, keeping the very first levels of the game easy.
void centreAims(std::vector<LevelRecipe>& recipes, size_t first, const WorldPlan& world) {
    std::vector<double> aims;
    for (size_t i = first; i < recipes.size(); ++i) {
        // Tutorials do not count towards the median, yet the loop below scales them like the rest.
        if (!recipes[i].tutorial) {
            aims.push_back(recipes[i].ease);
        }
    }
    if (aims.empty()) {
        return;
    }
    // Works on a copy, so the recipes keep their order. With an even count the upper of the two
    // middle values is taken.
    std::nth_element(aims.begin(), aims.begin() + static_cast<std::ptrdiff_t>(aims.size() / 2), aims.end());
    // A world ease of 20 with a median of 25 gives 0.8, so an aim of 40 becomes 32. The divisor is
    // at least 2, the lower clamp of the aims.
    const double scale = world.ease / aims[aims.size() / 2];
    for (size_t i = first; i < recipes.size(); ++i) {
        LevelRecipe& recipe = recipes[i];
        recipe.ease = std::clamp(recipe.ease * scale, 2.0, 90.0);
        // Comes after the scaling, which could otherwise pull these levels below 85 again.
        if (world.id == 1 && recipe.number <= 7) {
            recipe.ease = std::max(recipe.ease, 85.0);
            recipe.leastEase = 70;
        }
    }
}

} // namespace

int maxColumns(int boardType) {
    return isStaggeredColumns(boardType) ? 9 : 10;
}

int maxRows(int boardType) {
    return boardType >= 2 && boardType <= 5 ? 12 : 13;
}

// The size is checked for every type; only even widths on staggered columns go on to the test of
// the rim.
bool shapeFits(const Shape& shape, bool mirrored, int boardType) {
    if (shape.width() > maxColumns(boardType) || shape.height() > maxRows(boardType)) {
        return false;
    }
    if (!isStaggeredColumns(boardType) || shape.width() % 2 != 0) {
        return true;
    }
    // On staggered columns of even width the rim has a gap where the bottom right cell has a hole on its left.
    const int bottom = shape.height() - 1;
    // Reads the bottom row as it will be drawn: mirrored at width 8, x = 7 looks at column 0 of
    // the shape.
    const auto cell = [&](int x) { return shape.isCell(mirrored ? shape.width() - 1 - x : x, bottom); };
    // Refuses one pattern only: at width 8, a cell in column 7 beside a hole in column 6.
    return !(cell(shape.width() - 1) && !cell(shape.width() - 2));
}

std::vector<LevelRecipe> planLevels(const std::vector<WorldPlan>& worlds, const ShapeBook& shapes) {
    std::vector<LevelRecipe> recipes;
    // Adding, removing or reordering a draw changes the choices after it, so even a small edit
    // here can reshape the rest of the catalogue.
    std::mt19937 random(20261229);
    std::map<int, int> typeUse;
    std::set<std::string> active;
    std::set<int> types;
    // Each call uses up a draw. Behind && it runs only when the conditions before it hold, so
    // those conditions also steer the later draws.
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    std::string lastShape;
    for (const WorldPlan& world : worlds) {
        types.insert(world.boardTypes.begin(), world.boardTypes.end());
        const size_t first = recipes.size();
        std::vector<const Shape*> deck = shapes.at(world.location);
        std::shuffle(deck.begin(), deck.end(), random);
        // Runs on through the levels of a world, so its shapes are gone through before one is
        // offered again.
        size_t dealt = 0;
        const int count = static_cast<int>(world.files.size());
        for (int index = 0; index < count; ++index) {
            LevelRecipe recipe;
            recipe.world = world.id;
            recipe.number = index + 1;
            recipe.file = world.files[static_cast<size_t>(index)];
            recipe.tutorial = recipe.file.find("tutorial") != std::string::npos;
            int introducedType = -1;
            // There is no break: when two ideas name the same level both are opened, and the later
            // one gives the recipe its idea.
            for (const PlanIdea& idea : world.ideas) {
                if (idea.level != recipe.number) {
                    continue;
                }
                recipe.idea = idea.name == "type" ? "type " + std::to_string(idea.boardType) : idea.name;
                if (idea.name == "type") {
                    introducedType = idea.boardType;
                    types.insert(idea.boardType);
                } else {
                    active.insert(idea.name);
                }
            }
            const bool listedRefill =
                std::find(world.refills.begin(), world.refills.end(), recipe.number) != world.refills.end();
            const bool easy = !recipe.idea.empty() ||
                              std::find(world.easy.begin(), world.easy.end(), recipe.number) != world.easy.end();
            recipe.ease = targetEase(world, index, count, easy);
            const double along = count > 1 ? static_cast<double>(index) / (count - 1) : 0;
            // From 3 kinds to 5 over eleven levels, index 5 is halfway and gets 4.
            recipe.kinds =
                static_cast<int>(std::lround(world.kindsFirst + along * (world.kindsLast - world.kindsFirst)));
            if (easy && recipe.kinds > 3) {
                --recipe.kinds;
            }

            if (introducedType >= 0) {
                recipe.boardType = introducedType;
            } else {
                // Any type of those open, the more likely the further it lags behind the others, so that every
                // type gets its share without a long run of the newest.
                double mean = 0;
                for (int type : types) {
                    mean += typeUse[type];
                }
                // Needs at least one open type: the mean divides by their count, and the draw
                // below picks from them.
                mean /= static_cast<double>(types.size());
                std::vector<int> open(types.begin(), types.end());
                std::vector<double> weights;
                weights.reserve(open.size());
                for (int type : open) {
                    // With uses of 20, 20 and 2 the mean is 14, so the third type weighs 1 + 12 /
                    // 8 = 2.5 against 1 for each of the others.
                    weights.push_back(1 + std::max(0.0, mean - typeUse[type]) / 8);
                }
                recipe.boardType = open[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
            }
            // Introduced types are counted too, so the weights of later levels take them into
            // account.
            ++typeUse[recipe.boardType];
            // Six neighbours make larger groups: the staggered grids take a kind more.
            if (recipe.boardType >= 2 && !easy) {
                recipe.kinds = std::min(6, recipe.kinds + 1);
            }

            recipe.refill = recipe.idea == "refill" || listedRefill;
            // A level that brings an idea in shows that idea alone.
            const bool fresh = recipe.idea.empty();
            // A refill level must have stars, since its win is judged by none being left.
            recipe.stars =
                recipe.refill || recipe.idea == "stars" || (fresh && active.contains("stars") && chance(0.16));
            recipe.shuffle =
                !recipe.refill && (recipe.idea == "shuffle" || (fresh && active.contains("shuffle") && chance(0.09)));
            if (kGravities.contains(recipe.idea)) {
                recipe.gravity = recipe.idea;
            } else if (fresh && chance(0.4)) {
                std::vector<std::string> pool;
                for (const std::string& name : active) {
                    if (kGravities.contains(name)) {
                        pool.push_back(name);
                    }
                }
                // The pool is empty until some gravity idea has been opened; the level then keeps
                // "down".
                if (!pool.empty()) {
                    recipe.gravity = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
                }
            }

            const bool drawn = recipe.idea == "shapes" || (fresh && active.contains("shapes") && chance(0.55));
            const bool holed = recipe.idea == "holes" || (fresh && active.contains("holes") && chance(0.5));
            recipe.outline = holed ? LevelRecipe::Outline::Holes : LevelRecipe::Outline::Plain;
            if (drawn && !recipe.tutorial) {
                // Goes through the deck once at most. Refused shapes are used up as well, and if
                // none fits the outline stays plain or holed as set above.
                for (size_t tries = 0; tries < deck.size(); ++tries) {
                    const Shape* shape = deck[dealt++ % deck.size()];
                    const bool mirrored = chance(0.5);
                    // lastShape outlives the world loop, so two levels in a row never share a
                    // shape, even across worlds. A level without a shape clears it.
                    if (shape->name != lastShape && shapeFits(*shape, mirrored, recipe.boardType)) {
                        recipe.outline = LevelRecipe::Outline::Drawn;
                        recipe.shape = shape;
                        recipe.mirrored = mirrored;
                        break;
                    }
                }
            }
            lastShape = recipe.shape != nullptr ? recipe.shape->name : std::string();
            recipes.push_back(recipe);
        }
        // Has to wait for the whole world, because the median needs all its aims.
        centreAims(recipes, first, world);
    }
    return recipes;
}

} // namespace trove
