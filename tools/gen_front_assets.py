#!/usr/bin/env python3
"""Writes the front-end content: layouts (ui/), armatures (armatures/), the town map and its decor (maps/).

Usage: tools/gen_front_assets.py [--out ASSETS_DIR]   (default: the repository's assets/)
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frontassets import armatures, check, maps, screens  # noqa: E402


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
    for file_name, builder in sorted(maps.MAP_FILES.items()):
        files.append(("maps/" + file_name, builder()))
    for file_name, builder in sorted(maps.DECOR_FILES.items()):
        files.append(("maps/" + file_name, as_json(builder())))
    problems += check.town_problems()
    return files, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
    parser.add_argument("--out", default=default_out)
    args = parser.parse_args()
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
