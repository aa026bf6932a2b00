"""Backgrounds, the logo, the curtain, chests and artefacts, the location backdrops and the penguin.

Everything here is drawn on or of the old treasure map: parchment with grain, sea-green water with rough coasts,
ink lines, dotted routes.
"""

import math
import random

from svg import INK, ink, g, shine, star, star_points, shadowed, sparkle, regular, polygon_path
import pieces
from interface import compass_star


def parchment(w, h, light=False, seed=1):
    rnd = random.Random(seed)
    body = f'<rect width="{w}" height="{h}" fill="url(#{"parchlight" if light else "parchment"})"/>'
    for _ in range(10):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(30, 90)
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#a87a40" opacity=".06" filter="url(#blur10)"/>'
    body += f'<rect width="{w}" height="{h}" filter="url(#grain)" opacity="{.6 if light else 1}"/>'
    return body


def coast(points, closed=True):
    d = "M" + " ".join(f"{x:.0f} {y:.0f}" for x, y in points) + ("Z" if closed else "")
    return d


def sea_and_land(w, h, seed, opacity=.55):
    body = (f'<g filter="url(#rough)" stroke="#8a6232" stroke-width="2" fill="#a9cbbd" opacity="{opacity}">'
            f'<path d="M-20 {h - 170}Q80 {h - 210} 130 {h - 140}T300 {h - 90} {w + 20} {h - 130}V{h + 20}H-20Z"/>'
            f'<path d="M{w - 150} -10Q{w - 140} 110 {w - 60} 130T{w + 20} 200V-10Z"/></g>')
    return body


def compass_rose(x, y, r, opacity=.6):
    return g(compass_star(2 * r, 8), f"translate({x - r} {y - r})", opacity=opacity)


def route(d, opacity=.55):
    return f'<path d="{d}" fill="none" stroke="#9b2f1c" stroke-width="3" stroke-dasharray="8 8" opacity="{opacity}"/>'


def cross(x, y, opacity=.6):
    return f'<path d="M{x - 11} {y - 11}l22 22m0-22-22 22" stroke="#9b2f1c" stroke-width="6" stroke-linecap="round" opacity="{opacity}"/>'


def mountains(x, y, n, size=24):
    body = ""
    for i in range(n):
        cx = x + i * size * 0.9
        body += f'<path d="M{cx - size * 0.6:.0f} {y}L{cx:.0f} {y - size:.0f}L{cx + size * 0.6:.0f} {y}" fill="#e3c893" stroke="#6b4420" stroke-width="2" stroke-linejoin="round"/>'
        body += f'<path d="M{cx:.0f} {y - size:.0f}L{cx + size * 0.6:.0f} {y}H{cx + size * 0.1:.0f}Z" fill="#b08a52" opacity=".6"/>'
    return body


def palm(x, y, s=1.0):
    return g(f'<path d="M0 0Q4-20 2-40" fill="none" stroke="#6b4420" stroke-width="4" stroke-linecap="round"/>'
             '<path d="M2-40Q-14-46-24-36M2-40Q16-48 26-38M2-40Q-8-54-18-56M2-40Q12-56 22-56" fill="none" '
             'stroke="#4d7a3a" stroke-width="5" stroke-linecap="round"/>', f"translate({x} {y}) scale({s})")


def ship(x, y, s=1.0):
    body = (f'<path d="M-40 0H40L30 16H-30Z" fill="#7a4a26" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M-4 0V-56M18 0V-40" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M-4-52Q18-40-4-10ZM18-38Q32-28 18-8Z" fill="#f7ead0" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-4-56 10-60-4-62" fill="#9b2f1c"/>')
    return g(body, f"translate({x} {y}) scale({s})", opacity=".8")


def map_background(w, h, kind):
    """kind: main (the main menu), choose (the choice screens), play (the game screen, kept light)."""
    body = parchment(w, h, light=(kind == "play"), seed={"main": 1, "choose": 2, "play": 3}[kind])
    if kind == "play":
        body += sea_and_land(w, h, 3, opacity=.35)
        body += compass_rose(84, h - 68, 50, .45)
        body += route(f"M170 {h - 34}Q240 {h - 84} 290 {h - 49}T410 {h - 64}", .4) + cross(423, h - 67, .45)
        return body
    body += sea_and_land(w, h, 1, opacity=.6)
    body += (f'<g filter="url(#rough)" stroke="#8a6232" stroke-width="2" fill="#a9cbbd" opacity=".55">'
             f'<path d="M-20 260Q60 230 90 300T60 420-20 440Z"/></g>')
    body += mountains(300, 330, 4, 30) if kind == "choose" else mountains(330, 640, 3, 26)
    body += mountains(60, 560, 3, 22)
    body += palm(120, h - 240, 1.1) + palm(150, h - 232, .8)
    body += ship(400, 230, .8) if kind == "main" else ship(110, 200, .7)
    body += compass_rose(84, h - 68, 56, .6)
    body += route(f"M80 300Q180 380 240 360T330 520 250 640 420 {h - 64}", .5) + cross(423, h - 64)
    for i in range(1, 6):
        body += f'<path d="M0 {i * h / 6:.0f}H{w}M{i * w / 6:.0f} 0V{h}" stroke="#8a6232" stroke-width="1" opacity=".12"/>'
    return body


def ornament_top(w, h):
    """The carved wooden header of the main menu with a brass rail."""
    body = f'<path d="M0 0H{w}V{h - 40}Q{w * 0.75} {h - 10} {w / 2} {h - 26}Q{w * 0.25} {h - 10} 0 {h - 40}Z" fill="url(#wood)" stroke="{INK}" stroke-width="3" filter="url(#sh)"/>'
    body += f'<path d="M0 0H{w}V{h - 40}Q{w * 0.75} {h - 10} {w / 2} {h - 26}Q{w * 0.25} {h - 10} 0 {h - 40}Z" filter="url(#fibre)" opacity=".8"/>'
    body += f'<path d="M0 {h - 52}Q{w * 0.25} {h - 22} {w / 2} {h - 38}Q{w * 0.75} {h - 22} {w} {h - 52}" fill="none" stroke="url(#brass)" stroke-width="6"/>'
    for x in (30, w - 30):
        body += f'<circle cx="{x}" cy="{h - 64}" r="8" fill="url(#brass)" {ink(3)}/>'
    return body


def ornament_bottom(w, h):
    """A treasure chest half buried in the map's corner, with coins."""
    body = f'<ellipse cx="{w / 2}" cy="{h - 24}" rx="{w * 0.45}" ry="16" fill="#6b4420" opacity=".25" filter="url(#blur4)"/>'
    body += g(chest_body("pirates", open_lid=True), f"translate({w / 2 - 96} {h - 180}) scale(.8)")
    return body


def curtain(w, h, side):
    """One half of the curtain: a carved wooden door that closes over the screen."""
    body = f'<rect width="{w}" height="{h}" fill="url(#woodv)"/>'
    body += f'<rect width="{w}" height="{h}" filter="url(#fibre)" opacity=".9"/>'
    for i in range(1, 5):
        x = i * w / 5
        body += f'<path d="M{x:.0f} 0V{h}" stroke="#24130a" stroke-width="2" opacity=".55"/>'
    # two raised panels, lit from the upper left
    for y0, y1 in ((60, h / 2 - 40), (h / 2 + 40, h - 60)):
        x0, x1 = (30, w - 50) if side == "left" else (50, w - 30)
        body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="10" fill="#000" opacity=".18"/>'
        body += f'<path d="M{x0} {y1}V{y0 + 10}Q{x0} {y0} {x0 + 10} {y0}H{x1}" fill="none" stroke="#fff" stroke-width="3" opacity=".12"/>'
        body += f'<path d="M{x1} {y0}V{y1 - 10}Q{x1} {y1} {x1 - 10} {y1}H{x0}" fill="none" stroke="#000" stroke-width="3" opacity=".35"/>'
    edge = w - 14 if side == "left" else 14
    body += f'<rect x="{edge - 10 if side == "left" else edge - 4}" y="0" width="14" height="{h}" fill="url(#brass)" stroke="{INK}" stroke-width="2"/>'
    for y in (120, h / 2, h - 120):
        body += f'<rect x="{0 if side == "left" else w - 120}" y="{y - 14}" width="120" height="28" fill="#3a3a40" stroke="{INK}" stroke-width="2"/>'
        for x in (20, 60, 100):
            xx = x if side == "left" else w - x
            body += f'<circle cx="{xx}" cy="{y}" r="4" fill="#c9ccd4" {ink(1.5)}/>'
    return body


LOGO_FONT = 'font-family="Caladea" font-weight="bold"'


def logo(w, h, burned):
    """The title: an ink drawing, or the same burned into the map."""
    # "trove" keeps left of centre: on the main menu the play button's compass star turns just below its right end.
    text = (f'<text x="{w / 2}" y="92" {LOGO_FONT} font-size="84" text-anchor="middle" letter-spacing="-1">Tumble</text>'
            f'<text x="{w / 2 - 12}" y="166" {LOGO_FONT} font-size="80" text-anchor="middle" letter-spacing="-1">trove</text>')
    swash = f'M36 114Q{w / 2} 96 {w - 30} 110'
    gem = g(star(17, width=4), "translate(46 140)")
    if not burned:
        return (f'<g fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round">{text}</g>'
                f'<g fill="#f3e2b8">{text}</g>'
                f'<path d="{swash}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>' + gem)
    grad = ('<linearGradient id="burn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd36b"/>'
            '<stop offset=".55" stop-color="#e07a1c"/><stop offset="1" stop-color="#8c3a0a"/></linearGradient>')
    return (grad + f'<g fill="#4a1d06" opacity=".55" filter="url(#blur4)">{text}</g>'
            f'<g fill="none" stroke="#3a1a08" stroke-width="7" stroke-linejoin="round">{text}</g>'
            f'<g fill="url(#burn)">{text}</g>'
            f'<g fill="#fff" opacity=".35" transform="translate(-1.5 -2)" clip-path="url(#none)"></g>'
            f'<path d="{swash}" fill="none" stroke="#3a1a08" stroke-width="4" stroke-linecap="round"/>' + gem)


CHEST_STYLE = {
    # wood gradient stops, trim colour, accent
    "pirates": (("#9a5c2c", "#5a3216"), "url(#brass)", "#e0302f"),
    "royal": (("#c2303a", "#6a1020"), "url(#gold)", "#3a8ee8"),
    "wildwest": (("#b08050", "#6a4424"), "url(#steel)", "#f28c1c"),
    "egypt": (("#2f5fb0", "#173062"), "url(#gold)", "#3fae45"),
    "maharaja": (("#8a3fc7", "#4a1a70"), "url(#gold)", "#e0302f"),
    "vikings": (("#5a4030", "#2e2018"), "url(#steel)", "#4fc3b0"),
}


# The piece that each location's chest wears on its front.
EMBLEM = {"pirates": 5, "royal": 1, "wildwest": 3, "egypt": 3, "maharaja": 5, "vikings": 5}


def chest_body(location, open_lid=False):
    """A chest in a 240 x 220 box."""
    (light, dark), trim, accent = CHEST_STYLE[location]
    grad = (f'<linearGradient id="cw{location}" x1="0" y1="0" x2=".3" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')
    wood = f"url(#cw{location})"
    body = grad + f'<ellipse cx="120" cy="204" rx="104" ry="12" fill="#000" opacity=".3" filter="url(#blur4)"/>'
    if open_lid:
        body += f'<path d="M34 96Q40 24 120 22 200 24 206 96Z" fill="{wood}" {ink(5)} transform="translate(0 -30) rotate(-8 120 96)"/>'
        body += f'<path d="M40 100Q120 60 200 100V110H40Z" fill="#ffd21f"/>'
        for x, y in ((70, 92), (100, 84), (130, 86), (160, 90), (115, 74), (85, 78), (145, 78)):
            body += f'<circle cx="{x}" cy="{y}" r="11" fill="url(#gold)" {ink(2.5)}/>'
        body += g(star(16, width=3), "translate(120 62)")
    body += f'<rect x="24" y="100" width="192" height="96" rx="8" fill="{wood}" {ink(6)}/>'
    for y in (124, 150, 176):
        body += f'<path d="M30 {y}H210" stroke="#000" stroke-width="2" opacity=".25"/>'
    if not open_lid:
        body += f'<path d="M24 104Q26 30 120 28 214 30 216 104Z" fill="{wood}" {ink(6)}/>'
        body += f'<path d="M40 66Q120 44 200 66" fill="none" stroke="#000" stroke-width="2" opacity=".25"/>'
        body += f'<path d="M24 104H216" {ink(6)}/>'
    for x in (52, 188):
        top = 34 if not open_lid else 100
        body += f'<path d="M{x - 10} {top + (12 if not open_lid else 0)}Q{x} {top - 2} {x + 10} {top + (12 if not open_lid else 0)}V196H{x - 10}Z" fill="{trim}" {ink(3.5)}/>'
    body += f'<rect x="24" y="96" width="192" height="14" fill="{trim}" {ink(3.5)}/>'
    body += f'<rect x="100" y="96" width="40" height="48" rx="6" fill="{trim}" {ink(4)}/>'
    body += f'<path d="M120 112V128" stroke="{INK}" stroke-width="6" stroke-linecap="round"/><circle cx="120" cy="112" r="5" fill="{INK}"/>'
    body += f'<circle cx="120" cy="168" r="23" fill="{trim}" {ink(3.5)}/><circle cx="120" cy="168" r="17" fill="{accent}" {ink(2.5)}/>'
    body += g(pieces.PIECES[location][EMBLEM[location]](), "translate(120 168) scale(.25)")
    body += shine("M36 120V180", 5, .35)
    if not open_lid:
        body += shine("M44 84Q60 48 100 40", 6, .45)
    return body


def chest(location, disabled=False):
    body = chest_body(location)
    if not disabled:
        return body
    return (f'<filter id="dim"><feColorMatrix type="saturate" values=".12"/>'
            f'<feComponentTransfer><feFuncR type="linear" slope=".72"/><feFuncG type="linear" slope=".72"/>'
            f'<feFuncB type="linear" slope=".72"/></feComponentTransfer></filter>'
            f'<g filter="url(#dim)">{body}</g>' + padlock(120, 132, 1.6))


def padlock(x, y, s):
    return g(f'<path d="M-12-6V-16A12 12 0 0 1 12-16V-6" fill="none" {ink(9)}/>'
             '<path d="M-12-6V-16A12 12 0 0 1 12-16V-6" fill="none" stroke="#cfd6dc" stroke-width="4"/>'
             f'<rect x="-17" y="-8" width="34" height="28" rx="5" fill="url(#brass)" {ink(3.5)}/>'
             f'<path d="M0 2V10" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
             f"translate({x} {y}) scale({s})")


def artefact_body(location):
    """The artefact of a location, in a 90-unit box centred at the origin."""
    if location == "pirates":  # a spyglass
        return (f'<g transform="rotate(-35)"><rect x="-38" y="-9" width="30" height="18" rx="3" fill="url(#brass)" {ink(4)}/>'
                f'<rect x="-10" y="-12" width="26" height="24" rx="3" fill="#7a4a26" {ink(4)}/>'
                f'<rect x="14" y="-15" width="24" height="30" rx="4" fill="url(#brass)" {ink(4)}/>'
                f'<ellipse cx="38" cy="0" rx="4" ry="13" fill="#8ccaff" {ink(3)}/></g>')
    if location == "royal":  # a sceptre
        return (f'<g transform="rotate(30)"><rect x="-5" y="-18" width="10" height="56" rx="4" fill="url(#gold)" {ink(4)}/>'
                f'<circle cy="-26" r="13" fill="#e0302f" {ink(4)}/><circle cx="-4" cy="-30" r="4" fill="#fff" opacity=".8"/>'
                f'<path d="M-14-14H14" {ink(8)}/><path d="M-14-14H14" stroke="#ffd21f" stroke-width="4" stroke-linecap="round"/></g>')
    if location == "wildwest":  # a sheriff's badge
        pts = star_points(36, 20, n=6)
        body = f'<polygon points="{pts}" fill="url(#gold)" {ink(4)}/>'
        for x, y in regular(6, 36):
            body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="url(#gold)" {ink(3)}/>'
        return body + f'<circle r="12" fill="#f0a500" {ink(3)}/>'
    if location == "egypt":  # a golden mask
        return (f'<path d="M-32-30Q-34 20-20 34H20Q34 20 32-30Q0-44-32-30Z" fill="#1f5fc0" {ink(4)}/>'
                f'<path d="M-32-22H32M-32-8H32M-30 6H30" stroke="#ffd21f" stroke-width="5"/>'
                f'<path d="M-18-30Q-20 22 0 34 20 22 18-30Q0-38-18-30Z" fill="url(#gold)" {ink(4)}/>'
                f'<path d="M-12-12H-4M4-12H12" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M-4 26H4V40H-4Z" fill="#1f5fc0" {ink(3)}/>')
    if location == "maharaja":  # a jewelled necklace
        body = f'<path d="M-30-26Q-34 20 0 30 34 20 30-26" fill="none" {ink(10)}/>'
        body += '<path d="M-30-26Q-34 20 0 30 34 20 30-26" fill="none" stroke="#ffd21f" stroke-width="5"/>'
        for i, (x, y) in enumerate(((-28, 0), (-18, 20), (0, 30), (18, 20), (28, 0))):
            body += f'<circle cx="{x}" cy="{y}" r="{6 if i != 2 else 11}" fill="{"#e0302f" if i != 2 else "#3fae45"}" {ink(3)}/>'
        return body
    # vikings: a golden arm ring
    return (f'<ellipse rx="30" ry="21" fill="none" {ink(16)}/><ellipse rx="30" ry="21" fill="none" stroke="url(#gold)" stroke-width="10"/>'
            f'<path d="M-20-16Q-28-6-22 4M16-18Q26-10 24 0" fill="none" stroke="#fff6b0" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="28" cy="-4" r="7" fill="#4fc3b0" {ink(3)}/>')


def artefact(location, disabled=False):
    body = g(shadowed(artefact_body(location)), "translate(45 45)")
    if not disabled:
        return body
    return ('<filter id="dim"><feColorMatrix type="saturate" values=".1"/><feComponentTransfer>'
            '<feFuncR type="linear" slope=".7"/><feFuncG type="linear" slope=".7"/><feFuncB type="linear" slope=".7"/>'
            f'</feComponentTransfer></filter><g filter="url(#dim)">{body}</g>')
