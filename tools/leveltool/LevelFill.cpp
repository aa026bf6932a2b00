/*
 * Gives an outlined board its stars and kinds, both written into the design's field grid. Stars go
 * first: the fill passes over cells holding 9, while a star placed afterwards would overwrite a
 * kind and could leave it on a single cell. Both functions draw from the caller's random engine,
 * so adding or reordering a draw changes the level that a seed gives.
 */
#include "LevelFill.h"

#include "model/board/BoardRegion.h"

#include <algorithm>
#include <cmath>

namespace trove {

void fillKinds(LevelDesign& design, int kinds, double cluster, std::mt19937& random) {
    std::vector<int> order;
    for (int i = 0; i < design.width * design.height; ++i) {
        if (design.tiles[static_cast<size_t>(i)] != 0 && design.fields[static_cast<size_t>(i)] != 9) {
            // Cleared before any cell is filled, so that the neighbour check sees just the kinds
            // set in this pass.
            design.fields[static_cast<size_t>(i)] = 0;
            order.push_back(i);
        }
    }
    std::shuffle(order.begin(), order.end(), random);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> anyKind(1, kinds);
    for (int i : order) {
        const int x = i % design.width;
        const int y = i / design.width;
        std::vector<int> near;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && nx < design.width && ny >= 0 && ny < design.height) {
                const int kind = design.field(nx, ny);
                if (kind >= 1 && kind <= 6) {
                    near.push_back(kind);
                }
            }
        }
        // Drawn up front as the fallback: it stands when no neighbour is filled, when the chance
        // fails, or when the neighbours already use every kind.
        int kind = anyKind(random);
        if (!near.empty() && unit(random) < std::abs(cluster)) {
            if (cluster > 0) {
                // Neighbours are listed with repeats, so with kinds 2, 2 and 5 around it a cell
                // copies 2 two times in three.
                kind = near[std::uniform_int_distribution<size_t>(0, near.size() - 1)(random)];
            } else {
                std::vector<int> others;
                for (int other = 1; other <= kinds; ++other) {
                    if (std::find(near.begin(), near.end(), other) == near.end()) {
                        others.push_back(other);
                    }
                }
                if (!others.empty()) {
                    kind = others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(random)];
                }
            }
        }
        design.fields[static_cast<size_t>(i)] = kind;
    }
    // Every kind on two cells at least, taken from the most common one.
    for (int kind = 1; kind <= kinds; ++kind) {
        while (static_cast<int>(std::count(design.fields.begin(), design.fields.end(), kind)) < 2) {
            // Counted afresh for each cell taken, since the last change may have made another kind
            // the most common; on a tie the lowest kind gives. Stars are not counted, so none is
            // overwritten.
            std::vector<int> counts(7, 0);
            for (int value : design.fields) {
                if (value >= 1 && value <= 6) {
                    ++counts[static_cast<size_t>(value)];
                }
            }
            const int common = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
            std::vector<int> cells;
            for (int i : order) {
                if (design.fields[static_cast<size_t>(i)] == common) {
                    cells.push_back(i);
                }
            }
            design.fields[static_cast<size_t>(
                cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)])] = kind;
        }
    }
}

void placeStars(LevelDesign& design, int count, std::mt19937& random) {
    // Candidates: cells of a column's far end from its target, in the first half of the fall.
    std::vector<int> candidates;
    for (const DesignRegion& region : design.regions) {
        if (region.gravity != BoardRegion::GravityUp && region.gravity != BoardRegion::GravityDown) {
            continue;
        }
        const int span = region.y1 - region.y0;
        for (int x = region.x0; x < region.x1; ++x) {
            // Rounded up: a span of 7 offers the first 4 rows of the fall, y0 to y0 + 3 under
            // downward gravity.
            for (int step = 0; step < (span + 1) / 2; ++step) {
                const int y = region.gravity == BoardRegion::GravityDown ? region.y0 + step : region.y1 - 1 - step;
                // Targets hold 2, so they must be marked before this runs to be left out; too few
                // candidates means fewer stars, not a failure.
                if (design.tile(x, y) == 1) {
                    candidates.push_back(y * design.width + x);
                }
            }
        }
    }
    std::shuffle(candidates.begin(), candidates.end(), random);
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i) {
        design.fields[static_cast<size_t>(candidates[static_cast<size_t>(i)])] = 9;
    }
}

} // namespace trove
