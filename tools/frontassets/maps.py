"""The town map "map0001": its TMX file (embedded tileset, per-tile properties, CSV layers) and
its day and night decor files.

Rows count from the top as in TMX. The figures stand on row 35, the bottom row, whose block
tiles carry "ground"; the town is shown at scale 0.7, so 72 columns of 32 px (1612 px on screen)
fill the 800 px window with room to spare and the figures' walking half spans the screen.
"""

from xml.sax.saxutils import quoteattr

from . import images

TOWN_MAP = "map0001"
TOWN_COLUMNS = 72
TOWN_ROWS = 36
TILE = 32
GROUND_ROW = 35

# Tiles of the town tileset: (picture label, block-layer property keys).
TOWN_TILES = [
    ("grass", ["ground"]),
    ("earth", []),
    ("stone", []),
    ("ladder", []),
]
GRASS, EARTH, STONE, LADDER = 1, 2, 3, 4  # gids (first gid 1)

TILESET_PICTURE = "map0001_tiles.png"


def _csv(rows):
    return ",\n".join(",".join(str(gid) for gid in row) for row in rows)


def layer(layer_id, name, rows, visible=True):
    width, height = len(rows[0]), len(rows)
    visibility = "" if visible else ' visible="0"'
    return ('  <layer id="%d" name=%s width="%d" height="%d"%s>\n'
            '   <data encoding="csv">\n%s\n</data>\n  </layer>\n'
            % (layer_id, quoteattr(name), width, height, visibility, _csv(rows)))


def tileset(first_gid, name, picture, tiles):
    images.need(picture, TILE * len(tiles), TILE, "tiles", folder=images.MAPS_DIR,
                detail=[label for label, _ in tiles])
    out = ('  <tileset firstgid="%d" name=%s tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">\n'
           '   <image source=%s width="%d" height="%d"/>\n'
           % (first_gid, quoteattr(name), TILE, TILE, len(tiles), len(tiles), quoteattr(picture),
              TILE * len(tiles), TILE))
    for tile_id, (_, keys) in enumerate(tiles):
        if not keys:
            continue
        out += '   <tile id="%d">\n    <properties>\n' % tile_id
        for key in keys:
            out += '     <property name=%s value="1"/>\n' % quoteattr(key)
        out += '    </properties>\n   </tile>\n'
    return out + '  </tileset>\n'


def town_layers():
    """(name, rows, visible) of the three layers, rows top first."""
    empty = [[0] * TOWN_COLUMNS for _ in range(TOWN_ROWS)]
    base = [row[:] for row in empty]
    base[GROUND_ROW] = [GRASS] * TOWN_COLUMNS
    for column in range(8, 20):
        base[GROUND_ROW][column] = STONE
    block = [row[:] for row in empty]
    block[GROUND_ROW] = [GRASS] * TOWN_COLUMNS
    return [("base", base, True), ("ladder", [row[:] for row in empty], True), ("block", block, False)]


def town_tmx():
    out = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="4" nextobjectid="1">\n'
           % (TOWN_COLUMNS, TOWN_ROWS, TILE, TILE))
    out += tileset(1, "map0001_tiles", TILESET_PICTURE, TOWN_TILES)
    for layer_id, (name, rows, visible) in enumerate(town_layers(), start=1):
        out += layer(layer_id, name, rows, visible)
    return out + '</map>\n'


# ---------------------------------------------------------------- decor

MAP_WIDTH = TOWN_COLUMNS * TILE
MAP_HEIGHT = TOWN_ROWS * TILE
STAR_TAGS = [10027, 10028, 10029]
# Only the lowest 480 / 0.7 = 685 px of the map are on screen, so the stars hang below that.
STAR_PLACES = [(250, 600), (600, 640), (950, 575)]


def _sprite(tag, pos, picture, size, z, scale=1, colour=None):
    images.need(picture, size[0], size[1], colour=colour)
    return {"tag": tag, "pos": list(pos), "z": z, "visible": True, "scale": scale, "rotation": 0,
            "opacity": 255, "sprite": picture}


SKY_COLOURS = {"map0001_sky_day.png": (150, 200, 240), "map0001_sky_night.png": (20, 24, 64)}


def _scenery(sky):
    # The sky picture is drawn at half size and scaled 2 to cover the whole map.
    ground_top = (TOWN_ROWS - GROUND_ROW) * TILE
    return [
        _sprite(1, (MAP_WIDTH // 2, MAP_HEIGHT // 2), sky, (MAP_WIDTH // 2, MAP_HEIGHT // 2), 0, 2,
                SKY_COLOURS[sky]),
        _sprite(2, (MAP_WIDTH // 2, ground_top + 110), "map0001_hills.png", (MAP_WIDTH, 220), 1,
                colour=(70, 130, 80)),
        _sprite(3, (300, ground_top + 110), "map0001_house1.png", (260, 220), 2),
        _sprite(4, (760, ground_top + 130), "map0001_house2.png", (300, 260), 2),
        _sprite(5, (1060, ground_top + 100), "map0001_tree.png", (120, 200), 2),
        _sprite(6, (1500, ground_top + 120), "map0001_house3.png", (280, 240), 2),
    ]


def day_decor():
    return {"root": {"tag": 0, "children": _scenery("map0001_sky_day.png")}}


def night_decor():
    stars = []
    for tag, pos in zip(STAR_TAGS, STAR_PLACES):
        stars.append({"tag": tag, "pos": list(pos), "z": 3, "visible": False, "scale": 2, "rotation": 0,
                      "opacity": 255, "armature": {"file": "b0312", "name": "b0312", "play": 0}})
    return {"root": {"tag": 0, "children": _scenery("map0001_sky_night.png") + stars}}


MAP_FILES = {"map0001.tmx": town_tmx}
DECOR_FILES = {"map0001.json": day_decor, "map0002.json": night_decor}
