"""Buttons, panels, plates, digits, gauges and the other parts of the screens and dialogs.

Round buttons share one body: a brass ring around an enamel face that carries a cream glyph with an ink shadow.
Glyphs are drawn in a box of about +-22 units around the centre of a button of radius 47 and scale with the button.
"""

import math

from svg import INK, ink, g, shine, star, star_points, shadowed, sparkle, regular, polygon_path

GLYPHS = {
    "menu": ("M-18-14H18M-18 0H18M-18 14H18", 8),
    "undo": ("M-18-8H6A14 14 0 0 1 6 20H-8M-8-20-20-8-8 4", 8),
    "next": ("M-18 0H18M4-16 20 0 4 16", 8),
    "back": ("M18 0H-18M-4-16-20 0-4 16", 8),
    "repeat": ("M17-8A19 19 0 1 0 18 7M19-22V-7H4", 8),
    "worlds": ("M-20-14-7-19 7-14 20-19V14L7 19-7 14-20 19ZM-7-19V14M7-14V19", 5),
    "home": ("M-20 0 0-18 20 0M-13-6V18H13V-6M-4 18V6H4V18", 6),
    "close": ("M-14-14 14 14M14-14-14 14", 9),
    "ok": ("M-18 0-6 13 18-13", 9),
    "cancel": ("M-14-14 14 14M14-14-14 14", 9),
    "share": ("M-12 0 12-13M-12 0 12 13", 5),
    "rate": (None, 0),
    "social": (None, 0),
    "video": (None, 0),
    "music": ("M-6 14V-16L16-20V10", 6),
    "sound": (None, 0),
    "help": ("M-11-9Q-11-21 0-21 12-21 12-10 12-2 0 2V8", 8),
    "settings": (None, 0),
    "play": (None, 0),
}


def glyph(name, face_dark="#0c3d3a", colour="#fff6dc", muted=False):
    """The glyph drawn twice: a dark offset copy under a light one."""
    d, width = GLYPHS[name]
    out = ""
    for dy, c, extra in ((1.8, face_dark, 5), (0, colour, 0)):
        w = width + extra
        if d:
            out += f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" ' \
                   f'stroke-linejoin="round" transform="translate(0 {dy})"/>'
        fills = ""
        if name == "share":
            fills = "".join(f'<circle cx="{x}" cy="{y}" r="{7 + extra / 2}"/>' for x, y in ((-12, 0), (12, -13), (12, 13)))
        elif name == "rate":
            fills = f'<polygon points="{star_points(23 + extra / 2, 10 + extra / 3)}" stroke-linejoin="round"/>'
        elif name == "social":
            fills = (f'<circle cx="-9" cy="-9" r="{8 + extra / 2}"/><circle cx="11" cy="-6" r="{6.5 + extra / 2}"/>'
                     f'<path d="M-24 18Q-24 0-9 0 6 0 6 18Z" stroke="{c}" stroke-width="{extra + 1}" stroke-linejoin="round"/>'
                     f'<path d="M4 16Q4 3 11 3 22 3 23 16Z" stroke="{c}" stroke-width="{extra + 1}" stroke-linejoin="round"/>')
        elif name == "video":
            fills = (f'<rect x="-22" y="-14" width="30" height="28" rx="5" stroke="{c}" stroke-width="{extra}"/>'
                     f'<path d="M10-2 22-10V10L10 2Z" stroke="{c}" stroke-width="{extra + 2}" stroke-linejoin="round"/>')
        elif name == "music":
            fills = f'<ellipse cx="-11" cy="15" rx="{8 + extra / 2}" ry="{6 + extra / 2}"/>' \
                    f'<ellipse cx="11" cy="11" rx="{8 + extra / 2}" ry="{6 + extra / 2}"/>'
        elif name == "sound":
            fills = f'<path d="M-22-8H-12L2-20V20L-12 8H-22Z" stroke="{c}" stroke-width="{extra + 2}" stroke-linejoin="round"/>'
            out += f'<path d="M9-9Q15 0 9 9M15-16Q26 0 15 16" fill="none" stroke="{c}" stroke-width="{5 + extra}" ' \
                   f'stroke-linecap="round" transform="translate(0 {dy})"/>' if not muted else ""
        elif name == "help":
            fills = f'<circle cy="19" r="{5 + extra / 2}"/>'
        elif name == "settings":
            teeth = polygon_path([(math.cos(math.radians(a)) * r, math.sin(math.radians(a)) * r)
                                  for i in range(32) for a, r in [(i * 11.25, 22 + extra / 2 if i % 4 in (1, 2) else 15 + extra / 2)]])
            fills = f'<path d="{teeth}" stroke="{c}" stroke-width="1" stroke-linejoin="round"/>'
        elif name == "play":
            fills = f'<path d="M-13-22 24 0-13 22Z" stroke="{c}" stroke-width="{8 + extra}" stroke-linejoin="round"/>'
        if fills:
            out += f'<g fill="{c}" transform="translate(0 {dy})">{fills}</g>'
        if name == "settings":
            out += f'<circle r="7" fill="{face_dark if dy == 0 else c}" transform="translate(0 {dy})"/>'
    if muted:
        out += f'<path d="M-20-20 20 20" stroke="{face_dark}" stroke-width="13" stroke-linecap="round" transform="translate(0 1.8)"/>'
        out += '<path d="M-20-20 20 20" stroke="#e8583f" stroke-width="7" stroke-linecap="round"/>'
    return out


FACES = {"teal": ("url(#teal)", "#0c3d3a"), "red": ("url(#red)", "#5a0a10"), "green": ("url(#green)", "#0d4a1c"),
         "grey": ("url(#grey)", "#4a4640"), "cream": ("url(#cream)", INK)}


def round_button(size, name, face="teal", muted=False, ring="url(#brass)"):
    """A round button of `size` units with a glyph, centred in its picture."""
    fill, dark = FACES[face]
    s = size / 2 / 51
    body = f'<circle r="47" fill="{ring}" {ink(4)}/><circle r="37" fill="{fill}" {ink(3)}/>'
    body += '<path d="M-30-8A31 31 0 0 1 30-8Q0-20-30-8Z" fill="#fff" opacity=".25"/>'
    colour = "#fff6dc" if face != "grey" else "#e8e2d4"
    body += glyph(name, dark, colour, muted)
    return g(shadowed(body), f"translate({size / 2} {size / 2 - 1}) scale({s:.4f})")


def play_frame(size):
    """The brass wreath around the main menu's play button."""
    c = size / 2
    body = f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" {ink(12)}/>'
    body += f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" stroke="url(#brass)" stroke-width="7"/>'
    for i in range(16):
        a = math.radians(i * 22.5)
        x, y = c + math.cos(a) * (c - 6), c + math.sin(a) * (c - 6)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.2" fill="#ffe6a0" {ink(1.5)}/>'
    return body


def compass_star(size, points=8, colours=("#f7e8c0", "#c99c5c"), reach=1.0):
    """A compass rose that turns slowly behind the play button; its rays reach `reach` of the way to the edge."""
    c = size / 2
    r = (c - 4) * reach
    body = f'<circle cx="{c}" cy="{c}" r="{r * 0.72:.1f}" fill="none" stroke="#6b4420" stroke-width="2" opacity=".7"/>'
    body += f'<circle cx="{c}" cy="{c}" r="{r * 0.66:.1f}" fill="none" stroke="#6b4420" stroke-width="1" stroke-dasharray="3 5" opacity=".7"/>'
    body += f'<polygon points="{star_points(r * 0.62, r * 0.12, n=points, rotation=-90 + 180 / points, cx=c, cy=c)}" fill="{colours[1]}" stroke="#6b4420" stroke-width="2" stroke-linejoin="round"/>'
    body += f'<polygon points="{star_points(r, r * 0.13, n=points // 2, cx=c, cy=c)}" fill="{colours[0]}" stroke="#6b4420" stroke-width="2.5" stroke-linejoin="round"/>'
    half = ""
    for i in range(points // 2):
        a = math.radians(-90 + i * 360 / (points // 2))
        b = a + math.radians(180 / (points // 2))
        half += f'<path d="M{c} {c}L{c + math.cos(a) * r:.1f} {c + math.sin(a) * r:.1f}L{c + math.cos(b) * r * 0.13:.1f} {c + math.sin(b) * r * 0.13:.1f}Z"/>'
    body += f'<g fill="#c99c5c" opacity=".7">{half}</g>'
    body += f'<circle cx="{c}" cy="{c}" r="{r * 0.06:.1f}" fill="#6b4420"/>'
    return g(body, opacity=".85")


def digit(w, h, ch, font_size=None, weight="bold"):
    """A white digit (tinted by the code) filling its cell, with a soft dark edge so that it reads on any ground."""
    size = font_size or h * 1.12
    text = {"/": "/", "+": "+"}.get(ch, ch)
    y = h * 0.5 + size * 0.34
    return (f'<text x="{w / 2}" y="{y:.2f}" font-family="Caladea" font-weight="{weight}" font-size="{size:.1f}" '
            f'text-anchor="middle" fill="#ffffff">{text}</text>')


def plate(w, h, r, fill="url(#dark)", border="url(#brass)", bw=3):
    return f'<rect x="{bw / 2 + 1}" y="{bw / 2 + 1}" width="{w - bw - 2}" height="{h - bw - 2}" rx="{r}" fill="{fill}" stroke="{border}" stroke-width="{bw}"/>'


def top_panel(w, h, play):
    """The wooden top panel; the play panel's top quarter is off screen."""
    body = f'<rect width="{w}" height="{h}" fill="url(#wood)"/>'
    body += f'<rect width="{w}" height="{h - 10}" filter="url(#fibre)"/>'
    for y in (h * 0.3, h * 0.55):
        body += f'<path d="M0 {y:.1f}H{w}" stroke="#2e170a" stroke-width="1.2" opacity=".5"/>'
    body += f'<rect y="{h - 12}" width="{w}" height="9" fill="url(#brass)" stroke="{INK}" stroke-width="2"/>'
    body += f'<rect y="{h - 3}" width="{w}" height="3" fill="{INK}" opacity=".8"/>'
    for x in range(20, int(w), 40):
        body += f'<circle cx="{x}" cy="{h - 7.5}" r="2.2" fill="{INK}" opacity=".7"/>'
    if not play:
        # the plaque that carries the title
        x0, x1, y0, y1 = 118, w - 118, 14, h - 30
        body += f'<rect x="{x0}" y="{y0 + 3}" width="{x1 - x0}" height="{y1 - y0}" rx="14" fill="#000" opacity=".35" filter="url(#blur4)"/>'
        body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="14" fill="#2a160b" stroke="url(#brass)" stroke-width="3"/>'
        body += f'<rect x="{x0 + 6}" y="{y0 + 5}" width="{x1 - x0 - 12}" height="{(y1 - y0) * 0.35:.1f}" rx="9" fill="#fff" opacity=".05"/>'
        for x in (x0 + 12, x1 - 12):
            body += f'<circle cx="{x}" cy="{(y0 + y1) / 2}" r="4" fill="url(#brass)" {ink(1.5)}/>'
    return body


def inset_strip(w, h):
    return f'<rect width="{w}" height="{h}" fill="#3a2012"/><rect width="{w}" height="{h}" filter="url(#fibre)" opacity=".6"/>'


def score_plate(w, h):
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="10" fill="#24130a" stroke="url(#brass)" stroke-width="3"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{(h - 12) / 2}" rx="6" fill="#fff" opacity=".06"/>')


def dialog_star(size, full, fill=1.0):
    """A result star; `fill` is the share of the frame that its drawing may take, so that a row of them keeps apart."""
    s = size / 2 / 60 * fill
    if full:
        body = f'<circle r="60" fill="url(#glow)" opacity=".7"/>' + shadowed(g(star(54), "translate(0 4)"))
    else:
        body = f'<polygon points="{star_points(54, 27)}" transform="translate(0 4)" fill="#6b4420" opacity=".35" ' \
               f'{ink(6, "#6b4420")}/>'
    return g(body, f"translate({size / 2} {size / 2}) scale({s:.4f})")


def rays(size, count, opacity=1.0, colour="#ffe27a"):
    """The light that shines behind the stars of a finished level: soft rays fading out from the centre."""
    c = size / 2
    grad = (f'<radialGradient id="ray" r=".5"><stop offset="0" stop-color="{colour}" stop-opacity="1"/>'
            f'<stop offset=".55" stop-color="{colour}" stop-opacity=".55"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    body = ""
    for i in range(count):
        a0 = math.radians(i * 360 / count - 360 / count / 4)
        a1 = math.radians(i * 360 / count + 360 / count / 4)
        body += f'<path d="M{c} {c}L{c + math.cos(a0) * c:.1f} {c + math.sin(a0) * c:.1f}L{c + math.cos(a1) * c:.1f} {c + math.sin(a1) * c:.1f}Z"/>'
    return grad + f'<g fill="url(#ray)" opacity="{opacity}">{body}</g>'


def soft_glow(size, colour="#fff3b0", strength=1.0):
    c = size / 2
    return (f'<radialGradient id="sg" r=".5"><stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset=".4" stop-color="{colour}" stop-opacity="{strength * 0.45:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#sg)"/>')


def ring_glow(size, hole, colour="#fff3b0", strength=1.0):
    """A glow around a round button, clear over its face (a radius of `hole`), so that it never pales the digits."""
    c = size / 2
    inner = hole / c
    return (f'<radialGradient id="rg" r=".5"><stop offset="0" stop-color="{colour}" stop-opacity="0"/>'
            f'<stop offset="{inner:.3f}" stop-color="{colour}" stop-opacity="0"/>'
            f'<stop offset="{inner + 0.12:.3f}" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="{inner + 0.26:.3f}" stop-color="{colour}" stop-opacity="{strength * 0.45:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#rg)"/>')


def particle_dot(size, sharp=False):
    c = size / 2
    if sharp:
        return soft_glow(size, "#ffffff", 0.9) + sparkle(c, c, c * 0.95, "#ffffff")
    return soft_glow(size, "#ffffff", 1.0)


def box(w, h, paper=False):
    """A dialog box for nine-slice stretching: every ornament lies within 60 units of the border, the middle is plain."""
    if paper:
        body = f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="14" fill="#5a3a20" opacity=".35" filter="url(#blur4)"/>'
        body += f'<path d="M6 10Q{w / 2} 2 {w - 6} 10 {w - 2} {h / 2} {w - 8} {h - 8} {w / 2} {h - 2} 6 {h - 8} 2 {h / 2} 6 10Z" fill="url(#parchlight)" stroke="#8a6232" stroke-width="3"/>'
        # The rules keep close to the edge: some boxes set their first line of text just 12 units under it.
        body += f'<path d="M18 14Q{w / 2} 8 {w - 18} 14M18 {h - 14}Q{w / 2} {h - 8} {w - 18} {h - 14}" fill="none" stroke="#b08a52" stroke-width="2" opacity=".6"/>'
        return body
    # A narrow frame: the help's page number stands 14 units under the top edge, on the cream.
    body = f'<rect x="6" y="8" width="{w - 12}" height="{h - 12}" rx="24" fill="#000" opacity=".45" filter="url(#blur4)"/>'
    body += f'<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="22" fill="url(#wood)" stroke="#24130a" stroke-width="3"/>'
    body += f'<rect x="11.25" y="11.25" width="{w - 22.5}" height="{h - 24.5}" rx="14" fill="url(#cream)" stroke="url(#brass)" stroke-width="2.5"/>'
    for x, y in ((11, 11), (w - 11, 11), (11, h - 13), (w - 11, h - 13)):
        body += f'<circle cx="{x}" cy="{y}" r="7" fill="url(#brass)" {ink(3)}/>'
    return body


def level_button(size, state, stars=0):
    """state: locked, unlocked, current, bonus_locked, bonus_unlocked. The centre stays light for black digits."""
    c = size / 2
    s = size / 80
    locked = state in ("locked", "bonus_locked")
    bonus = state.startswith("bonus")
    ring = "url(#grey)" if locked else ("url(#gold)" if state == "current" else "url(#brass)")
    face = "#d8d0c0" if locked else ("#fff8e2" if state == "current" else "url(#cream)")
    if bonus:
        shape = polygon_path(regular(8, 37, rotation=-67.5))
        inner = polygon_path(regular(8, 30, rotation=-67.5))
    else:
        shape = inner = None
    body = ""
    if state == "current":
        body += f'<circle r="38" fill="#fff3b0" opacity=".55" filter="url(#blur4)"/>'
    if shape:
        body += f'<path d="{shape}" fill="{ring}" {ink(3.5)}/><path d="{inner}" fill="{face}" {ink(2.5)}/>'
    else:
        body += f'<circle r="36" fill="{ring}" {ink(3.5)}/><circle r="29.5" fill="{face}" {ink(2.5)}/>'
    body += '<path d="M-24-10A25 25 0 0 1 24-10Q0-19-24-10Z" fill="#fff" opacity=".35"/>'
    if locked:
        body += (f'<g transform="translate(0 31) scale(.8)"><path d="M-6-3V-8A6 6 0 0 1 6-8V-3" fill="none" {ink(6)}/>'
                 f'<path d="M-6-3V-8A6 6 0 0 1 6-8V-3" fill="none" stroke="#cfd6dc" stroke-width="3"/>'
                 f'<rect x="-9" y="-4" width="18" height="14" rx="3" fill="url(#brass)" {ink(2.5)}/>'
                 f'<circle cy="2" r="2" fill="{INK}"/></g>')
        if bonus:
            body += f'<polygon points="{star_points(14, 6, cy=1)}" fill="#a89f8e" {ink(2.5)}/>'
    elif bonus:
        body += shadowed(f'<polygon points="{star_points(16, 7, cy=1)}" fill="url(#gold)" {ink(3)}/>', small=True)
    if not bonus and not locked:
        for i in range(3):
            x = (i - 1) * 17
            y = 30 - (5 if i == 1 else 0)
            lit = i < stars
            body += (f'<polygon points="{star_points(9.5, 4.4, cx=x, cy=y)}" fill="{"url(#gold)" if lit else "#cbbf9f"}" '
                     f'{ink(2.5 if lit else 2, INK if lit else "#8a7a5a")}/>')
    return g(body, f"translate({c} {c - 2}) scale({s:.3f})")


def nav_arrow(size, disabled=False):
    return round_button(size, "next", "grey" if disabled else "teal")


def progress_bar(w, h, inner=False):
    if inner:
        return (f'<linearGradient id="pb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fe0c8"/>'
                f'<stop offset=".5" stop-color="#2fa08a"/><stop offset="1" stop-color="#17766f"/></linearGradient>'
                f'<rect width="{w}" height="{h}" fill="url(#pb)"/><rect width="{w}" height="{h * 0.3}" y="{h * 0.12}" fill="#fff" opacity=".3"/>')
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{(h - 4) / 2}" fill="#24130a" opacity=".85" stroke="url(#brass)" stroke-width="4"/>'
            f'<rect x="6" y="{h - 10}" width="{w - 12}" height="3" rx="1.5" fill="#fff" opacity=".12"/>')
