"""Landscapes: skies, hills, foreground strips, the town's houses and tree, clouds, the world map,
weather hazes and the tilesets (ground, earth, stone, platforms and ladders)."""

import re
import zlib

from . import canvas, colours

CLEAR = colours.CLEAR
# Chapter skies and hills, as the stage decor colours them; the battle planes follow them.
CHAPTER_COLOURS = {1: ((150, 200, 240), (70, 130, 80)), 2: ((230, 200, 140), (170, 130, 70)),
                   3: ((40, 50, 90), (40, 80, 70)), 4: ((120, 120, 140), (90, 90, 100))}
GRASS = (80, 160, 70, 255)
EARTH = (130, 90, 55, 255)
STONE = (120, 120, 130, 255)
WOOD = (150, 100, 50, 255)
SEA = (50, 100, 170)
LAND = (110, 160, 90)


def _hills(p, colour, top, seed, count=5):
    """Rounded hills rising from the bottom edge to about top, transparent above."""
    w, h = p.width, p.height
    rng = zlib.crc32(seed.encode("utf-8"))
    for index in range(count):
        rng = (rng * 1103515245 + 12345) & 0x7FFFFFFF
        width = w * (0.3 + (rng % 100) / 250)
        x = w * index / (count - 1) - width / 2
        height = (h - top) * (0.6 + ((rng >> 8) % 40) / 100)
        shade = colours.darker(colour, 0.85 + 0.15 * (index % 2))
        p.fill_ellipse(int(x), int(h - height), int(width), int(height * 2), shade)
    p.fill_rect(0, h - max(2, h // 12), w, h, colours.darker(colour, 0.8))


def _sky(p, colour, night=False):
    w, h = p.width, p.height
    top = colours.darker(colour, 0.75) if not night else colours.darker(colour, 0.6)
    p.vertical_gradient(0, 0, w, h, top, colours.lighter(colour, 0.25), steps=10)
    if night:
        rng = 12345
        for _ in range(w * h // 4000):
            rng = (rng * 1103515245 + 12345) & 0x7FFFFFFF
            p.fill_rect(rng % w, (rng >> 12) % (h * 2 // 3), 2, 2, (250, 250, 210, 255))
        p.fill_ellipse(w * 3 // 4, h // 10, h // 8, h // 8, (250, 245, 210, 255))
    else:
        sun = max(12, h // 8)
        p.fill_ellipse(w * 4 // 5, h // 10, sun, sun, (255, 240, 170, 255))
        for x, y in ((0.15, 0.2), (0.45, 0.12), (0.65, 0.3)):
            _cloud(p, int(w * x), int(h * y), max(30, w // 10), max(12, h // 20), (250, 250, 255, 230))


def _cloud(p, x, y, w, h, rgba):
    p.fill_ellipse(x, y + h // 3, w, h, rgba)
    p.fill_ellipse(x + w // 5, y, w // 2, h, rgba)
    p.fill_ellipse(x + w // 2, y + h // 6, w // 3, h * 5 // 6, rgba)


def _house(p, colour, seed):
    w, h = p.width, p.height
    wall = colours.lighter(colour, 0.3)
    roof_top = h // 8
    eaves = h * 2 // 5
    p.fill_rect(w // 10, eaves, w - w // 5, h - eaves, wall)
    p.fill_polygon([(0, eaves), (w / 2, roof_top), (w, eaves)], colours.darker(colour, 0.6))
    p.fill_rect(w * 2 // 5, h - h * 3 // 10, w // 5, h * 3 // 10, (90, 60, 40, 255))
    for x in (w // 5, w * 13 // 20):
        p.fill_rect(x, eaves + h // 10, w // 7, h // 8, (250, 230, 140, 255))
        p.fill_rect(x + w // 14 - 1, eaves + h // 10, 2, h // 8, (90, 60, 40, 255))
    if seed % 2:
        p.fill_rect(w * 3 // 4, roof_top, w // 12, eaves - roof_top, (120, 80, 70, 255))


def _tree(p):
    w, h = p.width, p.height
    p.fill_rect(w * 2 // 5, h // 2, w // 5, h // 2, (110, 70, 40, 255))
    p.fill_ellipse(0, h // 12, w, h * 3 // 5, (50, 130, 60, 255))
    p.fill_ellipse(w // 6, 0, w * 2 // 3, h * 2 // 5, (70, 160, 70, 255))


def _world_map(p, chapter):
    w, h = p.width, p.height
    p.fill_rect(0, 0, w, h, colours.opaque(SEA))
    land = CHAPTER_COLOURS.get(chapter, (None, LAND))[1] if chapter else LAND
    for x, y, lw, lh in ((0.05, 0.15, 0.5, 0.6), (0.4, 0.35, 0.55, 0.55), (0.6, 0.05, 0.3, 0.35)):
        p.fill_ellipse(int(w * x), int(h * y), int(w * lw), int(h * lh), colours.opaque(land))
    p.fill_ellipse(int(w * 0.15), int(h * 0.3), int(w * 0.15), int(h * 0.2), colours.darker(land, 0.75))
    points = [(0.18, 0.62), (0.32, 0.5), (0.5, 0.58), (0.66, 0.48), (0.8, 0.6)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        p.line(w * x0, h * y0, w * x1, h * y1, 4, (240, 220, 160, 255))


def _strip(p, colour):
    """A foreground strip: grass tufts and bushes along the bottom, see-through above."""
    w, h = p.width, p.height
    dark = colours.darker(colour, 0.55)
    for index in range(10):
        x = w * index // 10
        p.fill_ellipse(x - w // 40, h // 3 + (index % 3) * h // 10, w // 8, h, dark)
    p.fill_rect(0, h * 4 // 5, w, h, colours.darker(colour, 0.4))


def _chapter(base):
    match = re.match(r"^(?:b|map)(\d\d)", base)
    return int(match.group(1)) if match else 1


# Chapter 1's farthest stage-panel plane (stage type, plane) is its backdrop, with the height of the
# panel's window: its sky keeps the world map from showing through the panel.
PREVIEW_BACKDROPS = {(1, 3): 200}


def draw(spec):
    base = spec.name.rsplit(".", 1)[0]
    p = canvas.Canvas(spec.width, spec.height, CLEAR)
    if "sky" in base:
        _sky(p, spec.colour, night="night" in base or _chapter(base) == 3)
    elif base.endswith("hills"):
        _hills(p, spec.colour, spec.height // 5, base)
    elif re.match(r"^b\d\d0[1-4]$", base):
        chapter, plane = _chapter(base), int(base[-1])
        sky, hill = CHAPTER_COLOURS.get(chapter, CHAPTER_COLOURS[1])
        if plane == 1:
            _sky(p, sky, night=chapter == 3)
        else:
            _hills(p, colours.darker(hill, 0.7 + 0.1 * plane), spec.height // 4, base)
    elif re.match(r"^b\d\d2[12]$", base):
        _strip(p, CHAPTER_COLOURS.get(_chapter(base), CHAPTER_COLOURS[1])[1])
    elif re.match(r"^sample\d_\d$", base):
        stage_type, plane = int(base[6]), int(base[8])
        sky, hill = CHAPTER_COLOURS.get(stage_type, CHAPTER_COLOURS[1])
        if plane == 4 or (stage_type, plane) in PREVIEW_BACKDROPS:
            p.vertical_gradient(0, 0, spec.width, spec.height, colours.darker(sky, 0.8), colours.opaque(sky))
        _hills(p, colours.darker(hill, 1.1 - 0.15 * plane), spec.height // 4, base)
    elif "house" in base:
        _house(p, spec.colour, zlib.crc32(base.encode("utf-8")))
    elif base.endswith("_tree"):
        _tree(p)
    elif base.startswith("mapcloud"):
        w, h = spec.width, spec.height
        for index in range(6):
            _cloud(p, (index % 2) * w // 3 - w // 8, index * h // 6, w, h // 4, (245, 245, 250, 255))
    elif base.startswith("worldmap"):
        _world_map(p, int(base[-1]))
    elif base.startswith("player_bg"):
        _sky(p, (150, 200, 240))
        _hills(p, LAND, spec.height // 2, base)
    else:
        return None
    return p


def haze(spec):
    """Fog, dust or a sand storm: soft translucent clouds in the weather's colour."""
    p = canvas.Canvas(spec.width, spec.height, CLEAR)
    w, h = spec.width, spec.height
    for index, alpha in enumerate((60, 80, 100)):
        inset_w, inset_h = w * index // 8, h * index // 6
        p.fill_ellipse(inset_w, inset_h, w - 2 * inset_w, h - 2 * inset_h, colours.with_alpha(spec.colour, alpha))
    return p


def tiles(spec):
    """A tileset strip: each tile drawn as what its label says it is; the block layer's marker
    tiles (labels "b_...") as translucent marks of their role, since that layer is hidden."""
    size = spec.height
    p = canvas.Canvas(spec.width, spec.height, CLEAR)
    labels = spec.detail or []
    for index, label in enumerate(labels):
        tile = canvas.Canvas(size, size, CLEAR)
        _tile(tile, label)
        for row in range(size):
            start = (row * spec.width + index * size) * 4
            p.pixels[start:start + size * 4] = tile.pixels[row * size * 4:(row + 1) * size * 4]
    return p


def _tile(t, label):
    s = t.width
    if label in ("grass", "floor"):
        t.fill_rect(0, 0, s, s, EARTH)
        t.fill_rect(0, 0, s, s // 4, GRASS)
        for x in range(0, s, 8):
            t.fill_rect(x + 2, s // 4, 3, 3, colours.darker(GRASS, 0.7))
    elif label == "earth":
        t.fill_rect(0, 0, s, s, EARTH)
        for x, y in ((5, 6), (20, 14), (10, 24), (26, 4)):
            t.fill_rect(x * s // 32, y * s // 32, 3, 2, colours.darker(EARTH, 0.7))
    elif label == "stone":
        t.fill_rect(0, 0, s, s, STONE)
        t.fill_rect(0, s // 2 - 1, s, 2, colours.darker(STONE, 0.6))
        t.fill_rect(s // 2 - 1, 0, 2, s // 2, colours.darker(STONE, 0.6))
        t.fill_rect(0, s // 2, 2, s // 2, colours.darker(STONE, 0.6))
    elif label == "platform":
        t.fill_rect(0, 0, s, s // 4, WOOD)
        t.fill_rect(0, s // 4, s, 2, colours.darker(WOOD, 0.6))
        t.fill_rect(s // 8, s // 4, 3, s // 4, colours.darker(WOOD, 0.6))
        t.fill_rect(s - s // 8 - 3, s // 4, 3, s // 4, colours.darker(WOOD, 0.6))
    elif label == "ladder":
        t.fill_rect(s // 6, 0, 3, s, WOOD)
        t.fill_rect(s - s // 6 - 3, 0, 3, s, WOOD)
        for y in (s // 6, s * 2 // 3):
            t.fill_rect(s // 6, y, s * 2 // 3, 3, WOOD)
    else:
        role = label[2:] if label.startswith("b_") else label
        colour = {"ground": (200, 80, 40), "land": (200, 160, 40), "box": (220, 180, 60), "exit": (80, 200, 80),
                  "platform": (60, 140, 220), "air": (200, 200, 200)}.get(re.sub(r"\d$", "", role), (160, 60, 200))
        t.fill_rect(0, 0, s, s, colours.with_alpha(colour, 90))
        t.outline(2, colours.with_alpha(colour, 200))
        if role.startswith(("up", "down")):
            t.fill_rect(s // 2 - 2, s // 4, 4, s // 2, colours.with_alpha(colour, 230))
