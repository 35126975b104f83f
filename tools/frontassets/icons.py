"""Goods and skill icons: a simple shape for what the goods are (sword, staff, hat, charm, gem,
potion, material, recipe, skill) on a ground and rim in the colour of their grade, so that a bag
page reads at a glance and a better piece stands out."""

import json
import os

from . import colours

DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "data")

# Grade 0 (common) to 5: grey, green, blue, purple, orange, red.
GRADE_COLOURS = [(150, 150, 150), (80, 190, 80), (70, 130, 235), (170, 80, 225), (245, 155, 35), (225, 55, 55)]
# Equipment "type" -> shape.
EQUIP_SHAPES = {0: "sword", 1: "staff", 10: "hat", 11: "charm"}
# Gems by the stone their name gives; a name without one of these takes its grade's colour.
GEM_COLOURS = {"ruby": (220, 40, 60), "emerald": (40, 190, 90), "sapphire": (50, 90, 230),
               "topaz": (240, 190, 40), "amber": (235, 150, 40), "bloodstone": (140, 30, 40),
               "jade": (110, 200, 140), "moonstone": (200, 210, 240), "quartz": (225, 225, 235),
               "opal": (230, 160, 200), "onyx": (60, 60, 70), "pearl": (245, 240, 225)}
# Item "effect" -> (shape, colour).
ITEM_LOOKS = {1: ("potion", (220, 40, 50)), 2: ("potion", (50, 90, 230)), 0: ("star", (250, 220, 60)),
              3: ("potion", (240, 130, 30)), 4: ("potion", (150, 150, 170)), 5: ("potion", (60, 200, 200)),
              6: ("charm", (80, 200, 80)), 7: ("charm", (120, 110, 230)), 8: ("charm", (230, 80, 110)),
              9: ("feather", (250, 120, 40))}

INK = (30, 24, 20, 255)
STEEL = (215, 220, 230, 255)
WOOD = (140, 90, 45, 255)


def _table(name):
    with open(os.path.join(DATA_DIR, name), encoding="utf-8") as source:
        return json.load(source)


def _looks():
    """iconId -> (shape, colour, grade) for every goods and skill record."""
    looks = {}
    for row in _table("equip.json"):
        looks[row["iconId"]] = (EQUIP_SHAPES.get(row["type"], "charm"), None, row["grade"])
    for row in _table("gem.json"):
        words = row["name"].lower().split()
        stone = next((GEM_COLOURS[word] for word in words if word in GEM_COLOURS), None)
        looks[row["iconId"]] = ("gem", stone, row["grade"])
    for row in _table("item.json"):
        shape, colour = ITEM_LOOKS.get(row["effect"], ("potion", None))
        looks[row["iconId"]] = (shape, colour, row["grade"])
    for row in _table("chip.json"):
        looks[row["iconId"]] = ("material" if row["tpye"] == 0 else "recipe", None, row["grade"])
    for row in _table("skill.json"):
        looks[row["iconId"]] = ("sword_skill" if row["id"] < 120000 else "staff_skill", None, 2 + row["type"])
    return looks


_LOOKS = None


def look_of(name):
    global _LOOKS
    if _LOOKS is None:
        _LOOKS = _looks()
    return _LOOKS.get(name)


def grade_colour(grade):
    return GRADE_COLOURS[max(0, min(grade, len(GRADE_COLOURS) - 1))]


def draw(picture, shape, colour, grade):
    rim = grade_colour(grade)
    w, h = picture.width, picture.height
    picture.fill_rect(0, 0, w, h, colours.darker(rim, 0.35))
    picture.outline(2, colours.opaque(rim))
    tint = colours.opaque(colour or colours.lighter(rim, 0.3))
    SHAPES[shape](picture, w, h, tint)


def _sword(p, w, h, tint):
    p.line(w * 0.28, h * 0.72, w * 0.80, h * 0.20, max(3, w // 9), STEEL)
    p.line(w * 0.18, h * 0.62, w * 0.38, h * 0.82, max(2, w // 12), tint)
    p.line(w * 0.16, h * 0.84, w * 0.28, h * 0.72, max(3, w // 10), WOOD)


def _staff(p, w, h, tint):
    p.line(w * 0.22, h * 0.84, w * 0.70, h * 0.30, max(2, w // 12), WOOD)
    p.fill_ellipse(int(w * 0.56), int(h * 0.12), w // 3, h // 3, tint)
    p.fill_ellipse(int(w * 0.64), int(h * 0.18), w // 8, h // 8, colours.WHITE)


def _hat(p, w, h, tint):
    p.fill_ellipse(int(w * 0.24), int(h * 0.22), int(w * 0.52), int(h * 0.56), tint)
    p.fill_rect(int(w * 0.12), int(h * 0.56), int(w * 0.76), max(3, h // 8), colours.darker(tint, 0.6))


def _charm(p, w, h, tint):
    p.line(w * 0.30, h * 0.18, w * 0.50, h * 0.40, 2, colours.GOLD)
    p.line(w * 0.70, h * 0.18, w * 0.50, h * 0.40, 2, colours.GOLD)
    p.fill_ellipse(int(w * 0.30), int(h * 0.38), int(w * 0.40), int(h * 0.40), colours.GOLD)
    p.fill_ellipse(int(w * 0.38), int(h * 0.46), int(w * 0.24), int(h * 0.24), tint)


def _gem(p, w, h, tint):
    p.fill_polygon([(w * 0.5, h * 0.16), (w * 0.82, h * 0.42), (w * 0.5, h * 0.86), (w * 0.18, h * 0.42)], tint)
    p.fill_polygon([(w * 0.5, h * 0.16), (w * 0.64, h * 0.42), (w * 0.36, h * 0.42)], colours.lighter(tint, 0.5))


def _potion(p, w, h, tint):
    p.fill_rect(int(w * 0.42), int(h * 0.14), int(w * 0.16), int(h * 0.22), colours.lighter(tint, 0.6))
    p.fill_rect(int(w * 0.38), int(h * 0.10), int(w * 0.24), max(2, h // 12), WOOD)
    p.fill_ellipse(int(w * 0.24), int(h * 0.32), int(w * 0.52), int(h * 0.54), tint)
    p.fill_ellipse(int(w * 0.32), int(h * 0.40), w // 7, h // 7, colours.WHITE)


def _star(p, w, h, tint):
    colours.star(p, w / 2, h / 2, min(w, h) * 0.36, tint)


def _feather(p, w, h, tint):
    p.fill_polygon([(w * 0.78, h * 0.16), (w * 0.50, h * 0.36), (w * 0.26, h * 0.76), (w * 0.58, h * 0.56)], tint)
    p.line(w * 0.78, h * 0.16, w * 0.20, h * 0.84, 2, colours.lighter(tint, 0.5))


def _material(p, w, h, tint):
    p.fill_ellipse(int(w * 0.18), int(h * 0.40), int(w * 0.40), int(h * 0.38), colours.darker(tint, 0.8))
    p.fill_ellipse(int(w * 0.40), int(h * 0.28), int(w * 0.42), int(h * 0.46), tint)


def _recipe(p, w, h, tint):
    p.fill_rect(int(w * 0.22), int(h * 0.20), int(w * 0.56), int(h * 0.60), (235, 220, 180, 255))
    p.fill_rect(int(w * 0.18), int(h * 0.16), int(w * 0.64), max(3, h // 9), WOOD)
    p.fill_rect(int(w * 0.18), int(h * 0.76), int(w * 0.64), max(3, h // 9), WOOD)
    for line in range(3):
        p.fill_rect(int(w * 0.30), int(h * (0.34 + 0.12 * line)), int(w * 0.40), 2, INK)


def _sword_skill(p, w, h, tint):
    p.fill_polygon([(w * 0.16, h * 0.80), (w * 0.84, h * 0.16), (w * 0.50, h * 0.62)], tint)
    p.line(w * 0.24, h * 0.76, w * 0.80, h * 0.22, 2, colours.WHITE)


def _staff_skill(p, w, h, tint):
    p.fill_ellipse(int(w * 0.22), int(h * 0.22), int(w * 0.56), int(h * 0.56), tint)
    p.fill_polygon([(w * 0.56, h * 0.14), (w * 0.38, h * 0.52), (w * 0.52, h * 0.52), (w * 0.42, h * 0.88),
                    (w * 0.66, h * 0.44), (w * 0.52, h * 0.44)], colours.WHITE)


SHAPES = {"sword": _sword, "staff": _staff, "hat": _hat, "charm": _charm, "gem": _gem, "potion": _potion,
          "star": _star, "feather": _feather, "material": _material, "recipe": _recipe,
          "sword_skill": _sword_skill, "staff_skill": _staff_skill}
