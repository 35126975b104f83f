"""The battle room maps "mapCCNN.tmx" that the stage rows of "dungeons.json" name, and their decor
files "mapCCNN.json".

Every room of a stage is built on room 0's map, so each map carries what all of a stage's rooms
need: the walk-in row 50 (the heroes walk from tile -5 and -10 to tiles 10 and 5 on it), the boss
tile (50, 50), a treasure box, an exit, two ladders and ground and air spawn tiles.

Rows count from the top as in TMX. A thing placed on a tile stands on that tile's top edge, so
every marker (walk-in, boss, box, exit, lower ladder end, ground spawn) sits on a "ground" tile of
the floor row 50, and every upper ladder end on a "platform" tile at the ladder's top. The floor
is rows 50 to 55; platforms stand 4 to 10 rows above it, the low ones within a jump of the floor
and the high ones reached by the ladders. Air spawn tiles float over open floor.
"""

import os

from . import images, maps

TILE = maps.TILE
COLUMNS = 80
ROWS = 56
FLOOR_ROW = 50
BOSS_TILE = (50, 50)
WALK_IN_COLUMNS = range(0, 11)

def _stage_map_names():
    """The maps the stage rows name, from tools/stage_maps.txt ("map" + chapter + variant)."""
    listing = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "stage_maps.txt")
    with open(listing, encoding="utf-8") as lines:
        return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


STAGE_MAPS = _stage_map_names()

# Tiles of the stage tileset, in gid order from 1: (picture label, block-layer keys). The first
# four are drawn (base and ladder layers); the others only mark the hidden block layer.
TILES = [
    ("floor", []), ("earth", []), ("platform", []), ("ladder", []),
    ("b_ground", ["ground"]),
    ("b_land", ["ground", "mapland"]),
    ("b_box", ["ground", "mapbox"]),
    ("b_exit", ["ground", "mapexit"]),
    ("b_down1", ["ground", "ladderdown1"]), ("b_down2", ["ground", "ladderdown2"]),
    ("b_down3", ["ground", "ladderdown3"]),
    ("b_platform", ["platform"]),
    ("b_up1", ["platform", "ladderup1"]), ("b_up2", ["platform", "ladderup2"]),
    ("b_up3", ["platform", "ladderup3"]),
    ("b_air", ["mapair"]),
]
GID = {label: gid for gid, (label, _) in enumerate(TILES, start=1)}
KEYS = {gid: set(keys) for gid, (_, keys) in enumerate(TILES, start=1)}


def tileset_picture(name):
    return name + "_tiles.png"


def _layout(name):
    """Where the map's pieces stand, varied a little by chapter and variant."""
    chapter, variant = int(name[3:5]), int(name[5:7])
    shift = (chapter + 2 * variant) % 4
    return {
        # (first column, last column, row) of each platform.
        "platforms": [(14 + shift, 26 + shift, FLOOR_ROW - 8), (34, 42, FLOOR_ROW - 4),
                      (54 - shift, 66 - shift, FLOOR_ROW - 10), (70, 76, FLOOR_ROW - 4)],
        # (column, top row) of each ladder, standing on the floor; its top row is a platform's.
        "ladders": [(20 + shift, FLOOR_ROW - 8), (60 - shift, FLOOR_ROW - 10)],
        "box": 30 + shift,
        "exit": COLUMNS - 4,
        "land": [16, 24 + shift, 40, 56, 64 - shift],
        "air": [(36, FLOOR_ROW - 9), (46, FLOOR_ROW - 7), (58, FLOOR_ROW - 14 + variant)],
    }


def stage_layers(name):
    """(name, rows, visible) of the three layers of a stage map, rows top first."""
    plan = _layout(name)
    base = [[0] * COLUMNS for _ in range(ROWS)]
    ladder = [[0] * COLUMNS for _ in range(ROWS)]
    block = [[0] * COLUMNS for _ in range(ROWS)]
    base[FLOOR_ROW] = [GID["floor"]] * COLUMNS
    for row in range(FLOOR_ROW + 1, ROWS):
        base[row] = [GID["earth"]] * COLUMNS
        block[row] = [GID["b_ground"]] * COLUMNS
    block[FLOOR_ROW] = [GID["b_ground"]] * COLUMNS
    for first, last, row in plan["platforms"]:
        for column in range(first, last + 1):
            base[row][column] = GID["platform"]
            block[row][column] = GID["b_platform"]
    for index, (column, top) in enumerate(plan["ladders"], start=1):
        for row in range(top, FLOOR_ROW):
            ladder[row][column] = GID["ladder"]
        block[top][column] = GID["b_up%d" % index]
        block[FLOOR_ROW][column] = GID["b_down%d" % index]
    for column in plan["land"]:
        block[FLOOR_ROW][column] = GID["b_land"]
    for column, row in plan["air"]:
        block[row][column] = GID["b_air"]
    block[FLOOR_ROW][plan["box"]] = GID["b_box"]
    block[FLOOR_ROW][plan["exit"]] = GID["b_exit"]
    return [("base", base, True), ("ladder", ladder, True), ("block", block, False)]


def stage_tmx(name):
    out = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="4" nextobjectid="1">\n'
           % (COLUMNS, ROWS, TILE, TILE))
    out += maps.tileset(1, name + "_tiles", tileset_picture(name), TILES)
    for layer_id, (layer_name, rows, visible) in enumerate(stage_layers(name), start=1):
        out += maps.layer(layer_id, layer_name, rows, visible)
    return out + '</map>\n'


# Sky and hill colours by chapter.
CHAPTER_COLOURS = {1: ((150, 200, 240), (70, 130, 80)), 2: ((230, 200, 140), (170, 130, 70)),
                   3: ((40, 50, 90), (40, 80, 70)), 4: ((120, 120, 140), (90, 90, 100))}


def stage_decor(name):
    chapter = int(name[3:5])
    sky_colour, hill_colour = CHAPTER_COLOURS[chapter]
    width, height = COLUMNS * TILE, ROWS * TILE
    floor_top = (ROWS - FLOOR_ROW) * TILE
    sky = images.need("map%02d_sky.png" % chapter, width // 2, height // 2, colour=sky_colour)
    hills = images.need("map%02d_hills.png" % chapter, width // 2, 240, colour=hill_colour)

    def sprite(tag, pos, picture, z, scale):
        return {"tag": tag, "pos": list(pos), "z": z, "visible": True, "scale": scale, "rotation": 0,
                "opacity": 255, "sprite": picture}

    return {"root": {"tag": 0, "children": [
        sprite(1, (width // 2, height // 2), sky, 0, 2),
        sprite(2, (width // 4, floor_top + 120), hills, 1, 1),
        sprite(3, (3 * width // 4, floor_top + 120), hills, 1, 1),
    ]}}


MAP_FILES = {name + ".tmx": (lambda name=name: stage_tmx(name)) for name in STAGE_MAPS}
DECOR_FILES = {name + ".json": (lambda name=name: stage_decor(name)) for name in STAGE_MAPS}
