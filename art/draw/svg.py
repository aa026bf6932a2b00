"""The palette and the common parts that every drawing of the game shares.

Coordinates are design units with y pointing down, as in SVG; a document of w x h units is rendered at two pixels a
unit. Light falls from the upper left: gradients run from light (top left) to dark (bottom right), highlights sit at
the upper left and shadows fall down and a little right.
"""

import math

INK = "#3b2212"
INK_W = 6

# Each kind of piece keeps its hue in every location: (light, mid, dark, deep) shades.
KIND = {
    1: ("#ff7a6a", "#e0302f", "#b3141f", "#7a0c16"),  # red
    2: ("#ffc85a", "#f28c1c", "#d0650a", "#8c4307"),  # orange
    3: ("#9be47a", "#3fae45", "#23863a", "#125a24"),  # green
    4: ("#8ccaff", "#3a8ee8", "#1f5fc0", "#143e86"),  # blue
    5: ("#e2b0ff", "#b06ae6", "#8a3fc7", "#58208a"),  # purple
    6: ("#ffffff", "#f3ecdc", "#cfc3a8", "#9b8f76"),  # ivory
}

GRADIENTS = {
    "red": ("#ff6a5c", "#b3141f"),
    "orange": ("#ffc04a", "#e0740c"),
    "green": ("#8be06a", "#23963a"),
    "blue": ("#6fb6ff", "#1b5ec2"),
    "purple": ("#dba2ff", "#8a3fc7"),
    "bone": ("#ffffff", "#f3ecdc", "#bdb39f"),
    "gold": ("#fff58a", "#ffd21f", "#f0a500"),
    "brass": ("#ffe6a0", "#d9a441", "#8f5f1c"),
    "teal": ("#4fc3b0", "#17766f"),
    "cream": ("#fff6dc", "#eed9a6"),
    "steel": ("#f4f7fa", "#b9c3cc", "#6d7884"),
    "woodv": ("#8a5630", "#4d2b14"),
    "wood": ("#7a4a26", "#4d2b14"),
    "dark": ("#4a2c18", "#24130a"),
    "paper": ("#fbf0d2", "#ead29c"),
    "grey": ("#d8d2c4", "#8d867a"),
}
KIND_GRADIENT = {1: "red", 2: "orange", 3: "green", 4: "blue", 5: "purple", 6: "bone"}


def gradient(name, vertical=False):
    stops = GRADIENTS[name]
    x2, y2 = ("0", "1") if vertical or name in ("wood", "cream", "woodv", "paper") else ("0.35", "1")
    parts = "".join(
        f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{parts}</linearGradient>'


DEFS = "".join(gradient(n) for n in GRADIENTS) + (
    '<radialGradient id="glow"><stop offset=".3" stop-color="#fff7b0"/>'
    '<stop offset="1" stop-color="#fff7b0" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="whiteglow"><stop offset="0" stop-color="#fff"/>'
    '<stop offset=".35" stop-color="#fff" stop-opacity=".75"/>'
    '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="parchment" r=".75"><stop offset=".45" stop-color="#f2dfae"/>'
    '<stop offset="1" stop-color="#c99c5c"/></radialGradient>'
    '<radialGradient id="parchlight" r=".8"><stop offset=".4" stop-color="#f7ead0"/>'
    '<stop offset="1" stop-color="#e2c692"/></radialGradient>'
    '<filter id="sh" x="-.3" y="-.3" width="1.6" height="1.7"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/>'
    '<feOffset dx="1" dy="4"/><feColorMatrix values="0 0 0 0 .05 0 0 0 0 .02 0 0 0 0 0 0 0 0 .45 0"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    '<filter id="shs" x="-.3" y="-.3" width="1.6" height="1.7"><feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>'
    '<feOffset dx=".5" dy="2"/><feColorMatrix values="0 0 0 0 .05 0 0 0 0 .02 0 0 0 0 0 0 0 0 .45 0"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    '<filter id="blur4" x="-.5" y="-.5" width="2" height="2"><feGaussianBlur stdDeviation="4"/></filter>'
    '<filter id="blur10" x="-.5" y="-.5" width="2" height="2"><feGaussianBlur stdDeviation="10"/></filter>'
    '<filter id="grain" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".018" '
    'numOctaves="5" seed="3"/><feColorMatrix values="0 0 0 0 .5 0 0 0 0 .3 0 0 0 0 .1 0 0 0 .55 -.17"/></filter>'
    '<filter id="fibre" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" '
    'baseFrequency=".008 .3" numOctaves="3" seed="5"/>'
    '<feColorMatrix values="0 0 0 0 .12 0 0 0 0 .05 0 0 0 0 0 0 0 0 1.1 -.35"/></filter>'
    '<filter id="texture" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".025" '
    'numOctaves="4" seed="7" result="n"/><feColorMatrix in="n" values="0 0 0 0 .25 0 0 0 0 .15 0 0 0 0 .05 0 0 0 .6 -.2" '
    'result="d"/><feComposite in="d" in2="SourceGraphic" operator="in" result="t"/>'
    '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="t"/></feMerge></filter>'
    '<filter id="rough"><feTurbulence baseFrequency=".03" numOctaves="3" seed="2"/>'
    '<feDisplacementMap in="SourceGraphic" scale="14"/></filter>'
)


def document(w, h, body, scale=2):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w * scale:g}" height="{h * scale:g}" viewBox="0 0 {w:g} {h:g}">'
            f'<defs>{DEFS}</defs>{body}</svg>')


def ink(width=INK_W, color=INK):
    return f'stroke="{color}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'


def g(body, transform=None, **attrs):
    t = f' transform="{transform}"' if transform else ""
    a = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"<g{t}{a}>{body}</g>"


def shadowed(body, small=False):
    return f'<g filter="url(#{"shs" if small else "sh"})">{body}</g>'


def shine(d, width=5, opacity=0.75):
    """A white highlight stroke at the upper left of a shape."""
    return (f'<path d="{d}" fill="none" stroke="#fff" stroke-linecap="round" stroke-width="{width:g}" '
            f'opacity="{opacity:g}"/>')


def star_points(outer, inner, n=5, rotation=-90, cx=0.0, cy=0.0):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star(r, fill="url(#gold)", stroke=True, width=INK_W, glint=True):
    """The bright five-pointed star, centred at the origin, of outer radius r."""
    body = f'<polygon points="{star_points(r, r * 0.5)}" fill="{fill}" {ink(width) if stroke else ""}/>'
    if glint:
        body += (f'<polygon points="{star_points(r * 0.58, r * 0.29, cx=-r * 0.04, cy=-r * 0.05)}" '
                 f'fill="#fff6b0" opacity=".8"/>')
    return body


def polygon_path(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def regular(n, r, rotation=-90, cx=0.0, cy=0.0):
    return [(cx + r * math.cos(math.radians(rotation + i * 360 / n)),
             cy + r * math.sin(math.radians(rotation + i * 360 / n))) for i in range(n)]


def sparkle(x, y, r, fill="#fff"):
    pts = star_points(r, r * 0.15, n=4, rotation=-90, cx=x, cy=y)
    return f'<polygon points="{pts}" fill="{fill}"/>'
