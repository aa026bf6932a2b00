#!/usr/bin/env python3
"""Writes one SVG drawing for every picture of the manifest, under the given folder, named by its path.

    generate.py MANIFEST OUTPUT_FOLDER
"""

import os
import re
import sys

import board
import extras
import interface as ui
import pieces
import scenes
from svg import INK, document, g, ink, shadowed, sparkle, star, star_points


def read_manifest(path):
    entries = []
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        sheet, name, size = line.split()[:3]
        w, h = (float(v) for v in size.split("x"))
        entries.append((sheet, name, w, h))
    return entries


BUTTONS = {
    "next_big": ("next", "teal"), "repeat_big": ("repeat", "teal"), "repeat": ("repeat", "teal"),
    "worlds": ("worlds", "teal"), "home": ("home", "teal"), "undo": ("undo", "teal"), "video": ("video", "green"),
    "next": ("next", "teal"), "music_on": ("music", "teal"), "music_off": ("music", "grey"),
    "sound_on": ("sound", "teal"), "sound_off": ("sound", "grey"), "facebook": ("social", "teal"),
    "rate": ("rate", "teal"), "share": ("share", "teal"), "nav_next": ("next", "teal"),
    "nav_next_disabled": ("next", "grey"), "close": ("close", "red"), "nav_ok": ("ok", "green"),
    "ok": ("ok", "green"), "cancel": ("cancel", "red"),
}


def powerup_icon(kind, w):
    s = w / 2 / 51
    body = f'<circle r="47" fill="url(#brass)" {ink(4)}/><circle r="37" fill="url(#cream)" {ink(3)}/>'
    body += '<path d="M-30-8A31 31 0 0 1 30-8Q0-20-30-8Z" fill="#fff" opacity=".25"/>'
    if kind == "hammer":
        body += g(f'<rect x="-5" y="-14" width="10" height="44" rx="4" fill="#b9773a" {ink(3.5)}/>'
                  f'<rect x="-21" y="-27" width="42" height="21" rx="4" fill="url(#steel)" {ink(3.5)}/>'
                  '<path d="M-16-22H14" stroke="#fff" stroke-width="3" opacity=".7" stroke-linecap="round"/>', "rotate(35)")
    elif kind == "bomb":
        body += (f'<circle cx="-3" cy="5" r="21" fill="#3c4150" {ink(3.5)}/>'
                 f'<path d="M10-11Q14-22 21-21" fill="none" {ink(3.5)}/>'
                 f'<polygon points="{star_points(10, 3.5, n=6)}" transform="translate(22 -22)" fill="#ff9d1c"/>'
                 '<path d="M-16 2Q-14-7-6-9" fill="none" stroke="#fff" stroke-linecap="round" opacity=".75" stroke-width="4"/>')
    else:
        body += g(f'<rect x="-4" y="-8" width="8" height="38" rx="3" fill="#7a34ad" {ink(3.5)}/>'
                  f'<polygon points="{star_points(19, 9)}" transform="translate(0 -14)" fill="url(#gold)" {ink(3.5)}/>', "rotate(35)")
        body += sparkle(-22, -14, 7) + sparkle(18, 20, 5)
    return g(shadowed(body), f"translate({w / 2} {w / 2}) scale({s:.4f})")


# The charge gauge is an arc just outside the powerup's ring; its picture is centred where the view puts it.
ARC_CENTRE = (21.6, 69.6)
ARC_RADIUS = 52
ARC_FROM, ARC_TO = 100, 30


def arc_path(a0, a1, r=ARC_RADIUS):
    import math
    cx, cy = ARC_CENTRE
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy - r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1))
    return f"M{x0:.2f} {y0:.2f}A{r} {r} 0 0 1 {x1:.2f} {y1:.2f}"


def gauge(part):
    d = arc_path(ARC_FROM, ARC_TO)
    if part == "scale":
        return f'<path d="{d}" fill="none" stroke="#7be05a" stroke-width="6" stroke-linecap="round"/>' \
               f'<path d="{d}" fill="none" stroke="#d8ffc0" stroke-width="1.5" stroke-linecap="round" transform="translate(-.6 -.8)"/>'
    if part == "frame":
        # Drawn over the gauge, so only its rim is ink: the track inside stays clear for the charge to show.
        return f'<mask id="hollow" maskUnits="userSpaceOnUse" x="0" y="0" width="72" height="72">' \
               f'<path d="{d}" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round"/>' \
               f'<path d="{d}" fill="none" stroke="#000" stroke-width="6.5" stroke-linecap="round"/></mask>' \
               f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round" opacity=".9" mask="url(#hollow)"/>'
    if part == "glow":
        return f'<path d="{d}" fill="none" stroke="#b8ff90" stroke-width="12" stroke-linecap="round" opacity=".55" filter="url(#blur4)"/>'
    # the mask: a grey that rises along the arc, opaque everywhere
    import math
    body = '<rect width="72" height="72" fill="#000"/>'
    steps = 120
    cx, cy = ARC_CENTRE
    for i in range(steps):
        a0 = ARC_FROM + 20 - (ARC_FROM - ARC_TO + 40) * i / steps
        a1 = ARC_FROM + 20 - (ARC_FROM - ARC_TO + 40) * (i + 1) / steps
        t = min(1.0, max(0.0, (ARC_FROM - (a0 + a1) / 2) / (ARC_FROM - ARC_TO)))
        v = round(t * 255 * 0.98)
        p = [(cx, cy)] + [(cx + 200 * math.cos(math.radians(a)), cy - 200 * math.sin(math.radians(a))) for a in (a0 + 0.3, a1 - 0.3)]
        body += f'<polygon points="{" ".join(f"{x:.2f},{y:.2f}" for x, y in p)}" fill="rgb({v},{v},{v})"/>'
    # everything past the end of the arc counts as full
    return body


def dispatch(name, w, h):
    m = re.match(r"boards/brellits/(\w+)/field_(\w+)\.png", name)
    if m:
        kind = 9 if m.group(2) == "star" else int(m.group(2))
        return g(pieces.piece(m.group(1), kind), f"translate({w / 2} {h / 2})")
    m = re.match(r"boards/tiles/(\w+)/tile_(\w+)\.png", name)
    if m:
        return board.tile(m.group(1), m.group(2))
    m = re.match(r"boards/tiles/(\w+)/frame_(\w+)\.png", name)
    if m:
        return board.rim_piece(m.group(1), m.group(2))
    digits = "numbers/font_points|gameplay/powerups/fonts_powerups|choose_level/numbers|gameplay/fonts_\\w+"
    m = re.match(rf"({digits})/(\w+)\.png", name)
    if m:
        ch = {"plus": "+", "slash": "/"}.get(m.group(2), m.group(2))
        return ui.digit(w, h, ch)
    m = re.match(r"dialogs/menu_(\w+)\.png", name)
    if m:
        glyph, face = BUTTONS[m.group(1)]
        return ui.round_button(w, glyph, face, muted=m.group(1).endswith("_off"))
    m = re.match(r"(gameplay|dialogs)/powerups/powerup_(hammer|wand|bomb)\.png", name)
    if m:
        return powerup_icon(m.group(2), w)
    m = re.match(r"powerups/powerup_(hammer|wand|bomb)_scale\.png", name)
    if m:
        return gauge("scale")
    m = re.match(r"gameplay/powerups/powerup_(hammer|wand|bomb)_scale_(frame|glow)\.png", name)
    if m:
        return gauge(m.group(2))
    m = re.match(r"(gameplay/chests|choose_world)/chest_(\w+?)(_disabled)?\.png", name)
    if m:
        return scenes.chest(m.group(2), bool(m.group(3)))
    m = re.match(r"choose_world/artefacts/(\w+)/artefact_1(_disabled)?\.png", name)
    if m:
        return scenes.artefact(m.group(1), bool(m.group(2)))
    m = re.match(r"choose_level/(bonus_)?level_(locked|unlocked|current)(?:_(\d))?\.png", name)
    if m:
        state = ("bonus_" if m.group(1) else "") + m.group(2)
        return ui.level_button(w, state, int(m.group(3) or 0))
    m = re.match(r"location_\d/\w+\.png", name)
    if m:
        return extras.location_picture(name, w, h)
    m = re.match(r"(gameplay|dialogs)/mission/blocks/(\w+)/field_(\d|star)(b?)\.png", name)
    if m:
        kind = 9 if m.group(3) == "star" else int(m.group(3))
        # The briefing's icons are small, as high as a line of its text: their gems fill the cell.
        return extras.block_icon(m.group(2), kind, (w, h), bool(m.group(4)), 0.36 if m.group(1) == "dialogs" else 0.3)
    m = re.match(r"gameplay/mission/mission_fields_(\w+)\.png", name)
    if m:
        return extras.fields_icon(m.group(1), w, h)
    m = re.match(r"gameplay/timer_star(_disabled)?_(\d)\.png", name)
    if m:
        return extras.timer_star(w, int(m.group(2)), not m.group(1))
    m = re.match(r"menu_main/menu_(\w+?)(_on|_off)?\.png", name)
    if m:
        glyph = {"rate_me": "rate", "share": "share", "sound": "sound", "music": "music", "color_blind": "eye"}[m.group(1)]
        if glyph == "eye":
            return color_blind_button(w, m.group(2) == "_off")
        return ui.round_button(w, glyph, "grey" if m.group(2) == "_off" else "teal", muted=m.group(2) == "_off")
    m = re.match(r"spine/penguin/(\w+)\.png", name)
    if m:
        return extras.penguin_part(m.group(1))
    m = re.match(r"gfx/compass/compass_(\w+)\.png", name)
    if m:
        return extras.compass(m.group(1), w, h)
    return FIXED[name](w, h)


def color_blind_button(w, off):
    body = ui.round_button(w, "ok", "grey" if off else "teal")
    # replace the tick by three marks of the colour-blind mode
    s = w / 2 / 51
    marks = g(extras.blind_mark(1, 7) + g(extras.blind_mark(2, 7), "translate(-16 0)") + g(extras.blind_mark(3, 7), "translate(16 0)"),
              f"translate({w / 2} {w / 2}) scale({s * 1.4:.3f})")
    plain = ui.round_button(w, "menu", "grey" if off else "teal").split("<path d=\"M-18-14")[0]
    body = g(shadowed(f'<circle r="47" fill="url(#brass)" {ink(4)}/><circle r="37" fill="{ui.FACES["grey" if off else "teal"][0]}" {ink(3)}/>'),
             f"translate({w / 2} {w / 2 - 1}) scale({s:.4f})") + marks
    if off:
        body += g('<path d="M-20-20 20 20" stroke="#4a4640" stroke-width="13" stroke-linecap="round"/>'
                  '<path d="M-20-20 20 20" stroke="#e8583f" stroke-width="7" stroke-linecap="round"/>',
                  f"translate({w / 2} {w / 2}) scale({s:.3f})")
    return body


def star_sprite(w, h, glow=True):
    r = min(w, h) / 2
    return g(star(r * 0.9, width=max(1.5, r * 0.1)), f"translate({w / 2} {h / 2 + r * 0.05})")


def app_icon(w, h):
    """The window's icon: the open treasure chest on a rounded square of sea-green enamel with a brass rim."""
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="url(#teal)" stroke="url(#brass)" stroke-width="6"/>'
            + g(scenes.chest_body("pirates", open_lid=True), f"translate({w / 2} {h / 2 + 6}) scale(.46) translate(-120 -120)"))


FIXED = {
    "icon.png": app_icon,
    "bkg_main.png": lambda w, h: scenes.map_background(w, h, "main"),
    "bkg_choose.png": lambda w, h: scenes.map_background(w, h, "choose"),
    "bkg_play.png": lambda w, h: scenes.map_background(w, h, "play"),
    "bkg_main_addon_top.png": scenes.ornament_top,
    "bkg_main_addon_bottom.png": scenes.ornament_bottom,
    "popup.9.png": lambda w, h: ui.box(w, h),
    "popup_paper.9.png": lambda w, h: ui.box(w, h, paper=True),
    "particle.png": lambda w, h: ui.particle_dot(w),
    "gameplay_particle.png": lambda w, h: ui.particle_dot(w, sharp=True),
    "choose_particle.png": lambda w, h: ui.particle_dot(w, sharp=True),
    "loader/loading_logo.png": lambda w, h: scenes.logo(w, h, True),
    "loader/loading_bkg_left.png": lambda w, h: scenes.curtain(w, h, "left"),
    "loader/loading_bkg_right.png": lambda w, h: scenes.curtain(w, h, "right"),
    "loader/progress_bar.png": lambda w, h: ui.progress_bar(w, h),
    "loader/progress_bar_inner.png": lambda w, h: ui.progress_bar(w, h, inner=True),
    "loader/menu_ok.png": lambda w, h: ui.round_button(w, "ok", "green"),
    "powerups/powerup_scale_mask.png": lambda w, h: gauge("mask"),
    "logo/logo_ink.png": lambda w, h: scenes.logo(w, h, False),
    "logo/logo_burned.png": lambda w, h: scenes.logo(w, h, True),
    "main_menu/menu_play.png": lambda w, h: ui.round_button(w, "play", "teal"),
    "main_menu/menu_play_frame.png": lambda w, h: ui.play_frame(w),
    # Short of their pictures' edges, so that the turning rays stay clear of the logo on the narrowest screen.
    "main_menu/menu_play_star.png": lambda w, h: ui.compass_star(w, 8, ("#fbf0d2", "#d9a441"), reach=0.94),
    "main_menu/menu_play_star_big.png": lambda w, h: ui.compass_star(w, 16, reach=0.8),
    "main_menu/menu_help.png": lambda w, h: ui.round_button(w, "help", "teal"),
    "main_menu/menu_settings.png": lambda w, h: ui.round_button(w, "settings", "teal"),
    "panel_top_choose.png": lambda w, h: ui.top_panel(w, h, False),
    "panel_top_play.png": lambda w, h: ui.top_panel(w, h, True),
    "panel_top_inset.png": ui.inset_strip,
    "menu_nav_back.png": lambda w, h: ui.round_button(w, "back", "teal"),
    "menu_nav_next.png": lambda w, h: ui.round_button(w, "next", "teal"),
    "gameplay/bkg_scores.png": ui.score_plate,
    "gameplay/menu_menu.png": lambda w, h: ui.round_button(w, "menu", "teal"),
    "gameplay/menu_undo_big.png": lambda w, h: ui.round_button(w, "undo", "teal"),
    "gameplay/powerups/powerup_counter.png": lambda w, h: g(f'<circle r="{w / 2 - 3}" fill="url(#cream)" {ink(3.5)}/>', f"translate({w / 2} {h / 2})"),
    "gameplay/powerups/powerup_glow.png": lambda w, h: ui.soft_glow(w, "#ffcf6b", 0.9),
    "gameplay/star.png": star_sprite,
    "dialogs/star_full_big.png": lambda w, h: ui.dialog_star(w, True),
    "dialogs/star_empty_big.png": lambda w, h: ui.dialog_star(w, False),
    "dialogs/star_full.png": lambda w, h: ui.dialog_star(w, True, fill=0.875),
    "dialogs/star_empty.png": lambda w, h: ui.dialog_star(w, False, fill=0.875),
    "dialogs/flash_40.png": lambda w, h: ui.rays(w, 16),
    "dialogs/flash_20.png": lambda w, h: ui.rays(w, 10),
    "dialogs/flash_glow.png": lambda w, h: ui.soft_glow(w, "#fff0a0", 0.8),
    "choose_world/star.png": star_sprite,
    # A halo round the 80-unit button, clear over its face, its rim and the stars on the rim.
    "choose_level/level_glow.png": lambda w, h: ui.ring_glow(w, 38, "#ffe27a", 0.85),
    "logo/logo_chain_link_shadow.png": lambda w, h: f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="12" fill="#000" opacity=".35" filter="url(#blur4)"/>',
    "gameplay/mission/mission_bkg_label.png": lambda w, h: extras.mission_plate(w, h, "label"),
    "gameplay/mission/mission_bkg_icon.png": lambda w, h: extras.mission_plate(w, h, "icon"),
    "gameplay/mission/mission_bkg_icon_stamp.png": lambda w, h: extras.mission_plate(w, h, "stamp"),
    "gameplay/mission/mission_moves.png": extras.moves_icon,
    "gameplay/mission/mission_rescue_star.png": extras.rescue_icon,
    "gameplay/mission/mission_time.png": extras.hourglass,
    "gameplay/timer_progress_background.png": lambda w, h: ui.progress_bar(w, h),
    "gameplay/timer_progress_inner.png": lambda w, h: ui.progress_bar(w, h, inner=True),
    "gameplay/timer_star.png": star_sprite,
    "dialogs/panel_top_left.png": lambda w, h: f'<path d="M0 0H{w}V{h - 24}Q{w} {h - 4} {w - 20} {h - 4}H0Z" fill="url(#wood)" stroke="{INK}" stroke-width="3"/>'
                                               f'<path d="M0 {h - 14}H{w - 16}" stroke="url(#brass)" stroke-width="5"/>',
    "dialogs/popup_back.png": extras.board_back,
    "dialogs/popup_front.png": extras.board_front,
    "dialogs/popup_paper_bottom.png": lambda w, h: ui.box(w, h, paper=True),
    "dialogs/popup_moves.png": extras.moves_icon,
    "dialogs/popup_time.png": extras.hourglass,
    "dialogs/popup_ornament.png": extras.ornament,
    "dialogs/badges/badge_1.png": extras.badge,
    "dialogs/photos/photo_1.png": extras.photo,
}


def main():
    manifest, out = sys.argv[1], sys.argv[2]
    for sheet, name, w, h in read_manifest(manifest):
        path = os.path.join(out, name[:-4] + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(document(w, h, dispatch(name, w, h)))


if __name__ == "__main__":
    main()
