"""Pictures of the views that load their own sheet: location backdrops, the penguin, mission badges, the stars timer,
the compass, the settings screen and the paper dialogs of bonus levels.
"""

import math

from svg import INK, KIND, ink, g, shine, star, star_points, shadowed, sparkle, regular, polygon_path
from board import cell_outline
from interface import round_button, glyph
from pieces import fill as kind_fill

SKY = {1: ("#bfe3f0", "#f6e7c4"), 2: ("#c9dcf2", "#f3e4cc"), 3: ("#f7c98a", "#fbe7c0"), 4: ("#a8d4ee", "#e8f4f8"),
       5: ("#f6b8a0", "#fde2c4"), 6: ("#9fb8d8", "#e6ecf2")}


def sky(w, h, loc, extra=""):
    top, bottom = SKY[loc]
    return (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient><rect width="{w}" height="{h}" fill="url(#sky)"/>'
            + extra + f'<rect width="{w}" height="{h}" filter="url(#grain)" opacity=".35"/>')


def hills(w, h, y, colour, amp, seed, stroke="#6b4420"):
    pts = [(x, y + amp * math.sin(x / w * math.pi * (2 + seed) + seed)) for x in range(0, int(w) + 20, 20)]
    d = f"M0 {h}" + "".join(f"L{x:.0f} {yy:.0f}" for x, yy in pts) + f"L{w} {h}Z"
    return f'<path d="{d}" fill="{colour}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>'


def cloud(w, h, tint="#ffffff"):
    return (f'<g fill="{tint}" stroke="#8aa0b0" stroke-width="2" opacity=".95">'
            f'<path d="M{w * .1} {h * .8}Q{w * .05} {h * .45} {w * .25} {h * .5}Q{w * .3} {h * .1} {w * .55} {h * .3}'
            f'Q{w * .75} {h * .05} {w * .82} {h * .45}Q{w * .98} {h * .45} {w * .92} {h * .8}Z"/></g>')


def shade_of(colour, f):
    r, g_, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return f"#{int(r * f):02x}{int(g_ * f):02x}{int(b * f):02x}"


def water(w, h, top, bottom):
    return (f'<linearGradient id="wat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient><rect width="{w}" height="{h}" fill="url(#wat)"/>'
            + "".join(f'<path d="M{x} {y}q8-5 16 0t16 0" fill="none" stroke="#fff" stroke-width="2" opacity=".4"/>'
                      for x, y in ((40, 40), (200, 80), (330, 30), (120, 150), (400, 180), (260, 240), (60, 280))))


def building(x, y, w, h, colour, roof="flat"):
    body = f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" fill="{colour}" stroke="#6b4420" stroke-width="2"/>'
    if roof == "dome":
        body += f'<path d="M{x} {y - h}Q{x + w / 2} {y - h - w * 0.9} {x + w} {y - h}Z" fill="{colour}" stroke="#6b4420" stroke-width="2"/>'
    elif roof == "spire":
        body += f'<path d="M{x - 4} {y - h}L{x + w / 2} {y - h - w * 1.2}L{x + w + 4} {y - h}Z" fill="#9b2f1c" stroke="#6b4420" stroke-width="2"/>'
    elif roof == "crenel":
        for i in range(int(w // 10)):
            body += f'<rect x="{x + i * 10}" y="{y - h - 8}" width="6" height="8" fill="{colour}" stroke="#6b4420" stroke-width="1.5"/>'
    for i in range(int(h // 26)):
        body += f'<rect x="{x + w / 2 - 3}" y="{y - h + 10 + i * 26}" width="6" height="12" rx="3" fill="#6b4420" opacity=".6"/>'
    return body


def location_picture(name, w, h):
    loc = int(name.split("/")[0].split("_")[1])
    pic = name.split("/")[1][:-4]
    if pic.startswith("cloud"):
        return cloud(w, h, "#ffffff" if loc != 3 else "#fff1dc")
    if pic == "bkg_water":
        return water(w, h, "#6fb8c8", "#2f7f9a")
    if pic == "grass":
        blades = "".join(f'<path d="M{x} {h}Q{x + 6} {h - 40 - (x * 7) % 50} {x + 14} {h - 60 - (x * 13) % 40}" fill="none" stroke="#4d7a3a" stroke-width="6" stroke-linecap="round"/>'
                         for x in range(0, int(w), 14))
        return blades
    if pic == "lilia_2":
        return (f'<ellipse cx="{w / 2}" cy="{h * 0.65}" rx="{w * 0.45}" ry="{h * 0.3}" fill="#3fae45" {ink(2.5)}/>'
                + g(''.join(f'<path d="M0 0Q-8-16 0-26 8-16 0 0Z" fill="#f3b4e6" stroke="#8a3fc7" stroke-width="1.5" transform="rotate({a})"/>' for a in (-50, -25, 0, 25, 50)),
                    f"translate({w / 2} {h * 0.6})"))
    if pic == "sun":
        return f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2}" fill="url(#glow)"/><circle cx="{w / 2}" cy="{h / 2}" r="{w * 0.28}" fill="#ffe9a0" stroke="#e0a040" stroke-width="3"/>'
    if pic.startswith("ice"):
        top = f'M6 {h * 0.4}L{w * 0.2} 6H{w * 0.8}L{w - 6} {h * 0.4}L{w * 0.85} {h - 6}H{w * 0.15}Z'
        side = f'M6 {h * 0.4}H{w - 6}L{w * 0.85} {h - 6}H{w * 0.15}Z'
        return (f'<path d="{top}" fill="#f4fbff" stroke="#5a8aa8" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="{side}" fill="#b8dcef" stroke="#5a8aa8" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{w * 0.3} {h * 0.12}l{w * 0.06} {h * 0.12}l{-w * 0.03} {h * 0.1}M{w * 0.65} {h * 0.1}'
                f'l{-w * 0.05} {h * 0.14}" fill="none" stroke="#9cc6de" stroke-width="2" stroke-linecap="round"/>'
                f'<path d="M{w * 0.22} {h * 0.58}H{w * 0.45}M{w * 0.55} {h * 0.74}H{w * 0.78}" stroke="#e8f6ff" '
                f'stroke-width="3" stroke-linecap="round"/>')
    if pic == "towers":
        body = ""
        for i, x in enumerate(range(10, int(w) - 60, 90)):
            body += f'<path d="M{x} {h}V{h - 50}L{x + 40} {h - 90}L{x + 80} {h - 50}V{h}Z" fill="#8a5630" stroke="#4d2b14" stroke-width="3" stroke-linejoin="round"/>'
            body += f'<path d="M{x - 6} {h - 46}L{x + 40} {h - 96}L{x + 86} {h - 46}" fill="none" stroke="#4d2b14" stroke-width="6" stroke-linecap="round"/>'
        return body
    if pic == "opera":
        return (f'<path d="M20 {h}V{h * 0.5}L{w / 2} {h * 0.12}L{w - 20} {h * 0.5}V{h}Z" fill="#7a4a26" stroke="#4d2b14" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{w / 2 - 18} {h * 0.5}L{w / 2} {8}L{w / 2 + 18} {h * 0.5}Z" fill="#5a3216" stroke="#4d2b14" stroke-width="3"/>'
                f'<path d="M{w / 2 - 14} {h}V{h * 0.72}Q{w / 2} {h * 0.62} {w / 2 + 14} {h * 0.72}V{h}Z" fill="#24130a"/>')
    # the large layers
    if pic in ("bkg_1", "bkg"):
        extra = ""
        if loc == 1:
            extra = hills(w, h, h * 0.85, "#c9b27a", 10, 1)
        if loc == 2:
            extra = hills(w, h, h * 0.82, "#a8c48a", 14, 2) + building(300, h * 0.82, 40, 90, "#e9dcc0", "crenel") + building(350, h * 0.82, 24, 120, "#e9dcc0", "spire")
        if loc == 3:
            extra = f'<circle cx="{w * 0.7}" cy="{h * 0.35}" r="40" fill="#fff2b0" opacity=".8"/>' + hills(w, h, h * 0.86, "#d9a46a", 8, 3)
        if loc == 4:
            extra = hills(w, h, h * 0.9, "#e8f4f8", 16, 1, "#7a9ab0")
        if loc == 5:
            extra = building(180, h * 0.9, 120, 80, "#f6e8d8", "dome") + building(150, h * 0.9, 16, 110, "#f6e8d8", "dome") + building(314, h * 0.9, 16, 110, "#f6e8d8", "dome")
        if loc == 6:
            extra = hills(w, h, h * 0.8, "#8aa0b8", 40, 4, "#4a5a70")
        return sky(w, h, loc, extra)
    if pic == "bkg_2" and loc == 3:
        # Unscaled under a sky stretched to 0.6 of the screen, so its land reaches 0.4 of the tallest screen (428 of
        # 1067 units) up from the bottom: the first ridge dips no lower than 72 units under the picture's top, and
        # the mesas stand on it against the sky.
        body = (f'<path d="M30 64L56 14H168L192 64Z" fill="#b8743c" stroke="#6b4420" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M288 64L306 4H372L394 64Z" fill="#b8743c" stroke="#6b4420" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M60 30H160M312 22H366" stroke="#d9a46a" stroke-width="3" opacity=".7"/>')
        body += hills(w, h, 58, "#c98a52", 8, 3)
        body += hills(w, h, 170, shade_of("#c98a52", 0.88), 12, 4)
        body += hills(w, h, 300, shade_of("#c98a52", 0.76), 10, 5)
        body += hills(w, h, 420, shade_of("#c98a52", 0.66), 8, 6)
        return f'<g filter="url(#texture)">{body}</g>'
    if pic == "bkg_2":
        base = {1: ("#e3c893", 0.35), 2: ("#8fb870", 0.2), 5: ("#78b8c0", 0.15), 6: ("#5a7088", 0.25)}[loc]
        body = hills(w, h, h * base[1], base[0], 16, loc)
        if loc == 6:
            # The land of the sky picture reaches on down behind this one's hills, so no gap shows between them.
            body = f'<rect width="{w}" height="{h * base[1] + 60:.0f}" fill="#8aa0b8"/>' + body
        body += hills(w, h, h * base[1] + 70, shade_of(base[0], 0.88), 12, loc + 1)
        body += hills(w, h, h * base[1] + 170, shade_of(base[0], 0.76), 10, loc + 2)
        if loc == 1:
            body += "".join(g(f'<path d="M0 0Q4-30 2-60" fill="none" stroke="#6b4420" stroke-width="6"/><path d="M2-60Q-20-66-34-50M2-60Q22-70 36-54M2-60Q-10-80-24-82M2-60Q14-82 30-82" fill="none" stroke="#4d7a3a" stroke-width="8" stroke-linecap="round"/>', f"translate({x} {h * 0.5})") for x in (80, 140, 380))
        if loc == 2:
            for i, x in enumerate(range(30, int(w), 70)):
                y = h * 0.2 + 80 + 20 * math.sin(i * 1.7)
                body += (f'<path d="M{x} {y:.0f}V{y - 18:.0f}" stroke="#6b4420" stroke-width="4"/>'
                         f'<circle cx="{x}" cy="{y - 30:.0f}" r="16" fill="#5f9a4a" stroke="#3d6a2e" stroke-width="2"/>')
        # The lake is scaled by the screen's height alone, so it is wider than the 480 units that the middle shows:
        # the pads and ripples are laid from its middle out.
        left = (w - 480) / 2 if loc == 5 else 0
        if loc == 5:
            for x, y in ((80, 120), (200, 200), (360, 150), (120, 320), (300, 380), (420, 300), (-60, 240), (-40, 400),
                         (530, 180), (560, 360)):
                body += f'<ellipse cx="{left + x}" cy="{y}" rx="26" ry="10" fill="#3fae45" stroke="#23863a" stroke-width="2"/>'
        if loc in (5, 6):
            body += "".join(f'<path d="M{left + x} {y}q10-6 20 0t20 0" fill="none" stroke="#fff" stroke-width="2" opacity=".45"/>'
                            for x, y in ((60, 90), (250, 140), (380, 230), (150, 260), (330, 420), (40, 440)))
        return f'<g filter="url(#texture)">{body}</g>'
    return f'<rect width="{w}" height="{h}" fill="#ccc"/>'


# The penguin, as separate parts for the skeletal animation. Each part is drawn in its own picture.
PENGUIN = {
    "body": (120, 160, lambda w, h: f'<ellipse cx="60" cy="84" rx="54" ry="72" fill="#2a2f3a" {ink(5)}/>'
             f'<ellipse cx="64" cy="96" rx="36" ry="54" fill="#fbf7ee"/>' + shine("M24 50Q30 24 52 16", 5, .4)),
    "head": (90, 80, lambda w, h: f'<ellipse cx="45" cy="42" rx="40" ry="35" fill="#2a2f3a" {ink(5)}/>'
             f'<ellipse cx="52" cy="48" rx="24" ry="20" fill="#fbf7ee"/><circle cx="44" cy="40" r="6" fill="{INK}"/>'
             f'<circle cx="62" cy="40" r="6" fill="{INK}"/><circle cx="42" cy="38" r="2" fill="#fff"/><circle cx="60" cy="38" r="2" fill="#fff"/>'),
    "beak": (40, 24, lambda w, h: f'<path d="M4 6Q20 2 36 12 20 22 4 18Z" fill="#f28c1c" {ink(3)}/>'),
    "wing": (40, 90, lambda w, h: f'<path d="M18 8Q34 22 32 58 28 80 14 84 8 60 10 22Z" fill="#2a2f3a" {ink(4)}/>'),
    "foot": (50, 24, lambda w, h: f'<path d="M4 18Q6 4 22 4 40 4 46 18Z" fill="#f28c1c" {ink(3)}/>'),
}


def penguin_part(name):
    return PENGUIN[name][2](*PENGUIN[name][:2])


def mission_plate(w, h, kind):
    if kind == "label":
        return f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{h / 2 - 2}" fill="#24130a" stroke="url(#brass)" stroke-width="3"/>'
    if kind == "icon":
        return g(shadowed(f'<circle r="{w / 2 - 4}" fill="url(#brass)" {ink(3)}/><circle r="{w / 2 - 10}" fill="url(#cream)" {ink(2)}/>', small=True), f"translate({w / 2} {h / 2})")
    pts = []
    for i in range(48):
        a = math.radians(i * 7.5)
        r = (w / 2 - 4) * (1 if i % 2 == 0 else 0.9)
        pts.append((w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)))
    return f'<path d="{polygon_path(pts)}" fill="url(#cream)" {ink(2.5)}/><circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 12}" fill="none" stroke="#9b2f1c" stroke-width="2" stroke-dasharray="4 3"/>'


BLIND_MARKS = {1: "circle", 2: "triangle", 3: "square", 4: "diamond", 5: "cross", 6: "bar"}


def blind_mark(kind, r):
    m = BLIND_MARKS[kind]
    c = 'fill="#fff" stroke="#24130a" stroke-width="2.5" stroke-linejoin="round"'
    if m == "circle":
        return f'<circle r="{r}" {c}/>'
    if m == "triangle":
        return f'<polygon points="0,{-r * 1.1:.1f} {r:.1f},{r * 0.8:.1f} {-r:.1f},{r * 0.8:.1f}" {c}/>'
    if m == "square":
        return f'<rect x="{-r * 0.85}" y="{-r * 0.85}" width="{r * 1.7}" height="{r * 1.7}" {c}/>'
    if m == "diamond":
        return f'<polygon points="0,{-r * 1.2:.1f} {r:.1f},0 0,{r * 1.2:.1f} {-r:.1f},0" {c}/>'
    if m == "cross":
        return f'<path d="M{-r} {-r}L{r} {r}M{r} {-r}L{-r} {r}" stroke="#24130a" stroke-width="{r * 0.9:.1f}" stroke-linecap="round"/><path d="M{-r} {-r}L{r} {r}M{r} {-r}L{-r} {r}" stroke="#fff" stroke-width="{r * 0.45:.1f}" stroke-linecap="round"/>'
    return f'<rect x="{-r * 1.2}" y="{-r * 0.45}" width="{r * 2.4}" height="{r * 0.9}" rx="2" {c}/>'


def block_icon(grid, kind, size, blind=False, gem_share=0.3):
    """A cell of the grid's shape holding a gem of the kind's colour (or the star); the gem's radius is `gem_share`
    of the width."""
    w, h = size
    s = min(w / 162, h / 162) * 0.95
    body = f'<polygon points="{cell_outline(grid, s, w / 2, h / 2)}" fill="url(#cream)" stroke="#b08a52" stroke-width="2"/>'
    if kind == 9:
        body += g(star(w * 0.36 / 0.9, width=3), f"translate({w / 2} {h / 2 + 1}) scale(.9)")
        return body
    r = w * gem_share
    gem = f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in regular(6, r, rotation=-90))}" fill="{kind_fill(kind)}" {ink(2.5)}/>'
    gem += f'<circle cx="{-r * 0.35:.1f}" cy="{-r * 0.35:.1f}" r="{r * 0.18:.1f}" fill="#fff" opacity=".8"/>'
    if blind:
        gem += blind_mark(kind, r * 0.38)
    return body + g(gem, f"translate({w / 2} {h / 2})")


def fields_icon(grid, w, h):
    """Several cells of the grid's shape: the goal of clearing the whole board."""
    body = ""
    if grid == "normal":
        for i, (x, y) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
            body += f'<rect x="{4 + x * 16}" y="{4 + y * 16}" width="15" height="15" rx="2" fill="{kind_fill([1, 3, 4, 2][i])}" {ink(2)}/>'
        return body
    s = 0.1
    cells = ((0, 0), (1, 0), (0.5, 0.75), (1.5, 0.75)) if grid == "horizontal" else ((0, 0), (0.75, 0.5), (0, 1), (0.75, 1.5))
    for i, (x, y) in enumerate(cells):
        cw, ch = (140, 162) if grid == "horizontal" else (162, 140)
        body += f'<polygon points="{cell_outline(grid, s, 9 + x * cw * s, 9 + y * ch * s)}" fill="{kind_fill([1, 3, 4, 2][i])}" {ink(2)}/>'
    return body


def hourglass(w, h):
    return g(f'<path d="M-12-16H12M-12 16H12" {ink(6)}/><path d="M-9-14Q-9-2 0 0-9 2-9 14H9Q9 2 0 0 9-2 9-14Z" fill="#fff6dc" {ink(2.5)}/>'
             f'<path d="M-6 12Q0 4 6 12Z M-5-10H5L0-3Z" fill="#f0a500"/>', f"translate({w / 2} {h / 2}) scale({w / 40})")


def moves_icon(w, h):
    return g(f'<path d="M-10 14V-4Q-10-10-5-10 0-10 0-4V-14Q0-20 5-20 10-20 10-14V6Q16-2 20 4L10 20H-6Z" fill="#fff6dc" {ink(2.5)}/>',
             f"translate({w / 2} {h / 2 + 1}) scale({w / 44})")


def rescue_icon(w, h):
    return g(star(14, width=2.5) + f'<path d="M12 6V18M6 13 12 19 18 13" fill="none" stroke="#17766f" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>',
             f"translate({w / 2 - 2} {h / 2 - 2}) scale({w / 40})")


def timer_star(size, index, lit):
    s = size / 2 / 58
    body = star(54, width=6) if lit else f'<polygon points="{star_points(54, 27)}" fill="#8d867a" {ink(6)}/>'
    if lit:
        body = f'<circle r="56" fill="url(#glow)" opacity=".6"/>' + body
    return g(body, f"translate({size / 2} {size / 2 + 2}) scale({s:.3f})")


def compass(part, w, h):
    c = w / 2
    if part == "base":
        body = f'<circle cx="{c}" cy="{c}" r="{c - 3}" fill="url(#brass)" {ink(3)}/>'
        body += f'<circle cx="{c}" cy="{c}" r="{c - 10}" fill="url(#cream)" {ink(2)}/>'
        for i in range(16):
            a = math.radians(i * 22.5)
            r0 = c - 12
            r1 = r0 - (8 if i % 4 == 0 else 4)
            body += f'<path d="M{c + math.cos(a) * r0:.1f} {c + math.sin(a) * r0:.1f}L{c + math.cos(a) * r1:.1f} {c + math.sin(a) * r1:.1f}" stroke="{INK}" stroke-width="2"/>'
        return body
    colour = "#e0302f" if part == "arrow_red" else "#f7f2e4"
    # The arrow points up from the centre of the dial; the picture has the dial's size so it turns about the centre.
    return (f'<path d="M{c} {c * 0.25}L{c + c * 0.16} {c}H{c - c * 0.16}Z" fill="{colour}" {ink(2.5)}/>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.09}" fill="url(#brass)" {ink(2)}/>')


def board_back(w, h):
    """The wooden board behind the paper of the bonus-level dialogs."""
    return (f'<rect x="10" y="14" width="{w - 20}" height="{h - 20}" rx="20" fill="#000" opacity=".4" filter="url(#blur4)"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 20}" rx="20" fill="url(#wood)" stroke="#24130a" stroke-width="4"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 20}" rx="20" filter="url(#fibre)" opacity=".7"/>')


def board_front(w, h):
    """Brass pins that hold the paper on the board."""
    body = ""
    # The upper two keep to the paper's corners, clear of a row of big stars across the paper.
    for x, y in ((36, 38), (w - 36, 38), (56, h - 56), (w - 56, h - 56)):
        body += shadowed(f'<circle cx="{x}" cy="{y}" r="10" fill="url(#brass)" {ink(3)}/><circle cx="{x - 3}" cy="{y - 3}" r="3" fill="#fff" opacity=".7"/>', small=True)
    return body


def ornament(w, h):
    c = w / 2
    return (f'<path d="M10 {h / 2}Q{c / 2} {h * 0.1} {c - 14} {h / 2}M{w - 10} {h / 2}Q{c * 1.5} {h * 0.1} {c + 14} {h / 2}" fill="none" stroke="#8a6232" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M20 {h / 2}Q{c / 2} {h * 0.9} {c - 14} {h / 2}M{w - 20} {h / 2}Q{c * 1.5} {h * 0.9} {c + 14} {h / 2}" fill="none" stroke="#8a6232" stroke-width="2" stroke-linecap="round" opacity=".7"/>'
            f'<polygon points="{star_points(10, 4.5, cx=c, cy=h / 2)}" fill="#c99c5c" stroke="#8a6232" stroke-width="2"/>')


def badge(w, h):
    return g(shadowed(f'<path d="M-14 10-22 44-8 36 0 48 8 36 22 44 14 10Z" fill="#e0302f" {ink(3)}/>'
                      f'<circle r="30" fill="url(#gold)" {ink(4)}/><circle r="21" fill="none" stroke="#c0600c" stroke-width="2.5"/>'
                      + star(14, width=2.5)), f"translate({w / 2} {h * 0.4})")


def photo(w, h):
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" fill="#fbf7ee" stroke="#8a6232" stroke-width="2"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 36}" fill="#a9cbbd"/>'
            + mountain_scene(12, 12, w - 24, h - 36))


def mountain_scene(x, y, w, h):
    return (f'<path d="M{x} {y + h}L{x + w * 0.3} {y + h * 0.4}L{x + w * 0.5} {y + h * 0.7}L{x + w * 0.7} {y + h * 0.3}L{x + w} {y + h}Z" fill="#8a6232"/>'
            f'<circle cx="{x + w * 0.8}" cy="{y + h * 0.25}" r="{h * 0.12}" fill="#ffe9a0"/>')
