#!/usr/bin/env python3
"""Writes placeholder pictures for every picture the front-end content names.

Each picture has the size the content expects, a visible outline and its own file name drawn
on it; ".jpg" names are written as baseline JPEG, all others as PNG. Tileset pictures go beside
their maps (maps/), font pages beside their fonts (fonts/), every other picture to images/.

Usage: tools/gen_placeholder_images.py [--out ASSETS_DIR]   (default: the repository's assets/)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frontassets import armatures, canvas, fonts, images, jpeg, maps, pictures, png, screens, stagemaps  # noqa: E402

INK = (255, 255, 255, 255)
EDGE = (20, 20, 24, 255)
# The translucent dark of the "shade" style: dims what lies beneath without hiding it.
SHADE = (0, 0, 0, 120)


def register_everything():
    """Builds all content once so that every picture it names is registered with its size."""
    for builder, _ in screens.SCREENS.values():
        builder()
    for builder in armatures.ARMATURE_FILES.values():
        builder()
    for builder in (list(maps.MAP_FILES.values()) + list(maps.DECOR_FILES.values())
                    + list(stagemaps.MAP_FILES.values()) + list(stagemaps.DECOR_FILES.values())
                    + list(fonts.FONT_FILES.values())):
        builder()
    pictures.register()


def _darker(colour):
    return tuple(c // 2 for c in colour) + (255,)


def draw(spec):
    colour = spec.colour + (255,)
    if spec.style == "frame":
        picture = canvas.Canvas(spec.width, spec.height, (0, 0, 0, 0))
        picture.outline(3, colour)
        picture.label(spec.name, colour, largest=2)  # small, so the frame's contents stay visible
        return picture
    if spec.style == "shade":
        picture = canvas.Canvas(spec.width, spec.height, SHADE)
        picture.outline(3, colour)
        picture.label(spec.name, colour, largest=2)  # small, so what lies beneath stays readable
        return picture
    picture = canvas.Canvas(spec.width, spec.height, colour)
    if spec.style == "digits":
        cell = spec.width // 10
        for digit in range(10):
            cell_picture = canvas.Canvas(cell, spec.height, (0, 0, 0, 0))
            cell_picture.label(str(digit), INK)
            for row in range(spec.height):
                src = cell_picture.pixels[row * cell * 4:(row + 1) * cell * 4]
                for col in range(cell):
                    if src[col * 4 + 3]:
                        picture.fill_rect(digit * cell + col, row, 1, 1, INK)
        return picture
    if spec.style == "tiles":
        for index in range(spec.width // maps.TILE):
            left = index * maps.TILE
            picture.fill_rect(left, 0, maps.TILE, maps.TILE, spec.colour[::-1] + (255,) if index % 2 else colour)
            picture.fill_rect(left, 0, maps.TILE, 2, EDGE)
            picture.fill_rect(left, 0, 2, maps.TILE, EDGE)
            picture.draw_text(str(index), left + 4, 4, 2, INK)
        picture.outline(1, EDGE)
        return picture
    picture.outline(max(1, min(3, spec.width // 16, spec.height // 16)), _darker(spec.colour))
    if spec.style == "plate":
        picture.corner_label(spec.name, INK)  # the middle is the caption's
    else:
        picture.label(spec.name, INK)
    return picture


def encode(spec):
    picture = draw(spec)
    if spec.name.endswith(".jpg"):
        return jpeg.encode(picture.width, picture.height, picture.rgb_rows())
    return png.encode(picture)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
    parser.add_argument("--out", default=default_out)
    args = parser.parse_args()
    register_everything()
    specs = images.all_images()
    for spec in specs:
        folder = os.path.join(args.out, spec.folder)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, spec.name), "wb") as out:
            out.write(encode(spec))
    print("gen_placeholder_images: wrote %d pictures to %s" % (len(specs), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
