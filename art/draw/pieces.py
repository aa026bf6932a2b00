"""The board pieces: six kinds in each of the six locations, and each location's star.

A piece is drawn centred at the origin within a radius of about 56 units, so that it sits in a 140-unit field with
room for its shadow. The kind fixes the hue; the location fixes the silhouettes.
"""

from svg import INK, KIND, ink, shine, shadowed, star, star_points, sparkle, g


def fill(kind):
    return f'url(#{ {1: "red", 2: "orange", 3: "green", 4: "blue", 5: "purple", 6: "bone"}[kind]})'


def shade(kind, i):
    return KIND[kind][i]


def outlined(d, kind, extra=""):
    return f'<path d="{d}" fill="{fill(kind)}" {ink()} {extra}/>'


def stroked(d, kind, width=15, glint=True, dx=-2.5):
    """A shape made of thick strokes: an ink underlay, the colour, and a thin light line along it."""
    body = f'<path d="{d}" fill="none" {ink(width + 11)}/>'
    body += f'<path d="{d}" fill="none" stroke="{shade(kind, 2)}" stroke-width="{width}" stroke-linecap="round" ' \
            f'stroke-linejoin="round"/>'
    if glint:
        body += f'<path d="{d}" fill="none" stroke="{shade(kind, 0)}" stroke-width="{width * 0.3:g}" ' \
                f'stroke-linecap="round" stroke-linejoin="round" transform="translate({dx} {dx})"/>'
    return body


# Pirates

def ruby():
    return ('<path d="M-32-44H32L56-12 0 54-56-12Z" fill="url(#red)"/>'
            '<path d="M-56-12H-22L0 54Z" fill="#e0302f"/><path d="M56-12H22L0 54Z" fill="#8f1020"/>'
            '<path d="M-22-12 0-44 22-12Z" fill="#ff9a8a"/><path d="M-32-44-22-12H-56Z" fill="#ff7b6b"/>'
            '<path d="M32-44 22-12H56Z" fill="#c8202a"/>'
            f'<path d="M-32-44H32L56-12 0 54-56-12Z" fill="none" {ink()}/>' + sparkle(-24, -30, 14))


def doubloon():
    return (f'<circle r="51" fill="url(#orange)" {ink()}/>'
            '<circle r="37" fill="#e8830f" stroke="#a9540a" stroke-width="4"/>'
            '<path d="M-22 16-26-14-11-2 0-22 11-2 26-14 22 16Z" fill="#ffd37a" stroke="#8c4307" stroke-width="4" '
            'stroke-linejoin="round"/>' + shine("M-42-12A44 44 0 0 1-12-42"))


def bottle():
    return g(f'<rect x="-12" y="-60" width="24" height="20" rx="4" fill="#c98d4e" {ink()}/>'
             + outlined("M-15-42H15V-26C34-20 44-4 44 14 44 40 24 54 0 54S-44 40-44 14C-44-4-34-20-15-26Z", 3)
             + '<path d="M-40 14Q-20 4 0 14T40 14C40 38 22 50 0 50S-40 38-40 14Z" fill="#16772f"/>'
             '<circle cx="12" cy="30" r="5" fill="#8fe58a"/><circle cx="-8" cy="36" r="3" fill="#8fe58a"/>'
             + shine("M-33 2Q-29-11-17-16", 6), "rotate(18)")


def anchor():
    return stroked("M0-28V44M-24-12H24M-42 14Q-36 46 0 46T42 14M-49 24-42 11-29 19M49 24 42 11 29 19", 4) + \
        f'<circle cy="-40" r="11" fill="none" {ink(26)}/>' \
        f'<circle cy="-40" r="11" fill="none" stroke="{shade(4, 2)}" stroke-width="15"/>' \
        f'<circle cx="-2.5" cy="-42.5" r="11" fill="none" stroke="{shade(4, 0)}" stroke-width="4"/>'


def shell():
    return (f'<path d="M-22 34H22L26 52H-26Z" fill="#7a34ad" {ink()}/>'
            + outlined("M0 46-52 6Q-62-14-44-20-44-42-22-38-14-56 0-48 14-56 22-38 44-42 44-20 62-14 52 6Z", 5)
            + '<path d="M0 42-42-17M0 42-21-35M0 42V-44M0 42 21-35M0 42 42-17" stroke="#58208a" stroke-width="4" '
            'stroke-linecap="round"/>' + shine("M-36-25-28-10M-14-40-11-22"))


def skull():
    return (outlined("M0-52C32-52 50-32 50-8 50 10 42 20 30 26V44Q30 52 22 52H-22Q-30 52-30 44V26C-42 20-50 10-50-8"
                     "-50-32-32-52 0-52Z", 6)
            + f'<ellipse cx="-20" cy="-2" rx="13" ry="15" fill="{INK}"/>'
            f'<ellipse cx="20" cy="-2" rx="13" ry="15" fill="{INK}"/>'
            '<circle cx="-24" cy="-7" r="4" fill="#fff"/><circle cx="16" cy="-7" r="4" fill="#fff"/>'
            f'<path d="M0 14-6 26H6ZM-11 50V38M11 50V38M0 50V40" fill="{INK}" {ink(4)}/>'
            + shine("M-36-26Q-28-42-10-46"))


# Royal

def heart():
    d = ("M0 50C-20 34-56 14-56-14-56-36-40-48-24-48-12-48-4-40 0-31 4-40 12-48 24-48 40-48 56-36 56-14 "
         "56 14 20 34 0 50Z")
    return (outlined(d, 1) + '<path d="M0 40C-14 28-40 12-42-10" fill="none" stroke="#8f1020" stroke-width="5" '
            'stroke-linecap="round" opacity=".5"/>' + shine("M-42-18Q-42-36-24-38", 7) + sparkle(-20, -24, 9))


def crown():
    body = outlined("M-50 34 -56-22-28 2 0-40 28 2 56-22 50 34Z", 2)
    body += f'<rect x="-52" y="24" width="104" height="20" rx="5" fill="{shade(2, 2)}" {ink()}/>'
    for x, y in ((-56, -22), (0, -42), (56, -22)):
        body += f'<circle cx="{x}" cy="{y}" r="8" fill="#ffe0a0" {ink(4)}/>'
    body += f'<circle cx="0" cy="34" r="6" fill="#e0302f" {ink(3)}/>'
    body += f'<circle cx="-30" cy="34" r="5" fill="#3fae45" {ink(3)}/><circle cx="30" cy="34" r="5" fill="#3a8ee8" {ink(3)}/>'
    return body + shine("M-44 14-48-6", 6)


def orb():
    body = f'<path d="M-6-58H6V-50H14V-40H6V-32H-6V-40H-14V-50H-6Z" fill="{shade(3, 0)}" {ink(4)}/>'
    body += f'<circle cy="10" r="44" fill="url(#green)" {ink()}/>'
    body += f'<path d="M-44 10H44M0-34V54" fill="none" stroke="{shade(3, 3)}" stroke-width="9"/>'
    body += f'<path d="M-44 10H44M0-34V54" fill="none" stroke="#b8f09a" stroke-width="4"/>'
    body += f'<circle cx="-20" cy="-8" r="6" fill="#fff" opacity=".8"/>'
    return body + shine("M-34-8Q-28-22-14-27", 6)


def shield():
    d = "M-46-48Q0-58 46-48V-6C46 24 24 42 0 56-24 42-46 24-46-6Z"
    body = outlined(d, 4)
    body += f'<path d="M-34-36Q0-44 34-36V-6C34 16 18 31 0 42-18 31-34 16-34-6Z" fill="{shade(4, 3)}" opacity=".45"/>'
    body += f'<path d="M0-40V44M-34-8H34" stroke="#cfe6ff" stroke-width="10" stroke-linecap="round"/>'
    return body + shine("M-38-30V-6", 6)


def goblet():
    body = f'<path d="M-30 50H30Q30 40 14 38H-14Q-30 40-30 50Z" fill="{shade(5, 2)}" {ink()}/>'
    body += f'<rect x="-7" y="8" width="14" height="32" fill="{shade(5, 2)}" {ink()}/>'
    body += f'<circle cy="20" r="9" fill="{shade(5, 1)}" {ink(4)}/>'
    body += outlined("M-44-50H44Q46 8 0 10-46 8-44-50Z", 5)
    body += f'<path d="M-40-40H40" stroke="{shade(5, 0)}" stroke-width="6"/>'
    body += f'<circle cx="0" cy="-16" r="8" fill="#e0302f" {ink(3)}/>'
    return body + shine("M-34-28Q-32-6-18 2", 6)


def rook():
    d = ("M-40-52H-24V-40H-8V-52H8V-40H24V-52H40V-22L28-12V28L42 40V52H-42V40L-28 28V-12L-40-22Z")
    body = outlined(d, 6)
    body += '<path d="M-28-12H28M-28 28H28" stroke="#9b8f76" stroke-width="4"/>'
    body += f'<rect x="-7" y="0" width="14" height="18" rx="7" fill="{INK}"/>'
    return body + shine("M-20-6V22", 6)


# Wild west

def bandana():
    d = "M-56-30Q0-44 56-30L4 52Q0 56-4 52Z"
    body = outlined(d, 1)
    body += f'<path d="M40-34 58-50 62-30Z M-40-34-58-50-62-30Z" fill="{shade(1, 2)}" {ink(5)}/>'
    for x, y in ((-26, -22), (0, -24), (26, -22), (-12, 0), (12, 0), (0, 24)):
        body += f'<circle cx="{x}" cy="{y}" r="5" fill="#fff"/>'
    return body + shine("M-44-24Q-20-32 0-32", 5)


def boot():
    d = "M-24-54H20L16 0Q20 14 38 20 58 26 58 42L56 48H-2L-10 40H-22V48H-36L-32 10Q-34-20-24-54Z"
    body = outlined(d, 2)
    body += f'<path d="M-26-42H18" stroke="{shade(2, 3)}" stroke-width="5"/>'
    body += f'<path d="M-8-28Q2-14-4 6M6-28Q12-14 8 0" fill="none" stroke="{shade(2, 3)}" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M-2 48H56" stroke="{INK}" stroke-width="5"/>'
    body += f'<polygon points="{star_points(11, 5, n=6, cx=-40, cy=30)}" fill="#d9cdb0" {ink(3)}/>'
    return body + shine("M-24-30Q-28-10-26 8", 6)


def cactus():
    d = ("M-12 52V-40Q-12-56 0-56 12-56 12-40V4H24V-18Q24-30 34-30 44-30 44-18V10Q44 22 32 22H12V52Z"
         "M-12 14H-32Q-44 14-44 2V-20Q-44-32-34-32-24-32-24-20V-6H-12Z")
    body = outlined(d, 3)
    body += f'<path d="M0-44V44M34-22V12M-34-24V0" stroke="{shade(3, 3)}" stroke-width="4" stroke-linecap="round" opacity=".6"/>'
    body += f'<rect x="-30" y="44" width="60" height="10" rx="4" fill="#c98d4e" {ink(5)}/>'
    return body + shine("M-6-44Q-6-50 0-52", 4)


def horseshoe():
    d = "M-30 44Q-50 10-42-16-32-50 0-50 32-50 42-16 50 10 30 44"
    body = stroked(d, 4, width=24)
    for x, y in ((-36, 20), (-40, -10), (-22, -38), (36, 20), (40, -10), (22, -38)):
        body += f'<circle cx="{x}" cy="{y}" r="3.5" fill="{INK}"/>'
    body += f'<path d="M-42 40H-18M18 40H42" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
    body += f'<path d="M-40 40H-20M20 40H40" stroke="{shade(4, 1)}" stroke-width="7" stroke-linecap="round"/>'
    return body


def hat():
    body = outlined("M-28 4Q-32-34-18-44-8-36 0-42 8-36 18-44 32-34 28 4Z", 5)
    body += f'<path d="M0-40V-16" stroke="{shade(5, 3)}" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M-29-8H29V4H-29Z" fill="{shade(5, 3)}"/>'
    body += outlined("M-62-14Q-60 20-30 20H30Q60 20 62-14 48 6 30 4H-30Q-48 6-62-14Z", 5)
    body += f'<circle cx="16" cy="-2" r="4" fill="#ffe0a0"/>'
    return g(body, "translate(0 10)") + shine("M-20-22Q-18-30-12-30", 5)


def wagon_wheel():
    body = f'<circle r="50" fill="none" {ink(20)}/>'
    body += '<circle r="50" fill="none" stroke="#e6dcc4" stroke-width="11"/>'
    body += '<circle r="50" fill="none" stroke="#b8ab8e" stroke-width="3"/>'
    spokes = "".join(f"M0 0L{44 * __import__('math').cos(a * 0.7854):.1f} {44 * __import__('math').sin(a * 0.7854):.1f}"
                     for a in range(8))
    body += f'<path d="{spokes}" {ink(13)}/>'
    body += f'<path d="{spokes}" stroke="#f3ecdc" stroke-width="6" stroke-linecap="round"/>'
    body += f'<circle r="13" fill="url(#bone)" {ink(5)}/><circle r="4" fill="{INK}"/>'
    return body


# Egypt

def ankh():
    body = stroked("M0-8V50M-30 4H30", 1, width=16)
    body += f'<ellipse cy="-30" rx="17" ry="22" fill="none" {ink(27)}/>'
    body += f'<ellipse cy="-30" rx="17" ry="22" fill="none" stroke="{shade(1, 2)}" stroke-width="16"/>'
    body += f'<ellipse cx="-2.5" cy="-32.5" rx="17" ry="22" fill="none" stroke="{shade(1, 0)}" stroke-width="4.5" stroke-dasharray="40 200"/>'
    return body


def pyramid():
    body = f'<path d="M0-50 56 44H-56Z" fill="{shade(2, 0)}" {ink()}/>'
    body += f'<path d="M0-50 16 44H56Z" fill="{shade(2, 2)}"/>'
    body += '<path d="M-28 -3H8M-42 20H12M-14-26H4" stroke="#c0600c" stroke-width="4" opacity=".7"/>'
    body += f'<path d="M0-50 56 44H-56Z" fill="none" {ink()}/><path d="M0-50 16 44" stroke="{INK}" stroke-width="3"/>'
    body += f'<path d="M0-50 8-36H-8Z" fill="#fff2b0"/>'
    return body + shine("M-8-32-30 6", 5)


def scarab():
    legs = "M-30-6-52-14M-32 10-54 12M-28 26-46 42M30-6 52-14M32 10 54 12M28 26 46 42"
    body = f'<path d="{legs}" {ink(9)}/><path d="{legs}" stroke="{shade(3, 3)}" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M-14-44Q0-58 14-44L12-32H-12Z" fill="{shade(3, 3)}" {ink(5)}/>'
    body += outlined("M0-34C26-34 36-10 36 12 36 38 18 52 0 52S-36 38-36 12C-36-10-26-34 0-34Z", 3)
    body += f'<path d="M0-30V50M-34-8H34" stroke="{INK}" stroke-width="4"/>'
    body += f'<path d="M-16-50-24-58M16-50 24-58" {ink(4)}/>'
    return body + shine("M-26 0Q-24-18-12-24", 6)


def eye():
    body = f'<path d="M-8 16Q-10 40-26 44-34 44-34 36" fill="none" {ink(14)}/>'
    body += f'<path d="M-8 16Q-10 40-26 44-34 44-34 36" fill="none" stroke="{shade(4, 2)}" stroke-width="7" stroke-linecap="round"/>'
    body += f'<path d="M10 16 22 48" {ink(14)}/><path d="M10 16 22 48" stroke="{shade(4, 2)}" stroke-width="7" stroke-linecap="round"/>'
    body += f'<path d="M-56-6Q-30-38 2-36 34-36 56-10 30 20 0 20-34 18-56-6Z" fill="#f7f0e0" {ink()}/>'
    body += f'<circle cx="0" cy="-8" r="20" fill="url(#blue)" {ink(5)}/><circle cx="0" cy="-8" r="8" fill="{INK}"/>'
    body += '<circle cx="-6" cy="-14" r="4" fill="#fff"/>'
    body += f'<path d="M-50-30Q-10-56 52-30" fill="none" {ink(12)}/>'
    body += f'<path d="M-50-30Q-10-56 52-30" fill="none" stroke="{shade(4, 2)}" stroke-width="6" stroke-linecap="round"/>'
    return body


def cat():
    d = ("M-22 52Q-34 50-32 30-30 6-18-6L-20-18Q-30-24-28-40L-30-58-16-46Q-4-50 8-46L22-58 20-40Q22-24 12-18L12-6"
         "Q28 6 30 30 32 50 20 52Z")
    body = f'<path d="M20 48Q52 44 46 10 44 0 50-6" fill="none" {ink(14)}/>'
    body += f'<path d="M20 48Q52 44 46 10 44 0 50-6" fill="none" stroke="{shade(5, 2)}" stroke-width="7" stroke-linecap="round"/>'
    body += outlined(d, 5)
    body += f'<path d="M-14-32-8-30M2-30 8-32" stroke="#ffe36b" stroke-width="5" stroke-linecap="round"/>'
    body += f'<circle cx="-3" cy="-4" r="6" fill="#ffd37a" {ink(3)}/>'
    body += f'<path d="M-18 0Q-3 8 12 0" fill="none" stroke="#ffd37a" stroke-width="4"/>'
    return body + shine("M-24 20Q-24 4-14-4", 5)


def jar():
    body = outlined("M-24-16Q-44-8-42 18-40 44-24 52H24Q40 44 42 18 44-8 24-16Z", 6)
    body += f'<path d="M-38 10H38M-40 26H40" stroke="#3a8ee8" stroke-width="5"/>'
    body += f'<path d="M-26-14Q-30-34-16-46-8-54 0-54 8-54 16-46 30-34 26-14Z" fill="#e6dcc4" {ink(5)}/>'
    body += f'<path d="M-10-36H-4M4-36H10" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M-26-16H26" {ink(6)}/>'
    return body + shine("M-34 6Q-34-4-26-8", 5)


# Maharaja

def turban():
    body = outlined("M-52 22Q-58-20-26-38-6-48 8-46 44-44 52 -6 56 20 42 30-10 40-52 22Z", 1)
    body += f'<path d="M-48 8Q-10 -22 48 4M-44 -10Q0-36 40-20" fill="none" stroke="{shade(1, 3)}" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M-4-40Q8-66 30-62 14-56 10-36" fill="#fff" {ink(4)}/>'
    body += f'<ellipse cx="2" cy="-22" rx="9" ry="12" fill="#4fc3b0" {ink(4)}/>'
    body += f'<path d="M-40 28Q0 50 42 28" fill="none" stroke="#ffd37a" stroke-width="5"/>'
    return body + shine("M-40-4Q-34-22-18-30", 6)


def oil_lamp():
    d = "M-44 10Q-44-12 -10-12H12Q36-12 42-2L60-14Q58 0 44 18 30 30 0 30-44 30-44 10Z"
    body = f'<path d="M-44 4Q-62 4-60 18-58 28-44 24" fill="none" {ink(13)}/>'
    body += f'<path d="M-44 4Q-62 4-60 18-58 28-44 24" fill="none" stroke="{shade(2, 2)}" stroke-width="6"/>'
    body += f'<path d="M-18 30H18L24 44H-24Z" fill="{shade(2, 2)}" {ink(5)}/>'
    body += outlined(d, 2)
    body += f'<path d="M-12-12Q-10-30 0-30 10-30 12-12Z" fill="{shade(2, 1)}" {ink(5)}/>'
    body += f'<circle cy="-34" r="5" fill="{shade(2, 0)}" {ink(3)}/>'
    body += '<path d="M60-16Q52-32 58-48 70-30 60-16Z" fill="#fff2a0" stroke="#e0740c" stroke-width="3"/>'
    return body + shine("M-36 4Q-30-6-16-6", 5)


def peacock_feather():
    body = f'<path d="M8 56Q0 20-6-50" fill="none" {ink(9)}/><path d="M8 56Q0 20-6-50" fill="none" stroke="#a8e07a" stroke-width="3"/>'
    vanes = "".join(f'<path d="M{0 - i * 0.6:.1f} {40 - i * 11}Q{-30 - i:.1f} {30 - i * 12} {-34 + i * 2:.1f} {10 - i * 12}"'
                    f' fill="none" stroke="{shade(3, 2)}" stroke-width="4" stroke-linecap="round"/>'
                    f'<path d="M{0 - i * 0.6:.1f} {40 - i * 11}Q{28 - i:.1f} {30 - i * 12} {32 - i * 2:.1f} {10 - i * 12}"'
                    f' fill="none" stroke="{shade(3, 2)}" stroke-width="4" stroke-linecap="round"/>' for i in range(4))
    body += vanes
    body += outlined("M-6-58C22-56 34-30 30-8 26 12 10 22-4 22-20 22-36 10-36-10-36-34-26-58-6-58Z", 3)
    body += f'<ellipse cx="-3" cy="-16" rx="18" ry="22" fill="#e8c84a" {ink(3)}/>'
    body += f'<ellipse cx="-3" cy="-14" rx="11" ry="14" fill="#1f5fc0" {ink(3)}/>'
    body += f'<ellipse cx="-4" cy="-12" rx="5" ry="7" fill="#143e86"/>'
    return g(body, "rotate(-14) scale(1.12)") + shine("M-30-18Q-30-38-18-48", 5)


def sapphire_drop():
    d = "M0-56C18-30 44-6 44 18 44 42 24 56 0 56S-44 42-44 18C-44-6-18-30 0-56Z"
    body = outlined(d, 4)
    body += f'<path d="M0-56 -14 10 0 56 14 10Z" fill="{shade(4, 0)}" opacity=".45"/>'
    body += f'<path d="M-44 18H44M-14 10 0 56 14 10" fill="none" stroke="{shade(4, 3)}" stroke-width="3" opacity=".7"/>'
    body += f'<path d="{d}" fill="none" {ink()}/>'
    return body + shine("M-32 8Q-26-12-12-30", 6) + sparkle(-20, 24, 9)


def lotus():
    body = f'<path d="M-50 40Q0 58 50 40 30 54 0 54-30 54-50 40Z" fill="#3fae45" {ink(4)}/>'
    body += outlined("M0 44Q-56 40-60 2-34 4-18 22Z", 5)
    body += outlined("M0 44Q56 40 60 2 34 4 18 22Z", 5)
    body += outlined("M0 46Q-42 30-36-20-14-10 0 14Z", 5)
    body += outlined("M0 46Q42 30 36-20 14-10 0 14Z", 5)
    body += outlined("M0 46Q-24 20 0-52 24 20 0 46Z", 5)
    body += f'<path d="M0 40V-30" stroke="{shade(5, 3)}" stroke-width="3" opacity=".5"/>'
    return body + shine("M-8 4Q-8-20 -2-36", 4)


def elephant():
    d = ("M-30 50V26Q-50 20-50-4-50-34-22-42 4-48 24-38 40-30 42-10 44 4 50 14 58 26 52 40 46 44 40 38 44 28 34 18 "
         "34 28 30 34V50H12V34H-12V50Z")
    body = outlined(d, 6)
    body += f'<path d="M-8-34Q-34-34-36-4-34 16-10 14Q0 -6-8-34Z" fill="#e6dcc4" {ink(5)}/>'
    body += f'<circle cx="18" cy="-18" r="5" fill="{INK}"/>'
    body += f'<path d="M30 -2Q42 4 38 12" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'
    body += f'<path d="M-6-44Q10-54 26-44" fill="none" stroke="#e0302f" stroke-width="6" stroke-linecap="round"/>'
    return body + shine("M-38-20Q-30-34-14-38", 5)


# Vikings

def round_shield():
    body = f'<circle r="52" fill="url(#red)" {ink()}/>'
    body += f'<path d="M-44-26 44 26M-44 26 44-26M0-50V50" stroke="{shade(1, 3)}" stroke-width="4"/>'
    body += '<circle r="44" fill="none" stroke="#d9cdb0" stroke-width="5" stroke-dasharray="6 8"/>'
    body += f'<circle r="16" fill="url(#steel)" {ink(5)}/>'
    return body + shine("M-42-16A44 44 0 0 1-16-42")


def drinking_horn():
    d = "M-58-34Q-52-54-30-48-26-4 8 16 34 28 50 12 60 38 40 52 4 66-32 36-54 0-58-34Z"
    body = outlined(d, 2)
    body += f'<path d="M-44-34Q-34-40-28-34" stroke="#fff5d0" stroke-width="6" fill="none" stroke-linecap="round"/>'
    body += f'<path d="M-54-16 -30-24M-36 18-18 4M2 38 10 18" stroke="#ffe6a0" stroke-width="9" stroke-linecap="round"/>'
    body += f'<path d="M-54-16 -30-24M-36 18-18 4M2 38 10 18" stroke="#8f5f1c" stroke-width="3" stroke-linecap="round"/>'
    body += f'<ellipse cx="-44" cy="-42" rx="15" ry="7" transform="rotate(-25 -44 -42)" fill="{shade(2, 3)}" {ink(4)}/>'
    return body


def dragon_prow():
    spikes = "M-44 24-58 16-46 8ZM-42 0-56-12-40-16ZM-30-22-40-38-22-36ZM-12-38-16-56 0-46Z"
    body = f'<path d="{spikes}" fill="{shade(3, 3)}" {ink(4)}/>'
    d = ("M-34 56Q-54 10-30-18-14-40 4-48L30-50 56-36 54-26H30L48-14 44-6 18-10Q4 0 6 20 8 40 2 56Z")
    body += outlined(d, 3)
    body += f'<path d="M4-48-10-62 2-52Z" fill="{shade(3, 0)}" {ink(4)}/>'
    body += f'<path d="M30-26H52" stroke="{INK}" stroke-width="3"/>'
    body += f'<circle cx="16" cy="-38" r="5.5" fill="#ffe36b" {ink(3)}/><circle cx="48" cy="-38" r="2" fill="{INK}"/>'
    body += f'<path d="M-22 24Q-12 28-6 20M-18 42Q-8 46-2 38M-12 4Q-4 6 0-2" fill="none" stroke="{shade(3, 3)}" stroke-width="4" stroke-linecap="round"/>'
    return body + shine("M-36 20Q-36 0-22-16", 5)


def axe():
    body = f'<path d="M-36 58 14-44" {ink(22)}/><path d="M-36 58 14-44" stroke="#c98d4e" stroke-width="12" stroke-linecap="round"/>'
    body += outlined("M-4-48 14-40Q26-60 44-62 68-30 56 18 44 0 26 4L6-12Z", 4)
    body += f'<path d="M44-54Q60-28 54 8" fill="none" stroke="#e0f0ff" stroke-width="6" stroke-linecap="round"/>'
    body += f'<path d="M-6-50 18-38 10-20-12-34Z" fill="{shade(4, 3)}" {ink(4)}/>'
    return body


def rune_stone():
    d = "M-36 54Q-44 10-38-24-30-56 2-56 34-56 40-20 44 14 38 54Z"
    body = outlined(d, 5)
    body += f'<path d="M-16-32V8M-16-32-2-20-16-8M8-36V0M8-26 20-36M8-16 20-26M-20 22 20 22M-8 22 0 40 8 22" ' \
            f'fill="none" stroke="{shade(5, 3)}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
    body += f'<path d="M-44 52H44" {ink(8)}/>'
    return body + shine("M-30 0Q-32-30-16-44", 6)


def helmet():
    body = f'<path d="M-34-8Q-58-16-56-48-44-30-30-30" fill="#f3ecdc" {ink(5)}/>'
    body += f'<path d="M34-8Q58-16 56-48 44-30 30-30" fill="#f3ecdc" {ink(5)}/>'
    body += outlined("M-40 28Q-44-44 0-44 44-44 40 28Z", 6)
    body += f'<path d="M-42 22H42V36H-42Z" fill="#cfc3a8" {ink(5)}/>'
    body += f'<path d="M-6-42H6V52Q0 58-6 52Z" fill="#cfc3a8" {ink(4)}/>'
    body += f'<path d="M-30 44Q-30 36-18 36-10 40-8 48M30 44Q30 36 18 36 10 40 8 48" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    for x in (-30, -16, 16, 30):
        body += f'<circle cx="{x}" cy="29" r="2.5" fill="{INK}"/>'
    return body + shine("M-30 8Q-32-20-14-32", 6)


LOCATIONS = ["pirates", "royal", "wildwest", "egypt", "maharaja", "vikings"]
PIECES = {
    "pirates": [ruby, doubloon, bottle, anchor, shell, skull],
    "royal": [heart, crown, orb, shield, goblet, rook],
    "wildwest": [bandana, boot, cactus, horseshoe, hat, wagon_wheel],
    "egypt": [ankh, pyramid, scarab, eye, cat, jar],
    "maharaja": [turban, oil_lamp, peacock_feather, sapphire_drop, lotus, elephant],
    "vikings": [round_shield, drinking_horn, dragon_prow, axe, rune_stone, helmet],
}

# Each location's star wears the location's small mark on its face.
STAR_MARK = {
    "pirates": '<path d="M-7-7 7 7M7-7-7 7" stroke="#c0600c" stroke-width="4" stroke-linecap="round"/>',
    "royal": '<path d="M-9 5-10-6-4-1 0-8 4-1 10-6 9 5Z" fill="#c0600c"/>',
    "wildwest": f'<polygon points="{star_points(9, 4)}" fill="#c0600c"/>',
    "egypt": '<path d="M0-9 9 7H-9Z" fill="#c0600c"/>',
    "maharaja": '<path d="M0-10Q8 0 0 10-8 0 0-10Z" fill="#c0600c"/>',
    "vikings": '<path d="M0-10V10M0-4 7-10M0 2 7-4" stroke="#c0600c" stroke-width="3.5" stroke-linecap="round"/>',
}


def field_star(location):
    return (f'<circle r="66" fill="url(#glow)"/>' + shadowed(g(star(58), "translate(0 4)"))
            + g(STAR_MARK[location], "translate(0 8)"))


def piece(location, kind):
    """kind 1 to 6, or 9 for the star"""
    if kind == 9:
        return field_star(location)
    return shadowed(PIECES[location][kind - 1]())
