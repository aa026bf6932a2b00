#include "LevelOutline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace trove {

namespace {

constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kLeft = 2;
constexpr int kRight = 3;

std::vector<DesignRegion> regionsFor(const std::string& gravity, int w, int h) {
    const int halfRows = h / 2;
    const int halfColumns = w / 2;
    if (gravity == "up") {
        return {{kUp, 0, w, 0, h}, {kLeft, 0, w, 0, h}};
    }
    if (gravity == "right") {
        return {{kDown, 0, w, 0, h}, {kRight, 0, w, 0, h}};
    }
    if (gravity == "rise") {
        return {{kUp, 0, w, 0, h}, {kRight, 0, w, 0, h}};
    }
    if (gravity == "still") {
        return {{kDown, 0, w, 0, h}};
    }
    if (gravity == "split") {
        return {{kUp, 0, w, 0, halfRows},
                {kLeft, 0, w, 0, halfRows},
                {kDown, 0, w, halfRows, h},
                {kLeft, 0, w, halfRows, h}};
    }
    if (gravity == "halves") {
        return {{kDown, 0, halfColumns, 0, h},
                {kLeft, 0, halfColumns, 0, h},
                {kUp, halfColumns, w, 0, h},
                {kRight, halfColumns, w, 0, h}};
    }
    return {{kDown, 0, w, 0, h}, {kLeft, 0, w, 0, h}};
}

// Crops away blank rows and columns at the edges.
void crop(LevelDesign& design) {
    int left = design.width;
    int right = -1;
    int top = design.height;
    int bottom = -1;
    for (int y = 0; y < design.height; ++y) {
        for (int x = 0; x < design.width; ++x) {
            if (design.isCell(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    LevelDesign cropped = design;
    cropped.resize(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) {
            cropped.tile(x, y) = design.tile(x + left, y + top);
        }
    }
    design = cropped;
}

void markTargets(LevelDesign& design) {
    for (const DesignRegion& region : design.regions) {
        if (region.gravity != kUp && region.gravity != kDown) {
            continue;
        }
        for (int x = region.x0; x < region.x1; ++x) {
            for (int step = 0; step < region.y1 - region.y0; ++step) {
                const int y = region.gravity == kDown ? region.y1 - 1 - step : region.y0 + step;
                if (design.isCell(x, y)) {
                    design.tile(x, y) = 2;
                    break;
                }
            }
        }
    }
}

} // namespace

LevelDesign drawOutline(const LevelRecipe& recipe, int cells, std::mt19937& random) {
    LevelDesign design;
    design.boardType = recipe.boardType;
    if (recipe.outline == LevelRecipe::Outline::Drawn) {
        const Shape& shape = *recipe.shape;
        design.resize(shape.width(), shape.height());
        for (int y = 0; y < shape.height(); ++y) {
            for (int x = 0; x < shape.width(); ++x) {
                design.tile(x, y) = shape.isCell(recipe.mirrored ? shape.width() - 1 - x : x, y) ? 1 : 0;
            }
        }
    } else {
        const int columnsMost = maxColumns(recipe.boardType);
        const int rowsMost = maxRows(recipe.boardType);
        // Rectangles of many proportions, from tall and narrow to wide and low.
        const double aspect = std::uniform_real_distribution<double>(0.5, 1.3)(random);
        const int w = std::clamp(static_cast<int>(std::lround(std::sqrt(cells * aspect))), 3, columnsMost);
        const int h = std::clamp(static_cast<int>(std::lround(static_cast<double>(cells) / w)), 3, rowsMost);
        design.resize(w, h);
        std::fill(design.tiles.begin(), design.tiles.end(), 1);
        if (recipe.outline == LevelRecipe::Outline::Holes && w >= 4 && h >= 4) {
            // Holes inside the rim, mirrored left to right so that the board reads as made on purpose.
            const int holes = std::max(2, w * h / 9);
            for (int made = 0; made < holes; made += 2) {
                const int x = std::uniform_int_distribution<int>(1, (w - 1) / 2)(random);
                const int y = std::uniform_int_distribution<int>(1, h - 2)(random);
                design.tile(x, y) = 0;
                design.tile(w - 1 - x, y) = 0;
            }
        }
    }
    crop(design);
    design.regions = regionsFor(recipe.gravity, design.width, design.height);
    if (recipe.stars) {
        markTargets(design);
    }
    return design;
}

void fillKinds(LevelDesign& design, int kinds, double cluster, std::mt19937& random) {
    std::vector<int> order;
    for (int i = 0; i < design.width * design.height; ++i) {
        if (design.tiles[static_cast<size_t>(i)] != 0 && design.fields[static_cast<size_t>(i)] != 9) {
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
        int kind = anyKind(random);
        if (!near.empty() && unit(random) < std::abs(cluster)) {
            if (cluster > 0) {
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
        if (region.gravity != kUp && region.gravity != kDown) {
            continue;
        }
        const int span = region.y1 - region.y0;
        for (int x = region.x0; x < region.x1; ++x) {
            for (int step = 0; step < (span + 1) / 2; ++step) {
                const int y = region.gravity == kDown ? region.y0 + step : region.y1 - 1 - step;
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
