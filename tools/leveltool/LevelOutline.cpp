/*
 * Builds the board of a level before it is filled: its cells, its gravity regions and, for a level
 * with stars, its targets. A drawn outline is copied from the recipe's shape; other outlines are a
 * random rectangle near the wanted cell count, with or without holes. The board is cropped first,
 * regions are then laid over the final size, and targets are found by walking those regions, so
 * each step relies on the one before.
 */
#include "LevelOutline.h"

#include "model/board/BoardRegion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace trove {

namespace {

// Each part of the board gets a vertical region and, except for "still", a sideways one over the
// same cells. Ends are exclusive: "split" on 7 rows gives rows 0 to 2 and 3 to 6.
std::vector<DesignRegion> regionsFor(const std::string& gravity, int w, int h) {
    const int halfRows = h / 2;
    const int halfColumns = w / 2;
    if (gravity == "up") {
        return {{BoardRegion::GravityUp, 0, w, 0, h}, {BoardRegion::GravityLeft, 0, w, 0, h}};
    }
    if (gravity == "right") {
        return {{BoardRegion::GravityDown, 0, w, 0, h}, {BoardRegion::GravityRight, 0, w, 0, h}};
    }
    if (gravity == "rise") {
        return {{BoardRegion::GravityUp, 0, w, 0, h}, {BoardRegion::GravityRight, 0, w, 0, h}};
    }
    if (gravity == "still") {
        return {{BoardRegion::GravityDown, 0, w, 0, h}};
    }
    if (gravity == "split") {
        return {{BoardRegion::GravityUp, 0, w, 0, halfRows},
                {BoardRegion::GravityLeft, 0, w, 0, halfRows},
                {BoardRegion::GravityDown, 0, w, halfRows, h},
                {BoardRegion::GravityLeft, 0, w, halfRows, h}};
    }
    if (gravity == "halves") {
        return {{BoardRegion::GravityDown, 0, halfColumns, 0, h},
                {BoardRegion::GravityLeft, 0, halfColumns, 0, h},
                {BoardRegion::GravityUp, halfColumns, w, 0, h},
                {BoardRegion::GravityRight, halfColumns, w, 0, h}};
    }
    // Any other word, "down" among them, ends up here.
    return {{BoardRegion::GravityDown, 0, w, 0, h}, {BoardRegion::GravityLeft, 0, w, 0, h}};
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
    // Resizing wipes the tiles, so a copy is resized while the original is still read.
    cropped.resize(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) {
            cropped.tile(x, y) = design.tile(x + left, y + top);
        }
    }
    design = cropped;
}

// A column's target is the first cell met from the end toward which it falls: with gravity down
// over rows 0 to 4 and row 4 blank, row 3 is marked. A column shared by two vertical regions can
// get one in each, and a blank stretch gets none.
void markTargets(LevelDesign& design) {
    for (const DesignRegion& region : design.regions) {
        if (region.gravity != BoardRegion::GravityUp && region.gravity != BoardRegion::GravityDown) {
            continue;
        }
        for (int x = region.x0; x < region.x1; ++x) {
            for (int step = 0; step < region.y1 - region.y0; ++step) {
                const int y = region.gravity == BoardRegion::GravityDown ? region.y1 - 1 - step : region.y0 + step;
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
                // Mirrored, a shape 5 wide fills column 0 from its column 4.
                design.tile(x, y) = shape.isCell(recipe.mirrored ? shape.width() - 1 - x : x, y) ? 1 : 0;
            }
        }
    } else {
        const int columnsMost = maxColumns(recipe.boardType);
        const int rowsMost = maxRows(recipe.boardType);
        // Rectangles of many proportions, from tall and narrow to wide and low.
        const double aspect = std::uniform_real_distribution<double>(0.5, 1.3)(random);
        // For 50 cells and an aspect of 0.72 the width is 6 and the height 8, so 48 cells, unless
        // the board type's limits cut them down.
        const int w = std::clamp(static_cast<int>(std::lround(std::sqrt(cells * aspect))), 3, columnsMost);
        const int h = std::clamp(static_cast<int>(std::lround(static_cast<double>(cells) / w)), 3, rowsMost);
        design.resize(w, h);
        std::fill(design.tiles.begin(), design.tiles.end(), 1);
        if (recipe.outline == LevelRecipe::Outline::Holes && w >= 4 && h >= 4) {
            // Holes inside the rim, mirrored left to right so that the board reads as made on purpose.
            const int holes = std::max(2, w * h / 9);
            // Each pass blanks a mirrored pair, so the count is an aim: 3 holes take two passes,
            // while a repeated spot or the middle column of an odd width blanks fewer.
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

} // namespace trove
