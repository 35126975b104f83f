#!/usr/bin/env python3
"""Writes placeholder pictures for every picture the front-end content names.

Each picture has the size the content expects and shows what it is (see frontassets/art.py);
".jpg" names are written as baseline JPEG, all others as PNG. Tileset pictures go beside
their maps (maps/), font pages beside their fonts (fonts/), every other picture to images/.

Usage: tools/gen_placeholder_images.py [--out ASSETS_DIR]   (default: the repository's assets/)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frontassets import armatures, art, fonts, images, jpeg, maps, pictures, png, screens, stagemaps  # noqa: E402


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


def encode(spec):
    picture = art.draw(spec)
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
