"""The battle HUD's layout "bui00_1.json" and the armatures of its prompts, the room exits and the
treasure boxes.

Widget names are case-sensitive: "image_4" (the effect under the third digit label) and "Image_5"
(the boss bar frame) are different widgets.
"""

from . import images
from .armatures import DIAMOND_CHEST_ACTIONS, HIDDEN, animation, armature, bone, chest, export
from .ui import atlas, button, image, root, text

PAUSE_TAG, HP_TAG, MP_TAG, HENSHIN_TAG = 14, 15, 18, 21
SKILL_TAGS = {"Button_4": 24, "Button_5": 26, "Button_6": 28}
PAGE_TAG = 30
DIGITS = "bui00_digits.png"


def _bar(name, pos, picture, size):
    images.need(picture, size[0], size[1])
    return {"kind": "LoadingBar", "name": name, "tag": 0, "pos": list(pos), "size": list(size),
            "anchor": [0, 0.5], "visible": True, "image": picture, "percent": 100}


def _count(name):
    # At the button's lower right, undoing the button's resting scale.
    label = atlas(name, (90, 10), "5", DIGITS, (12, 16))
    label["scale"] = 2
    return label


def hud():
    # Every button rests at scale 0.5, where the release animation leaves it.
    return root([
        image("Image_0", (130, 450), "bui00_frame.png", (250, 56)),
        text("label_0", (30, 450), "1", 18),
        _bar("progressBar_0", (52, 458), "bui00_hp.png", (180, 12)),
        _bar("progressBar_1", (52, 442), "bui00_mp.png", (180, 10)),
        _bar("progressBar_2", (52, 424), "bui00_partner.png", (120, 8)),
        # The boss bars lie in their frame, so that hiding the frame while there is no boss
        # hides them too.
        image("Image_5", (400, 455), "bui00_bossframe.png", (300, 30), children=[
            _bar("progressBar_3", (10, 18), "bui00_boss.png", (280, 10)),
            _bar("progressBar_4", (10, 8), "bui00_boss2.png", (280, 6)),
        ]),
        button("Button_0", PAUSE_TAG, (770, 450), "bui00_pause.png", (80, 80)),
        # The potions' counts lie on their buttons, which the battle keeps hidden.
        button("Button_1", HP_TAG, (560, 40), "bui00_slot.png", (100, 100), children=[_count("atlasLabel_0")]),
        button("Button_2", MP_TAG, (620, 40), "bui00_slot.png", (100, 100), children=[_count("atlasLabel_1")]),
        image("image_4", (500, 40), "bui00_effectslot.png", (40, 40)),
        atlas("atlasLabel_2", (520, 20), "5", DIGITS, (12, 16)),
        button("Button_3", HENSHIN_TAG, (740, 200), "bui00_henshin.png", (110, 110)),
        button("Button_4", SKILL_TAGS["Button_4"], (760, 120), "bui00_skill.png", (120, 120)),
        button("Button_5", SKILL_TAGS["Button_5"], (700, 70), "bui00_skill.png", (120, 120)),
        button("Button_6", SKILL_TAGS["Button_6"], (640, 120), "bui00_skill.png", (120, 120)),
        button("Button_7", PAGE_TAG, (760, 40), "bui00_page.png", (80, 80)),
        # Under the heroes' frame: the combo display takes the top right corner.
        image("Image_6", (24, 400), "bui00_coin.png", (28, 28)),
        atlas("atlasLabel_3", (70, 400), "0", DIGITS, (12, 16)),
        image("Image_7", (124, 400), "bui00_box.png", (28, 28)),
        atlas("atlasLabel_4", (170, 400), "0", DIGITS, (12, 16)),
    ])


SCREENS = {
    "bui00_1.json": (hud, [("Button_%d" % i, "Button", tag) for i, tag in enumerate(
        [PAUSE_TAG, HP_TAG, MP_TAG, HENSHIN_TAG, SKILL_TAGS["Button_4"], SKILL_TAGS["Button_5"],
         SKILL_TAGS["Button_6"], PAGE_TAG])]
        + [("label_0", "Text", None), ("Image_5", "Image", None), ("image_4", "Image", None),
           ("Image_6", "Image", None), ("Image_7", "Image", None)]
        + [("progressBar_%d" % i, "LoadingBar", None) for i in range(5)]
        + [("atlasLabel_%d" % i, "AtlasLabel", None) for i in range(5)]),
}

MOVE_BUTTON_ACTION_NAME = ["exit_standby", "ladderu_standby", "ladderd_standby"]
EXIT_ACTION_NAME = ["exit", "ladderu", "ladderd"]
# Boxes 1 and 3 are also the prize draws' chests, built with them; these are the other two.
BATTLE_ONLY_BOXES = ["box0_d", "box2_s"]


def move_button():
    arrows = ["movebutton_exit.png", "movebutton_up.png", "movebutton_down.png"]
    plate = (-32, 0, 64, 64)
    bones = [bone(action, plate, [picture]) for action, picture in zip(MOVE_BUTTON_ACTION_NAME, arrows)]
    animations = []
    for action in MOVE_BUTTON_ACTION_NAME:
        boxes = {other: [HIDDEN] for other in MOVE_BUTTON_ACTION_NAME if other != action}
        boxes[action] = [(0,) + plate, (20, -32, 8, 64, 64)]
        animations.append(animation(action, 40, True, 0, boxes=boxes))
    return export(armature("movebutton", bones, animations))


def exits():
    door, ladder, block = (-40, 0, 80, 110), (-24, 0, 48, 48), (-30, 0, 60, 90)
    bones = [bone("door", door, ["exit_door.png"]), bone("ladder", ladder, ["exit_ladder.png"]),
             bone("block", block)]
    animations = [
        animation("exit", 60, True, 0, boxes={"ladder": [HIDDEN]}),
        animation("ladderu", 60, True, 0, boxes={"door": [HIDDEN]}),
        animation("ladderd", 60, True, 0, boxes={"door": [HIDDEN]}),
    ]
    return export(armature("exit", bones, animations))


ARMATURE_FILES = {
    "movebutton.ExportJson": move_button,
    "exit.ExportJson": exits,
    **{"%s.ExportJson" % name: (lambda n=name: chest(n, DIAMOND_CHEST_ACTIONS)) for name in BATTLE_ONLY_BOXES},
}

REQUIRED = {
    "movebutton.ExportJson": [("movebutton", MOVE_BUTTON_ACTION_NAME, [], {})],
    "exit.ExportJson": [("exit", EXIT_ACTION_NAME, ["block"], {})],
    **{"%s.ExportJson" % name: [(name, DIAMOND_CHEST_ACTIONS, ["block"], {})] for name in BATTLE_ONLY_BOXES},
}

MUST_COMPLETE = {name: ["box"] for name in BATTLE_ONLY_BOXES}
