/*
 * Turns a grid's rule table into frame sprites on the board view. buildFrame parses each rule's
 * condition once into bit masks, then visits the cells; atomsOf gives the facts of a cell as one
 * mask, and every rule is tested against it. A rule that holds yields pieces, which are scaled,
 * turned, mirrored, placed and added to the view. Rules do not exclude each other, so one cell can
 * get pieces from several.
 */
#include "board/frame/BoardFrame.h"

#include "board/BoardView.h"
#include "engine/scene/Sprite.h"
#include "model/board/Board.h"
#include "model/board/BoardTile.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

namespace {

// Atoms of the conditions, as bits. The neighbours come in the order of `FrameGrid::even`.
enum Atom : unsigned {
    // The values are bit positions. The first eight double as indexes into the neighbour steps,
    // and all of them index kAtomNames, so the three orders must change together.
    AtomL,
    AtomR,
    AtomU,
    AtomD,
    AtomUL,
    AtomUR,
    AtomDL,
    AtomDR,
    AtomT,
    AtomX0,
    AtomXW,
    AtomY0,
    AtomYH,
    AtomC2,
    AtomR2,
    AtomE,
};
constexpr const char* kAtomNames[] = {"L", "R",  "U",  "D",  "UL", "UR", "DL", "DR",
                                      "T", "X0", "XW", "Y0", "YH", "C2", "R2", "E"};

/// One alternative of a condition: the atoms that must hold and those that must not.
struct Alternative {
    unsigned need = 0;
    unsigned forbid = 0;
};

// Words are split at spaces, so atoms and "&" need spaces around them; "&" is skipped, as atoms
// within an alternative are joined anyway. An empty condition gives one alternative without
// demands, which holds for every cell. For "!T & !R & DR", need is 1 << 7 = 128 and forbid is 256
// + 2 = 258.
std::vector<Alternative> parse(std::string_view condition) {
    std::vector<Alternative> alternatives(1);
    std::size_t at = 0;
    while (at < condition.size()) {
        const std::size_t end = condition.find(' ', at);
        std::string_view word = condition.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? condition.size() : end + 1;
        if (word.empty() || word == "&")
            continue;
        if (word == "or") {
            alternatives.emplace_back();
            continue;
        }
        const bool negated = word.front() == '!';
        if (negated)
            word.remove_prefix(1);
        for (unsigned atom = 0; atom < std::size(kAtomNames); ++atom)
            if (word == kAtomNames[atom])
                (negated ? alternatives.back().forbid : alternatives.back().need) |= 1u << atom;
    }
    return alternatives;
}

/// The atoms that hold for a cell.
unsigned atomsOf(const Board& board, const FrameGrid& grid, const Array2d<FieldSprite*>& fields, int x, int y) {
    // The tile is used unchecked; buildFrame skips cells without one before calling.
    const BoardTile* tile = board.getTile(x, y);
    const bool even = grid.staggeredRows ? y % 2 == 0 : x % 2 == 0;
    unsigned atoms = 0;
    auto set = [&](Atom atom, bool holds) { atoms |= holds ? 1u << atom : 0; };
    set(AtomT, tile->type != TileTypeEmpty);
    set(AtomX0, x == 0);
    set(AtomXW, x == board.width - 1);
    set(AtomY0, y == 0);
    set(AtomYH, y == board.height - 1);
    set(AtomC2, board.width >= 2);
    set(AtomR2, board.height >= 2);
    set(AtomE, !grid.squareNeighbours && even);
    // On the square grid the even steps serve every cell. Staggered grids choose by the parity of
    // the row or column.
    const FrameStep* steps = even || grid.squareNeighbours ? grid.even : grid.odd;
    for (unsigned n = 0; n < 8; ++n) {
        const FrameStep step = steps[n];
        const int nx = x + step.x;
        const int ny = y + step.y;
        // A neighbour off the board leaves its bit unset, so "!L" holds in column 0.
        if (!step.used || !board.isTileValid(nx, ny))
            continue;
        set(static_cast<Atom>(n), grid.squareNeighbours ? fields.at(nx, ny) != nullptr : board.isTileFull(nx, ny));
    }
    return atoms;
}

/// A sprite's box: its place, and its content size at its x scale on both sides.
struct Box {
    Vec2 centre;
    Size size;
};

Box boxOf(const Sprite& sprite) {
    const Size content = sprite.getContentSize();
    const float scale = sprite.getScaleX();
    return {sprite.getPosition(), {content.width * scale, content.height * scale}};
}

} // namespace

void buildFrame(BoardView& view, const FrameGrid& grid, float scale) {
    const Board* board = view.getShownBoard();
    const Array2d<TileSprite*>* tiles = view.getTileSprites();
    const Array2d<FieldSprite*>* fields = view.getFieldSprites();
    if (!board || !tiles || !fields)
        return;
    // Kept parallel to grid.rules: entry r is the parsed condition of rule r.
    std::vector<std::vector<Alternative>> conditions;
    for (const FrameRule& rule : grid.rules)
        conditions.push_back(parse(rule.condition));
    const float w = view.getTileWidth();
    const float h = view.getTileHeight();
    for (int y = 0; y < board->height; ++y) {
        for (int x = 0; x < board->width; ++x) {
            const TileSprite* tile = tiles->at(x, y);
            if (!board->getTile(x, y) || !tile)
                continue;
            const unsigned atoms = atomsOf(*board, grid, *fields, x, y);
            for (std::size_t r = 0; r < grid.rules.size(); ++r) {
                const FrameRule& rule = grid.rules[r];
                int pieces = 0;
                for (const Alternative& alternative : conditions[r])
                    if ((atoms & alternative.need) == alternative.need && (atoms & alternative.forbid) == 0)
                        ++pieces;
                // With each unset, two alternatives that both hold still give one piece, as for
                // the top left corner cell under "T & Y0 & !L or T & X0 & !U".
                if (!rule.each)
                    pieces = pieces > 0 ? 1 : 0;
                for (int n = 0; n < pieces; ++n) {
                    Sprite* piece =
                        view.createFrame(std::string("boards/tiles/") + grid.folder + "/frame_" + rule.piece + ".png");
                    if (!piece)
                        continue;
                    if (grid.squareNeighbours)
                        piece->setScale(tile->getScaleX(), tile->getScaleY());
                    else
                        piece->setScale(scale);
                    piece->setRotation(rule.rotation);
                    piece->setFlippedX(std::strchr(rule.flip, 'x') != nullptr);
                    piece->setFlippedY(std::strchr(rule.flip, 'y') != nullptr);
                    const Box own = boxOf(*tile);
                    const Box self = boxOf(*piece);
                    // A positive at.y points up, while rows, and so boxY, count downward.
                    Vec2 place = own.centre + Vec2{rule.at.x * w, rule.at.y * h};
                    // The piece's width is used on both axes because the top and bottom lines are
                    // turned by a quarter, which lays their width along y; boxOf ignores rotation.
                    // A tile 80 wide and a piece 10 wide give a shift of 45.
                    if (rule.place == FramePlace::Outside) {
                        place = own.centre + Vec2{rule.at.x * (own.size.width + self.size.width) / 2,
                                                  rule.at.y * (own.size.height + self.size.width) / 2};
                    } else if (rule.place == FramePlace::Corner) {
                        // The square rules with a box offset demand that same neighbour, as DR for
                        // (1, 1), so the index is on the board and the field exists. With offset
                        // (0, 0) the field may be missing, and the tile's box stands in.
                        const Sprite* owner = fields->at(x + rule.boxX, y + rule.boxY);
                        const Box box = owner ? boxOf(*owner) : own;
                        place = box.centre + Vec2{rule.at.x * (box.size.width + self.size.width) / 2,
                                                  rule.at.y * (box.size.height + self.size.height) / 2};
                    }
                    piece->setPosition(place);
                    view.addChild(piece, grid.z);
                }
            }
        }
    }
}

} // namespace trove
