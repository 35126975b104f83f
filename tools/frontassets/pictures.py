"""Pictures the code names directly, outside any layout, armature or decor file."""

import json
import os

from . import blendscreens, combat, images, landscape, scenery

# The committed tables, which name the goods icons.
DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "data")
# Goods tables by GoodsType.
GOODS_TABLES = {0: "equip.json", 1: "gem.json", 2: "item.json", 3: "chip.json"}
# Tables whose records name a picture of their own in "iconId": the goods tables and the skills.
ICON_TABLES = list(GOODS_TABLES.values()) + ["skill.json"]
# Drawn inside a goods frame; both are scaled alike wherever they are shown.
ICON_SIZE = 36

# Stage types of the world-map table; the stage panel's previews are "sample<type>_<plane>.png".
STAGE_TYPES = [1, 2, 3, 4]
# Plane 1 is nearest; plane 4, the far backdrop, is shown outside chapter 1 only.
PREVIEW_HEIGHTS = {1: 90, 2: 130, 3: 170, 4: 196}
# Reward frames "u%04d.png" numbered 186 + grade.
REWARD_GRADES = range(0, 6)
CHAPTERS = [1, 2, 3, 4]


# The battle's digit strips (ten equal cells "0".."9", cell width x height) and combo pictures.
DIGIT_STRIPS = {"hitdigital.png": (39, 46), "combodigital01.png": (88, 104), "combodigital02.png": (41, 49)}
COMBO_PICTURES = {"combobackground.png": (220, 90), "comboword.png": (110, 44)}


def register():
    for strip, (cell_width, cell_height) in DIGIT_STRIPS.items():
        images.need(strip, 10 * cell_width, cell_height, "digits")
    for picture, (width, height) in COMBO_PICTURES.items():
        images.need(picture, width, height)
    images.need("tips.png", 420, 64)
    images.need("u0120.png", 64, 64)
    images.need("worldmap_0.jpg", 800, 480)
    for chapter in CHAPTERS:
        images.need("worldmap_%d.jpg" % chapter, 800, 480)
    for stage_type in STAGE_TYPES:
        for plane, height in PREVIEW_HEIGHTS.items():
            height = landscape.PREVIEW_BACKDROPS.get((stage_type, plane), height)
            images.need("sample%d_%d.png" % (stage_type, plane), 800, height)
    for grade in REWARD_GRADES:
        images.need("u%04d.png" % (186 + grade), 40, 40, "frame")
        # The frames of the chips whose kind is not 0 (recipes).
        images.need("u%04d.png" % (283 + grade), 40, 40, "frame")
    # The defeat screen's countdown digits.
    images.need("bu0134.png", 10 * 88, 121, "digits")
    blendscreens.register()
    for icon in table_icons():
        images.need(icon, ICON_SIZE, ICON_SIZE)
    # The hero introduction scene, which no flow of the game opens.
    images.need("player_bg_0.jpg", 800, 480)
    images.need("player_bg_1.png", 600, 360)
    images.need("player_hero_button.png", 160, 160)
    images.need("player_ok_button.png", 140, 60)
    images.need("player_cancel_button.png", 140, 60)
    scenery.register()
    combat.register_pictures(images)


def _table(name):
    with open(os.path.join(DATA_DIR, name), encoding="utf-8") as source:
        return json.load(source)


def table_icons():
    """The "iconId" of every record of the goods and skill tables."""
    return sorted({row["iconId"] for name in ICON_TABLES for row in _table(name) if row.get("iconId")})
