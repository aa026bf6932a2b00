#!/usr/bin/env python3
"""Turns rendered pictures into what the game loads: standalone PNG files and sprite sheets.

    pack_sheets.py MANIFEST RENDERED_FOLDER OUTPUT_FOLDER

Every picture first has the colour of its visible edge spread into its fully transparent pixels, so that filtering
never pulls in black from the transparent surroundings (textures are straight alpha). Frames of a sheet are packed
on a skyline, each padded with EXTRUDE pixels that copy its edge, so that filtering at a frame's border never reaches
its neighbour (GAP adds transparent pixels between paddings, should mipmaps ever ask for more); the sheet's property
list names each frame by the path the game asks for.
"""

import os
import sys

import numpy as np
from PIL import Image

DENSITY = 2
EXTRUDE = 2
GAP = 0
MAX_SIDE = 4096


def read_manifest(path):
    entries = []
    for line in open(path):
        line = line.strip()
        if line and not line.startswith("#"):
            sheet, name, size = line.split()[:3]
            w, h = (int(float(v) * DENSITY) for v in size.split("x"))
            entries.append((sheet, name, w, h))
    return entries


def bleed(image):
    """Spreads the colour of visible pixels into the fully transparent ones around them."""
    a = np.asarray(image, dtype=np.float32)
    rgb, alpha = a[..., :3], a[..., 3]
    known = alpha > 0
    if known.all() or not known.any():
        return image
    colour = np.where(known[..., None], rgb, 0)
    weight = known.astype(np.float32)
    for _ in range(24):
        if weight.all():
            break
        c = np.zeros_like(colour)
        n = np.zeros_like(weight)
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
            c += np.roll(np.roll(colour * weight[..., None], dy, 0), dx, 1)
            n += np.roll(np.roll(weight, dy, 0), dx, 1)
        fresh = (weight == 0) & (n > 0)
        colour[fresh] = c[fresh] / n[fresh][:, None]
        weight = np.where(fresh, 1.0, weight)
    if not weight.all():
        mean = rgb[known].mean(axis=0)
        colour[weight == 0] = mean
    out = np.dstack([np.where(known[..., None], rgb, colour), alpha])
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


def extruded(image):
    a = np.asarray(image)
    return Image.fromarray(np.pad(a, ((EXTRUDE, EXTRUDE), (EXTRUDE, EXTRUDE), (0, 0)), mode="edge"), "RGBA")


def skyline_pack(sizes, width):
    """Places boxes (w, h), tallest first, each where its top lies lowest on the skyline of those placed before it;
    answers the positions and the height used."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    skyline = [(0, 0, width)]  # segments (x, y, w), left to right
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i]
        if w > width:
            return None, None
        best = None
        for j, (x, _, _) in enumerate(skyline):
            if x + w > width:
                break
            top, k, covered = 0, j, 0
            while covered < w:
                top = max(top, skyline[k][1])
                covered += skyline[k][2] - (x - skyline[k][0] if k == j else 0)
                k += 1
            if best is None or top + h < best[0] or (top + h == best[0] and x < best[1]):
                best = (top + h, x, top)
        bottom, x, y = best
        places[i] = (x, y)
        new = []
        for sx, sy, sw in skyline:
            if sx + sw <= x or sx >= x + w:
                new.append((sx, sy, sw))
                continue
            if sx < x:
                new.append((sx, sy, x - sx))
            if sx + sw > x + w:
                new.append((x + w, sy, sx + sw - (x + w)))
        new.append((x, bottom, w))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        skyline = merged
    return places, max(y + sizes[i][1] for i, (_, y) in enumerate(places))


def pack(images, name):
    slot = [(im.width + 2 * EXTRUDE + GAP, im.height + 2 * EXTRUDE + GAP) for im in images]
    best = None
    for width in range(256, MAX_SIDE + 1, 128):
        places, height = skyline_pack(slot, width)
        if places is None or height > MAX_SIDE:
            continue
        used = max(x + s[0] for (x, _), s in zip(places, slot))
        area = used * height
        if best is None or area < best[0]:
            best = (area, used, height, places)
    if best is None:
        sys.exit(f"{name}: the frames do not fit in {MAX_SIDE} x {MAX_SIDE}")
    _, width, height, places = best
    width, height = (width + 3) // 4 * 4, (height + 3) // 4 * 4
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for im, (x, y) in zip(images, places):
        sheet.paste(extruded(im), (x, y))
    return sheet, [(x + EXTRUDE, y + EXTRUDE) for x, y in places]


def plist(texture, frames):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>',
             f'  <key>texture</key><string>{texture}</string>',
             f'  <key>density</key><real>{DENSITY}</real>', '  <key>frames</key><dict>']
    for name, (x, y), (w, h) in frames:
        lines.append(f'    <key>{name}</key><dict><key>x</key><integer>{x}</integer><key>y</key><integer>{y}</integer>'
                     f'<key>width</key><integer>{w}</integer><key>height</key><integer>{h}</integer></dict>')
    lines += ['  </dict>', '</dict></plist>', '']
    return "\n".join(lines)


def main():
    manifest, rendered, out = sys.argv[1:4]
    sheets = {}
    for sheet, name, w, h in read_manifest(manifest):
        image = Image.open(os.path.join(rendered, name)).convert("RGBA")
        if image.size != (w, h):
            sys.exit(f"{name}: rendered {image.size}, expected {(w, h)}")
        image = bleed(image)
        if sheet in ("file", "root"):
            # Most files are named from the pictures' folder; "root" ones from the assets folder above it.
            path = os.path.normpath(os.path.join(out, ".." if sheet == "root" else "", name))
            os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
            image.save(path, optimize=True)
        else:
            sheets.setdefault(sheet, []).append((name, image))
    os.makedirs(os.path.join(out, "sheets"), exist_ok=True)
    for sheet, frames in sorted(sheets.items()):
        image, places = pack([im for _, im in frames], sheet)
        texture = f"sheet_{sheet}.png"
        image.save(os.path.join(out, "sheets", texture), optimize=True)
        with open(os.path.join(out, "sheets", f"sheet_{sheet}.plist"), "w") as f:
            f.write(plist(texture, [(n, p, im.size) for (n, im), p in zip(frames, places)]))
        print(f"sheets/{texture}: {image.width} x {image.height}, {len(frames)} frames, "
              f"{image.width * image.height * 4 / 2 ** 20:.1f} MB as a texture")


if __name__ == "__main__":
    main()
