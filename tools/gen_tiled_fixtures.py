#!/usr/bin/env python3
"""Writes the small TMX maps the reader and map tests load, one per feature, laid out as the
Tiled editor saves them, and beside every map of the fixture folder (these and the two maps
saved by the editor itself) a gid list: what its tile layers hold, decoded here on Python's own
standard library so that the C++ reader is checked against an independent decoding.

A gid list ("NAME.gids") holds the line "map WIDTH HEIGHT ORIGINX ORIGINY" (the finite map the
layers fill; an infinite map's origin is the editor's tile of its top-left tile), then per tile
layer in file order (groups included) "layer NAME" and one line of gids per row from the top,
flip bits as stored.

Usage: tools/gen_tiled_fixtures.py [--out DIR]   (default: the repository's tests/fixtures/tiled)
"""

import argparse
import base64
import gzip
import os
import struct
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "tests", "fixtures", "tiled")
EDITOR_MAPS = ["desert.tmx", "sewers.tmx"]

H, V, D, HEX = 0x80000000, 0x40000000, 0x20000000, 0x10000000
CHUNK = 4
HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n'


def map_open(width, height, next_layer, infinite=False, extra=""):
    return (HEADER + '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            f'width="{width}" height="{height}" tilewidth="16" tileheight="16" infinite="{1 if infinite else 0}"'
            f'{extra} nextlayerid="{next_layer}" nextobjectid="2">\n')


def csv_rows(rows, indent=""):
    lines = [",".join(str(g) for g in row) for row in rows]
    return "\n".join(indent + line + ("," if i + 1 < len(lines) else "") for i, line in enumerate(lines)) + "\n"


def csv_layer(layer_id, name, rows, attributes="", indent=" "):
    return (f'{indent}<layer id="{layer_id}" name="{name}" width="{len(rows[0])}" height="{len(rows)}"{attributes}>\n'
            f'{indent} <data encoding="csv">\n' + csv_rows(rows) + f'</data>\n{indent}</layer>\n')


QUADS_TILESET = (' <tileset firstgid="1" name="quads" tilewidth="16" tileheight="16" tilecount="2" columns="2">\n'
                 '  <image source="quads.png" width="32" height="16"/>\n'
                 ' </tileset>\n')

# Every combination of the three flips, and the hexagonal rotation bit that orthogonal maps ignore.
FLIP_ROWS = [[1, 1 | H, 1 | V, 1 | D],
             [1 | H | V, 1 | D | H, 1 | D | V, 1 | D | H | V],
             [2 | HEX, 0 | H, 2, 0]]


def flips_map():
    return (map_open(4, 3, 2) + QUADS_TILESET + csv_layer(1, "tiles", FLIP_ROWS) + '</map>\n',
            [("tiles", FLIP_ROWS)], (4, 3, 0, 0))


# Tiles 0, 3, 5 and 7 remain of an image collection whose other tiles were removed: tilecount
# says 4, the ids run to 7. Tile 7 shows a part of its picture; tile 5's picture is missing. The
# tileset after it starts past the largest id.
COLLECTION_ROWS = [[1, 4, 0, 8, 9],
                   [6, 4 | H, 10, 0, 1]]


def collection_map():
    text = (map_open(5, 2, 2) +
            ' <tileset firstgid="1" name="props" tilewidth="48" tileheight="32" tilecount="4" columns="0">\n'
            '  <grid orientation="orthogonal" width="1" height="1"/>\n'
            '  <tile id="0">\n'
            '   <image source="../images/crate.png" width="16" height="16"/>\n'
            '  </tile>\n'
            '  <tile id="3">\n'
            '   <properties>\n'
            '    <property name="ground" value=""/>\n'
            '   </properties>\n'
            '   <image source="../images/tree.png" width="48" height="32"/>\n'
            '  </tile>\n'
            '  <tile id="5">\n'
            '   <image source="../images/gone.png" width="16" height="16"/>\n'
            '  </tile>\n'
            '  <tile id="7" x="16" y="0" width="16" height="16">\n'
            '   <properties>\n'
            '    <property name="mapbox" value=""/>\n'
            '   </properties>\n'
            '   <image source="../images/sheet.png" width="32" height="16"/>\n'
            '  </tile>\n'
            ' </tileset>\n' +
            QUADS_TILESET.replace('firstgid="1"', 'firstgid="9"') +
            csv_layer(1, "props", COLLECTION_ROWS) + '</map>\n')
    return text, [("props", COLLECTION_ROWS)], (5, 2, 0, 0)


LAYER_BACK = [[2, 2, 2, 2], [2, 2, 2, 2], [2, 2, 2, 2]]
LAYER_SHIFTED = [[0, 0, 0, 0], [0, 1, 0, 0], [0, 0, 0, 0]]
LAYER_FRONT = [[0, 0, 0, 1], [0, 0, 0, 0], [1, 0, 0, 0]]


def layers_map():
    """Layer offsets, tint and parallax, with an object layer and an image layer between them."""
    text = (map_open(4, 3, 6, extra=' parallaxoriginx="32" parallaxoriginy="24"') + QUADS_TILESET +
            csv_layer(1, "back", LAYER_BACK, ' parallaxx="0.5" parallaxy="0.25"') +
            ' <objectgroup id="4" name="spawns">\n'
            '  <object id="1" name="hero" x="16" y="32" width="16" height="16"/>\n'
            ' </objectgroup>\n' +
            csv_layer(2, "shifted", LAYER_SHIFTED, ' tintcolor="#ff8040" offsetx="8" offsety="4"') +
            ' <imagelayer id="5" name="sky">\n'
            '  <image source="sky.png" width="64" height="48"/>\n'
            ' </imagelayer>\n' +
            csv_layer(3, "front", LAYER_FRONT, ' opacity="0.5" tintcolor="#80ffffff"') + '</map>\n')
    return text, [("back", LAYER_BACK), ("shifted", LAYER_SHIFTED), ("front", LAYER_FRONT)], (4, 3, 0, 0)


GROUP_BASE = [[1, 1, 1, 1], [0, 0, 0, 0], [2, 2, 2, 2]]
GROUP_LADDER = [[0, 1, 0, 0], [0, 1, 0, 0], [0, 1, 0, 0]]
GROUP_HIDDEN = [[2, 0, 0, 2], [0, 0, 0, 0], [0, 0, 0, 0]]
GROUP_BLOCK = [[0, 0, 0, 0], [0, 0, 0, 0], [1, 1, 1, 1]]


def groups_map():
    """Nested groups whose visibility, opacity, offsets, tint and parallax reach their layers."""
    text = (map_open(4, 3, 8) + QUADS_TILESET +
            ' <group id="1" name="world" offsetx="16" offsety="-8" opacity="0.5" tintcolor="#ff8000" parallaxx="0.5">\n' +
            csv_layer(2, "base", GROUP_BASE, ' offsetx="4" offsety="2"', indent="  ") +
            '  <group id="3" name="inner" visible="0" opacity="0.5" tintcolor="#80808080">\n' +
            csv_layer(4, "hidden", GROUP_HIDDEN, indent="   ") +
            '  </group>\n'
            '  <group id="5" name="climb" tintcolor="#8080ff">\n' +
            csv_layer(6, "ladder", GROUP_LADDER, ' opacity="0.5"', indent="   ") +
            '  </group>\n'
            ' </group>\n' +
            csv_layer(7, "block", GROUP_BLOCK, ' visible="0"') + '</map>\n')
    layers = [("base", GROUP_BASE), ("hidden", GROUP_HIDDEN), ("ladder", GROUP_LADDER), ("block", GROUP_BLOCK)]
    return text, layers, (4, 3, 0, 0)


def chunk_tiles(seed, flipped=False):
    tiles = [[(seed + row * CHUNK + column) % 3 for column in range(CHUNK)] for row in range(CHUNK)]
    if flipped:
        tiles[0][0] = 1 | D | H
        tiles[3][3] = 2 | V
    return tiles


# Chunks in the editor's tile coordinates; together they span x -4..8 and y -8..4.
INFINITE_LAYERS = [
    ("ground", [(-4, -8, chunk_tiles(1)), (0, 0, chunk_tiles(2, flipped=True)), (4, 0, chunk_tiles(0))]),
    ("block", [(-4, 0, chunk_tiles(1)), (4, -4, chunk_tiles(2))]),
]


def encode_chunk(tiles, encoding):
    flat = [g for row in tiles for g in row]
    raw = struct.pack("<%dI" % len(flat), *flat)
    if encoding == "csv":
        return "\n" + csv_rows(tiles)
    if encoding == "xml":
        return "\n" + "".join(f'    <tile gid="{g}"/>\n' if g else '    <tile/>\n' for g in flat) + "   "
    if encoding == "zlib":
        raw = zlib.compress(raw)
    elif encoding == "gzip":
        raw = gzip.compress(raw, mtime=0)
    return "\n    " + base64.b64encode(raw).decode() + "\n   "


def infinite_map(encoding):
    data = {"csv": ' encoding="csv"', "base64": ' encoding="base64"', "xml": "",
            "zlib": ' encoding="base64" compression="zlib"', "gzip": ' encoding="base64" compression="gzip"'}[encoding]
    text = (map_open(30, 20, 3, infinite=True) + ' <editorsettings>\n  <chunksize width="4" height="4"/>\n'
            ' </editorsettings>\n' + QUADS_TILESET)
    for layer_id, (name, chunks) in enumerate(INFINITE_LAYERS, start=1):
        # The second layer scrolls at half speed across: its parallax counts from the editor's (0, 0).
        look = ' parallaxx="0.5"' if layer_id == 2 else ""
        text += f' <layer id="{layer_id}" name="{name}" width="30" height="20"{look}>\n  <data{data}>\n'
        for x, y, tiles in chunks:
            text += f'   <chunk x="{x}" y="{y}" width="{CHUNK}" height="{CHUNK}">{encode_chunk(tiles, encoding)}</chunk>\n'
        text += '  </data>\n </layer>\n'
    text += '</map>\n'

    # The finite map that holds every chunk, later chunks over earlier ones.
    xs = [x for _, chunks in INFINITE_LAYERS for x, _, _ in chunks]
    ys = [y for _, chunks in INFINITE_LAYERS for _, y, _ in chunks]
    left, top = min(xs), min(ys)
    width, height = max(xs) + CHUNK - left, max(ys) + CHUNK - top
    layers = []
    for name, chunks in INFINITE_LAYERS:
        grid = [[0] * width for _ in range(height)]
        for x, y, tiles in chunks:
            for row in range(CHUNK):
                for column in range(CHUNK):
                    grid[y - top + row][x - left + column] = tiles[row][column]
        layers.append((name, grid))
    return text, layers, (width, height, left, top)


def decode_editor_map(path):
    """Gid rows of every tile layer of a finite map saved by the editor (CSV or base64)."""
    root = ET.parse(path).getroot()
    layers = []
    for layer in root.iter("layer"):
        width, height = int(layer.get("width")), int(layer.get("height"))
        data = layer.find("data")
        if data.get("encoding") == "csv":
            flat = [int(v) for v in data.text.replace("\n", "").split(",")]
        else:
            raw = base64.b64decode("".join(data.text.split()))
            if data.get("compression") == "gzip":
                raw = gzip.decompress(raw)
            elif data.get("compression") == "zlib":
                raw = zlib.decompress(raw)
            flat = list(struct.unpack("<%dI" % (len(raw) // 4), raw))
        layers.append((layer.get("name"), [flat[row * width:(row + 1) * width] for row in range(height)]))
    return layers, (int(root.get("width")), int(root.get("height")), 0, 0)


def gid_list(layers, size):
    text = "map %d %d %d %d\n" % size
    for name, rows in layers:
        text += f"layer {name}\n" + "".join(" ".join(str(g) for g in row) + "\n" for row in rows)
    return text


def write(out, name, text):
    with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=FIXTURES)
    out = parser.parse_args().out
    os.makedirs(out, exist_ok=True)
    maps = {"flips": flips_map(), "collection": collection_map(), "layers": layers_map(), "groups": groups_map()}
    for encoding in ("csv", "base64", "zlib", "gzip", "xml"):
        maps["infinite_" + encoding] = infinite_map(encoding)
    for name, (text, layers, size) in maps.items():
        write(out, name + ".tmx", text)
        write(out, name + ".gids", gid_list(layers, size))
    for editor_map in EDITOR_MAPS:
        layers, size = decode_editor_map(os.path.join(FIXTURES, editor_map))
        write(out, editor_map.replace(".tmx", ".gids"), gid_list(layers, size))


if __name__ == "__main__":
    main()
