// The frame rules of the three grids, in the order they are tried.

#include "board/frame/BoardFrame.h"

namespace trove {

namespace {

using enum FramePlace;

// clang-format off
constexpr FrameRule kSquareRules[] = {
    {"line",           0, "", Outside, {-1,  0}, 0, 0, "T & X0"},
    {"line",         180, "", Outside, { 1,  0}, 0, 0, "T & XW"},
    {"line",          90, "", Outside, { 0,  1}, 0, 0, "T & Y0"},
    {"line",         270, "", Outside, { 0, -1}, 0, 0, "T & YH"},
    {"corner",         0, "", Corner,  {-1,  1}, 0, 0, "T & Y0 & !L or T & X0 & !U"},
    {"corner",        90, "", Corner,  { 1,  1}, 0, 0, "T & Y0 & !R or T & XW & !U"},
    {"corner",       180, "", Corner,  { 1, -1}, 0, 0, "T & XW & !D or T & YH & !R"},
    {"corner",       270, "", Corner,  {-1, -1}, 0, 0, "T & X0 & !D or T & YH & !L"},
    {"centre",         0, "", Tile,    { 0,  0}, 0, 0, "!T & U & L & R & D"},
    {"corner_long",    0, "", Tile,    { 0,  0}, 0, 0, "!T & U & L & !R & !D"},
    {"corner_long",   90, "", Tile,    { 0,  0}, 0, 0, "!T & U & !L & R & !D"},
    {"corner_long",  180, "", Tile,    { 0,  0}, 0, 0, "!T & !U & !L & R & D"},
    {"corner_long",  270, "", Tile,    { 0,  0}, 0, 0, "!T & !U & L & !R & D"},
    {"horseshoe",      0, "", Tile,    { 0,  0}, 0, 0, "!T & U & L & R & !D"},
    {"horseshoe",     90, "", Tile,    { 0,  0}, 0, 0, "!T & U & !L & R & D"},
    {"horseshoe",    180, "", Tile,    { 0,  0}, 0, 0, "!T & !U & L & R & D"},
    {"horseshoe",    270, "", Tile,    { 0,  0}, 0, 0, "!T & U & L & !R & D"},
    {"line",           0, "", Tile,    { 0,  0}, 0, 0, "!T & !U & R & !D & R2"},
    {"line",          90, "", Tile,    { 0,  0}, 0, 0, "!T & !L & !R & D & C2"},
    {"line",         180, "", Tile,    { 0,  0}, 0, 0, "!T & !U & L & !D & R2"},
    {"line",         270, "", Tile,    { 0,  0}, 0, 0, "!T & U & !L & !R & C2"},
    {"corner",         0, "", Corner,  {-1,  1},  1,  1, "!T & !R & !D & DR"},
    {"corner",        90, "", Corner,  { 1,  1}, -1,  1, "!T & !L & !D & DL"},
    {"corner",       180, "", Corner,  { 1, -1}, -1, -1, "!T & !U & !L & UL"},
    {"corner",       270, "", Corner,  {-1, -1},  1, -1, "!T & !U & !R & UR"},
};

// Rules with T shift their piece off the real cell; rules with !T draw on the empty cell itself.
// Cells past the border are never visited, so a real cell must draw there. Parity decides which
// side does it: in an odd row, column 0 still has UL and DL on the board, so "!E & T & !L & !UL &
// DL" draws one cell to the left, outside; in an even row both lie off the board. With each set,
// the real cell (0, 0) gets two upper left lines, as Y0 holds and UR is off the board.
constexpr FrameRule kStaggeredRowsRules[] = {
    {"inner_half",   0, "",   Tile, { 1,     0},    0, 0, "T & UR & DR & XW"},
    {"inner_half",   0, "",   Tile, { 0,     0},    0, 0, "!T & L & UL & DL & !R or !T & L & UL & DL & !UR or !T & L & UL & DL & !DR"},
    {"inner_half",   0, "x",  Tile, { 0,     0},    0, 0, "!T & R & UR & DR & !L or !T & R & UR & DR & !UL or !T & R & UR & DR & !DL"},
    {"inner_half",   0, "x",  Tile, {-1,     0},    0, 0, "T & UL & DL & X0"},
    {"outer_top",    0, "",   Tile, { 1,     0},    0, 0, "T & !R & !UR & !DR"},
    {"outer_top",    0, "x",  Tile, {-1,     0},    0, 0, "T & !L & !UL & !DL"},
    {"outer_line",   0, "",   Tile, {-0.5f,  0.75f}, 0, 0, "T & Y0 or E & T & X0 & !UR", true},
    {"outer_line",   0, "",   Tile, { 0,     0},    0, 0, "!T & !R & DR"},
    {"outer_line",   0, "x",  Tile, { 0.5f,  0.75f}, 0, 0, "T & Y0 or !E & T & XW & !UL", true},
    {"outer_line",   0, "x",  Tile, { 0,     0},    0, 0, "!T & !L & DL"},
    {"outer_line",   0, "y",  Tile, {-0.5f, -0.75f}, 0, 0, "T & YH or T & X0 & !DR & !DL or !E & T & X0 & !DL"},
    {"outer_line",   0, "y",  Tile, { 0,     0},    0, 0, "!T & !R & UR"},
    {"outer_line",   0, "xy", Tile, { 0.5f, -0.75f}, 0, 0, "T & YH or !E & T & XW & !DL", true},
    {"outer_line",   0, "xy", Tile, { 0,     0},    0, 0, "!T & !L & UL"},
    {"outer_zigzag", 0, "",   Tile, { 1,     0},    0, 0, "E & T & !R & !UR & DR"},
    {"outer_zigzag", 0, "",   Tile, { 0,     0},    0, 0, "!E & !T & L & !UL & DL"},
    {"outer_zigzag", 0, "y",  Tile, { 1,     0},    0, 0, "E & T & !R & UR & !DR"},
    {"outer_zigzag", 0, "y",  Tile, { 0,     0},    0, 0, "!E & !T & L & UL & !DL"},
    {"outer_zigzag", 0, "x",  Tile, {-1,     0},    0, 0, "!E & T & !L & !UL & DL"},
    {"outer_zigzag", 0, "x",  Tile, { 0,     0},    0, 0, "E & !T & R & !UR & DR"},
    {"outer_zigzag", 0, "xy", Tile, {-1,     0},    0, 0, "!E & T & !L & UL & !DL"},
    {"outer_zigzag", 0, "xy", Tile, { 0,     0},    0, 0, "E & !T & R & UR & !DR"},
    {"inner_full",   0, "",   Tile, { 0,     0},    0, 0, "!T & L & UL & DL & R & UR & DR"},
};

// The same split between real and empty cells, turned by a quarter: E now means an even column,
// and the neighbours above and below take the place of L and R, which no rule here names. Take the
// real cell (1, 0) with (2, 0) real and (0, 0) empty: UR holds, UL does not and U is off the
// board, so the zigzag rule with UR & !UL & !U draws one cell up, above the board. No rule sets
// each, so an odd empty cell that meets both alternatives of the mirrored inner_half gets that
// piece once.
constexpr FrameRule kStaggeredColumnsRules[] = {
    {"outer_line",   0, "",   Tile, {-0.75f, -0.5f}, 0, 0, "T & X0 or !E & T & YH & !XW & !UL"},
    {"outer_line",   0, "",   Tile, { 0,      0},   0, 0, "!T & UR & !U"},
    {"outer_line",   0, "x",  Tile, { 0.75f, -0.5f}, 0, 0, "T & XW or E & T & !UR & !DR or !E & T & YH & !UR"},
    {"outer_line",   0, "x",  Tile, { 0,      0},   0, 0, "!T & UL & !U"},
    {"outer_line",   0, "y",  Tile, { 0,      0},   0, 0, "!T & DR & !D"},
    {"outer_line",   0, "y",  Tile, {-0.75f,  0.5f}, 0, 0, "T & X0 or E & T & Y0 & !DL"},
    {"outer_line",   0, "xy", Tile, { 0.75f,  0.5f}, 0, 0, "T & !UR & !DR"},
    {"outer_top",    0, "",   Tile, { 0,      1},   0, 0, "T & !U & !UL & !UR"},
    {"outer_top",    0, "",   Tile, { 0,      0},   0, 0, "!E & !T & D & !DL & !DR"},
    {"outer_top",    0, "y",  Tile, { 0,     -1},   0, 0, "T & !D & !DL & !DR"},
    {"inner_half",   0, "",   Tile, { 0,      1},   0, 0, "!E & T & UL & UR & !U"},
    {"inner_half",   0, "",   Tile, { 0,      0},   0, 0, "E & !T & D & DL & DR"},
    {"inner_half",   0, "y",  Tile, { 0,      0},   0, 0, "!T & U & UL & UR & !D or !E & !T & U & UL & UR"},
    {"inner_half",   0, "y",  Tile, { 0,     -1},   0, 0, "E & T & DL & DR & !D"},
    {"outer_zigzag", 0, "",   Tile, { 0,      1},   0, 0, "!E & T & UR & !UL & !U"},
    {"outer_zigzag", 0, "",   Tile, { 0,      0},   0, 0, "E & !T & D & DR & !DL"},
    {"outer_zigzag", 0, "x",  Tile, { 0,      1},   0, 0, "!E & T & UL & !UR & !U"},
    {"outer_zigzag", 0, "x",  Tile, { 0,      0},   0, 0, "E & !T & D & DL & !DR"},
    {"outer_zigzag", 0, "y",  Tile, { 0,     -1},   0, 0, "E & T & DR & !DL & !D"},
    {"outer_zigzag", 0, "y",  Tile, { 0,      0},   0, 0, "!E & !T & U & UR & !UL"},
    {"outer_zigzag", 0, "xy", Tile, { 0,      0},   0, 0, "!T & U & UL & !UR"},
    {"outer_zigzag", 0, "xy", Tile, { 0,     -1},   0, 0, "E & T & DL & !DR & !D"},
    {"inner_full",   0, "",   Tile, { 0,      0},   0, 0, "!T & U & UL & UR & D & DL & DR"},
};
// clang-format on

constexpr FrameStep kNone{0, 0, false};

} // namespace

// Neighbours in the order L, R, U, D, UL, UR, DL, DR.
const FrameGrid kSquareFrame{"normal",
                             0,
                             true,
                             false,
                             {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                             {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                             kSquareRules};

// The steps are read by position, so their order has to follow the atoms. An even row sits half a
// cell to the left of an odd one: from (3, 2) the upper neighbours are (2, 1) and (3, 1), from (3,
// 1) they are (3, 0) and (4, 0). The two tables must stay each other's inverse: UR of (3, 2) is
// (3, 1), whose DL is (3, 2) again. kNone leaves U and D unset on every cell; as a used step, its
// zero offset would name the cell itself.
const FrameGrid kStaggeredRowsFrame{"horizontal",
                                    3,
                                    false,
                                    true,
                                    {{-1, 0}, {1, 0}, kNone, kNone, {-1, -1}, {0, -1}, {-1, 1}, {0, 1}},
                                    {{-1, 0}, {1, 0}, kNone, kNone, {0, -1}, {1, -1}, {0, 1}, {1, 1}},
                                    kStaggeredRowsRules};

// With both flags false, the parity comes from the column and a neighbour counts by its tile, not
// by a field sprite. An even column sits half a cell higher than an odd one: from (2, 3) the left
// neighbours are (1, 2) and (1, 3), from (3, 3) they are (2, 3) and (2, 4). Here too the tables
// are inverse: DR of (2, 3) is (3, 3), whose UL is (2, 3). L and R are kNone, so a rule that
// demanded either could not hold, and one that forbade it would gain nothing.
const FrameGrid kStaggeredColumnsFrame{"vertical",
                                       3,
                                       false,
                                       false,
                                       {kNone, kNone, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}},
                                       {kNone, kNone, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
                                       kStaggeredColumnsRules};

} // namespace trove
