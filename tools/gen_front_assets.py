#!/usr/bin/env python3
"""Writes the generated content: layouts (ui/), armatures (armatures/), bitmap fonts (fonts/), the town map,
the stage room maps and their decor (maps/).

Usage: tools/gen_front_assets.py [--out ASSETS_DIR]   (default: the repository's assets/)
       tools/gen_front_assets.py --names              (prints the names the code looks up, per file)
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frontassets import armatures, check, fonts, maps, screens, stagemaps  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def _dump(value, level):
    """JSON with one member per line, but lists of plain values kept on one line."""
    pad, inner = " " * level, " " * (level + 1)
    if isinstance(value, dict) and value:
        members = [inner + json.dumps(key, ensure_ascii=False) + ": " + _dump(item, level + 1)
                   for key, item in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}"
    if isinstance(value, list) and any(isinstance(item, (dict, list)) for item in value):
        items = [inner + _dump(item, level + 1) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def as_json(document):
    return _dump(document, 0) + "\n"


def build():
    """Every file as (relative path, text), after checking it against the code's names."""
    files, problems = [], []
    for file_name, (builder, _) in sorted(screens.SCREENS.items()):
        layout = builder()
        problems += check.layout_problems(file_name, layout)
        files.append(("ui/" + file_name, as_json(layout)))
    for file_name, builder in sorted(armatures.ARMATURE_FILES.items()):
        document = builder()
        problems += check.armature_problems(file_name, document)
        files.append(("armatures/" + file_name, as_json(document)))
    for file_name, builder in sorted(fonts.FONT_FILES.items()):
        files.append((fonts.FONTS_DIR + "/" + file_name, builder()))
    for file_name, builder in sorted({**maps.MAP_FILES, **stagemaps.MAP_FILES}.items()):
        files.append(("maps/" + file_name, builder()))
    for file_name, builder in sorted({**maps.DECOR_FILES, **stagemaps.DECOR_FILES}.items()):
        files.append(("maps/" + file_name, as_json(builder())))
    problems += check.town_problems()
    return files, problems


def print_names():
    for file_name, (_, required) in sorted(screens.SCREENS.items()):
        print(file_name)
        for name, kind, tag in required:
            print(("  %-16s %-10s %s" % (name, kind, "" if tag is None else "tag %d" % tag)).rstrip())
    for file_name, entries in sorted(armatures.REQUIRED.items()):
        print(file_name)
        for armature_name, animations, bones, skins in entries:
            print("  armature %s" % armature_name)
            if animations:
                print("    animations: " + ", ".join(animations))
            if bones or skins:
                print("    bones: " + ", ".join(list(bones) + ["%s (%d skins)" % (b, len(t)) for b, t in skins.items()]))
    print("map0001.tmx\n  layers: base, ladder, block (hidden); block row %d carries \"ground\"" % maps.GROUND_ROW)
    print("map0002.json\n  star nodes %s with \"b0312\" components" % ", ".join(map(str, maps.STAR_TAGS)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
    parser.add_argument("--out", default=default_out)
    parser.add_argument("--names", action="store_true", help="print the name lists instead of writing")
    args = parser.parse_args()
    if args.names:
        print_names()
        return 0
    files, problems = build()
    if problems:
        for problem in problems:
            print("gen_front_assets: " + problem, file=sys.stderr)
        return 1
    for relative, text in files:
        write(os.path.join(args.out, relative), text)
    print("gen_front_assets: wrote %d files to %s" % (len(files), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
