"""Cells and rim pieces of the three grids.

A rim piece has the size of a cell and lies on a place next to the board. It draws the rim only along the edges that
it shares with real cells, as a band of depth BAND inside its own outline. Bands of neighbouring pieces meet in
clean mitres at the shared corners of the staggered grids; on the square grid a corner piece on the diagonal place
rounds the outer corners. Each band reaches a little over the edge it sits on, so that no seam of the background
shows between the rim and the cells.
"""

import math

from svg import INK, star_points

BAND = 17
OVER = 2.0

# Outlines, y down. Each edge is named as the table of rim pieces names it.
SQUARE = (140, 140, [(0, 0), (140, 0), (140, 140), (0, 140)], ["top", "right", "bottom", "left"])
ROWS = (140, 162, [(70, 0), (140, 40.5), (140, 121.5), (70, 162), (0, 121.5), (0, 40.5)],
        ["upper_right", "right", "lower_right", "lower_left", "left", "upper_left"])
COLUMNS = (162, 140, [(40.5, 0), (121.5, 0), (162, 70), (121.5, 140), (40.5, 140), (0, 70)],
           ["top", "upper_right", "lower_right", "bottom", "lower_left", "upper_left"])
GRIDS = {"normal": SQUARE, "horizontal": ROWS, "vertical": COLUMNS}

# The edges that each piece carries, as drawn.
PIECES = {
    "normal": {
        "line": ["right"], "corner": [], "corner_long": ["top", "left"],
        "horseshoe": ["left", "top", "right"], "centre": ["top", "right", "bottom", "left"]},
    "horizontal": {
        "outer_line": ["lower_right"], "outer_top": ["left"], "outer_zigzag": ["left", "lower_left"],
        "inner_half": ["upper_left", "left", "lower_left"], "inner_full": ROWS[3]},
    "vertical": {
        "outer_line": ["upper_right"], "outer_top": ["bottom"], "outer_zigzag": ["bottom", "lower_right"],
        "inner_half": ["lower_left", "bottom", "lower_right"], "inner_full": COLUMNS[3]},
}

# Layers of the band from its outer (ink) side to the cell: (depth, colour).
LAYERS = [(BAND, INK), (BAND - 3, "#f3cf78"), (BAND * 0.55, "#d9a441"), (3.2, "#9a6a26")]

CELL_LIGHT, CELL_DARK, CELL_LINE = "#fdf5de", "#f2e1b6", "#dcc38e"


def pts(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def edges(grid):
    w, h, outline, names = GRIDS[grid]
    n = len(outline)
    cx, cy = w / 2, h / 2
    result = {}
    for i, name in enumerate(names):
        p0, p1 = outline[i], outline[(i + 1) % n]
        tx, ty = p1[0] - p0[0], p1[1] - p0[1]
        length = math.hypot(tx, ty)
        tx, ty = tx / length, ty / length
        nx, ny = -ty, tx
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        if (cx - mx) * nx + (cy - my) * ny < 0:
            nx, ny = -nx, -ny
        result[name] = (p0, p1, (tx, ty), (nx, ny))
    return result


def strip(edge, depth, over=OVER, reach=400):
    p0, p1, (tx, ty), (nx, ny) = edge
    a = (p0[0] - tx * reach, p0[1] - ty * reach)
    b = (p1[0] + tx * reach, p1[1] + ty * reach)
    return [(a[0] - nx * over, a[1] - ny * over), (b[0] - nx * over, b[1] - ny * over),
            (b[0] + nx * depth, b[1] + ny * depth), (a[0] + nx * depth, a[1] + ny * depth)]


def rim_piece(grid, name):
    w, h, outline, _ = GRIDS[grid]
    all_edges = edges(grid)
    rim = [all_edges[e] for e in PIECES[grid][name]]
    clip = f'<polygon points="{pts(outline)}"/>'
    for p0, p1, _, (nx, ny) in rim:
        clip += f'<polygon points="{pts([p0, p1, (p1[0] - nx * OVER, p1[1] - ny * OVER), (p0[0] - nx * OVER, p0[1] - ny * OVER)])}"/>'
    body = f'<clipPath id="c">{clip}</clipPath><g clip-path="url(#c)">'
    for depth, colour in LAYERS:
        for edge in rim:
            body += f'<polygon points="{pts(strip(edge, depth))}" fill="{colour}"/>'
    if grid == "normal" and name == "corner":
        for depth, colour in LAYERS:
            body += f'<circle cx="{w}" cy="{h}" r="{depth:g}" fill="{colour}"/>'
    return body + "</g>"


def tile(grid, kind):
    """kind: 'full' (a cell), 'target' (the cell that a star must reach) or 'empty' (a hole)."""
    w, h, outline, _ = GRIDS[grid]
    poly = pts(outline)
    cx, cy = w / 2, h / 2
    inner = pts([(cx + (x - cx) * 0.93, cy + (y - cy) * 0.93) for x, y in outline])
    if kind == "empty":
        # A hole shows the map through it; the rim around it says where the board ends.
        return ""
    light, dark, line = (CELL_LIGHT, CELL_DARK, CELL_LINE) if kind == "full" else ("#a6e0d2", "#6cc3b0", "#3f9c8c")
    body = (f'<linearGradient id="cell" x1="0" y1="0" x2=".4" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')
    body += f'<clipPath id="img"><rect width="{w}" height="{h}"/></clipPath><g clip-path="url(#img)">'
    body += f'<polygon points="{poly}" fill="url(#cell)" stroke="url(#cell)" stroke-width="3" stroke-linejoin="miter"/>'
    body += f'<polygon points="{inner}" fill="none" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>'
    if kind == "target":
        body += (f'<polygon points="{star_points(40, 19, cx=cx, cy=cy + 3)}" fill="#8fd6c6" stroke="#2f8a7c" '
                 f'stroke-width="4" stroke-linejoin="round"/>')
        body += f'<polygon points="{star_points(40, 19, cx=cx - 1.5, cy=cy + 1.5)}" fill="none" stroke="#e6fbf5" ' \
                f'stroke-width="1.5" stroke-linejoin="round" opacity=".8"/>'
    return body + "</g>"


def cell_outline(grid, scale=1.0, dx=0.0, dy=0.0):
    """The outline of a cell of the grid, for the icons that show the grid's shape."""
    w, h, outline, _ = GRIDS[grid]
    return pts([(dx + (x - w / 2) * scale, dy + (y - h / 2) * scale) for x, y in outline])
