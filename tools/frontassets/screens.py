"""The layout files of the town, its menus and the world map.

Each screen has a name list: the widgets the game code looks up, as (name, kind, tag), tag None
where the code never reads it. The generator checks every layout against its list before it
writes it, so the code's lookups and the content cannot drift apart. Positions and sizes are
ours, chosen for the 800 x 480 design space.
"""

from .ui import atlas, button, image, panel, root, text, text_field

# ---------------------------------------------------------------- town: menu bar, side menu, currency bar

MENU_BAR_TAGS = [1, 2, 3, 6, 4, 11, 5]
MENU_BAR_PICTURES = ["u00_locked.png", "u00_locked.png", "u00_locked.png", "u00_worldmap.png",
                     "u00_locked.png", "u00_draw.png", "u00_locked.png"]


# Buttons that make an entrance start hidden: the entrance shows them (or, on the menu bar, only the
# two it keeps), so none stands at its place before it has risen into it.

def menu_bar():
    buttons = [button("Button_%d" % i, MENU_BAR_TAGS[i], (200 + 88 * i, 50), MENU_BAR_PICTURES[i],
                      (150, 150), visible=False) for i in range(7)]
    return root(buttons)


def currency_bar():
    return root([
        image("Image_0", (175, 452), "u01_diamond_bar.png", (150, 36)),
        image("Image_1", (375, 452), "u01_gold_bar.png", (150, 36)),
        image("Image_2", (112, 452), "u01_diamond_icon.png", (28, 28)),
        image("Image_3", (312, 452), "u01_gold_icon.png", (28, 28)),
        atlas("atlasLabel_0", (182, 452), "0", "u01_digits.png", (14, 20)),
        atlas("atlasLabel_1", (382, 452), "0", "u01_digits.png", (14, 20)),
        button("Button_0", 0, (262, 452), "u01_diamond_add.png", (64, 64), visible=False),
        button("Button_1", 3, (462, 452), "u01_gold_add.png", (64, 64), visible=False),
    ])


SIDE_MENU_WINDOWS = [("Button_2", 4, "u02_hero.png"), ("Button_3", 6, "u02_bag.png"),
                     ("Button_4", 8, "u02_craft.png"), ("Button_5", 10, "u02_mission.png")]


def side_menu():
    # The unfold button sits so close to the right edge that a 200 px shift takes it off screen:
    # the fold logic tells "on screen" from "parked" by that.
    children = [
        image("Image_0", (752, 222), "u02_panel.png", (160, 560), scale=0.5, visible=False),
        button("Button_0", 0, (752, 400), "u02_unfold.png", (120, 120), visible=False),
        button("Button_1", 3, (752, 400), "u02_fold.png", (120, 120), visible=False),
    ]
    for index, (name, tag, picture) in enumerate(SIDE_MENU_WINDOWS):
        children.append(button(name, tag, (752, 320 - 65 * index), picture, (120, 120), visible=False))
    return root(children)


def side_menu_overlay():
    # Over the open windows while the menu is unfolded: they stay visible through it.
    return root([button("Button_0", 0, (400, 240), "u12_mask.png", (800, 480), scale=1, style="shade")])


def side_menu_cover():
    # A dim behind the unfolded menu: the town and its bars stay visible through it.
    return root([image("Image_0", (400, 240), "u13_cover.png", (800, 480), style="shade")])


# ---------------------------------------------------------------- exchange windows

def _offer_window(title, offers, picture_prefix):
    children = [
        image("Image_0", (400, 240), picture_prefix + "_window.png", (520, 330)),
        text("Label_0", (400, 375), title, 26),
        button("Button_0", 4, (640, 385), picture_prefix + "_close.png", (80, 80)),
    ]
    places = [(295, 290), (505, 290), (295, 170), (505, 170)]
    for index, (tag, caption) in enumerate(offers):
        caption_label = text("Label_%d" % (index + 1), (180, 55), caption, 36)
        children.append(button("Button_%d" % (index + 1), tag, places[index],
                               picture_prefix + "_offer.png", (360, 110), children=[caption_label],
                               style="plate"))
    # Modal: taps beside the offers must not reach the town's menus beneath the shade.
    return root(children, touch=True)


def money_window():
    return _offer_window("钻石兑换金币", [(17, "18钻石 = 5000金币"), (20, "38钻石 = 10000金币"),
                                          (23, "88钻石 = 25000金币"), (28, "198钻石 = 60000金币")], "u07")


def gems_window():
    return _offer_window("购买钻石", [(17, "10钻石"), (20, "60钻石"), (23, "150钻石"), (28, "300钻石")],
                         "u08")


# ---------------------------------------------------------------- world map

def world_map_back():
    return root([button("Button_0", 1, (45, 435), "u03_back.png", (120, 120))])


def world_map_top():
    return root([
        image("Image_3", (620, 450), "u05_nameplate.png", (140, 40)),
        text_field("textField_0", (620, 450), "", 20),
        button("Button_0", 3, (765, 440), "u05_draw.png", (120, 120)),
        # Tags 0 and 6 are kept hidden by the panel; hidden here too, so they never flash in.
        button("Button_1", 0, (765, 370), "u05_godequip.png", (120, 120), visible=False),
        button("Button_2", 6, (765, 300), "u05_shop.png", (120, 120), visible=False),
        button("Button_3", 9, (530, 450), "u05_left.png", (80, 80)),
        button("Button_4", 10, (710, 450), "u05_right.png", (80, 80)),
        button("Button_5", 11, (560, 405), "u05_tab_normal.png", (120, 60)),
        button("Button_6", 13, (620, 405), "u05_tab_hard.png", (120, 60)),
        button("Button_7", 15, (680, 405), "u05_tab_hell.png", (120, 60)),
        image("Image_0", (560, 405), "u05_tab_normal_on.png", (60, 30), visible=False),
        image("Image_1", (620, 405), "u05_tab_hard_on.png", (60, 30), visible=False),
        image("Image_2", (680, 405), "u05_tab_hell_on.png", (60, 30), visible=False),
    ])


DIFFICULTY_WORDS = ["normal", "hard", "hell"]


def stage_panel():
    # The frame is see-through inside: the scrolling preview pictures lie beneath the panel's own content.
    children = [
        image("Image_0", (400, 100), "u04_frame.png", (800, 200), style="frame"),
        # The name plate stays below the currency bar when the pre-battle screen raises the panel
        # by 284, and above the heroes' heads when it is down.
        image("Image_1", (215, 132), "u04_nameplate.png", (220, 32)),
        image("Image_2", (640, 165), "u04_rewardplate.png", (240, 80), style="frame"),
        text("Label_0", (215, 132), "", 20),
    ]
    for slot in range(3):
        children.append(image("image_%d" % (4 + slot), (570 + 70 * slot, 160), "u04_slot.png", (60, 60)))
    for index, word in enumerate(DIFFICULTY_WORDS):
        children.append(image("image_%d" % index, (60, 130), "u04_mark_%s.png" % word, (80, 30),
                              visible=index == 0))
    children += [
        button("Button_0", 0, (60, 95), "u04_difficulty.png", (160, 60)),
        button("Button_1", 12, (735, 45), "u04_next.png", (180, 90)),
        button("Button_2", 13, (735, 45), "u04_swap.png", (180, 90), visible=False),
    ]
    return root(children)


DIFFICULTY_MENU_TAGS = [(2, 6), (10, 14), (18, 22)]


def difficulty_menu():
    children = [
        image("Image_0", (60, 175), "u06_menu.png", (100, 130)),
        button("Button_0", 0, (60, 95), "u06_close.png", (160, 60)),
    ]
    for index, word in enumerate(DIFFICULTY_WORDS):
        plain, lit = DIFFICULTY_MENU_TAGS[index]
        y = 135 + 40 * index
        children.append(button("Button_%d" % (2 * index + 1), plain, (60, y), "u06_%s.png" % word, (160, 70)))
        children.append(button("Button_%d" % (2 * index + 2), lit, (60, y), "u06_%s_on.png" % word, (160, 70),
                               visible=False))
    return root(children)


BATTLE_ITEM_IDS = list(range(1004, 1010))


def battle_ready():
    slots = []
    for slot, item_id in enumerate(BATTLE_ITEM_IDS):
        x = 115 + 114 * slot
        slots.append(button("button_%d" % (2 + slot), 14 + 6 * slot, (x, 140), "u26_item%d.png" % item_id,
                            (40, 40), scale=2))
        slots.append(image("subImage_%d" % (8 + 3 * slot), (x + 32, 172), "u26_selected.png", (24, 24),
                           visible=False))
        slots.append(atlas("subAtlasLabel_%d" % slot, (x + 26, 88), "0", "u26_digits.png", (12, 16)))
    return root([
        image("Image_0", (400, 142), "u26_window.png", (800, 284)),
        button("button_0", 2, (90, 255), "u26_tab_items.png", (140, 44), scale=1),
        button("button_1", 4, (240, 255), "u26_tab_other.png", (140, 44), scale=1),
        image("image_1", (90, 255), "u26_tab_items_on.png", (140, 44)),
        image("image_2", (240, 255), "u26_tab_other_on.png", (140, 44), visible=False),
        text("label_6", (560, 255), "", 22),
        panel("panel_0", (0, 0), (800, 220), slots),
        button("Button_1", 52, (720, 40), "u26_start.png", (200, 90)),
        button("Button_2", 53, (80, 40), "u26_cancel.png", (200, 90)),
    ])


def boss_panel():
    """The battle's boss panel: its two texts are set by the game, the same for every boss."""
    return root([
        image("Image_0", (400, 400), "bui03_panel.png", (360, 90)),
        text("Label_0", (400, 418), "", 22),
        text("Label_1", (400, 384), "", 26),
    ])


# ---------------------------------------------------------------- name lists

def _buttons(names_tags):
    return [(name, "Button", tag) for name, tag in names_tags]


SCREENS = {
    "bui03_1.json": (boss_panel, [("Label_0", "Text", None), ("Label_1", "Text", None)]),
    "u00_1.json": (menu_bar, _buttons(("Button_%d" % i, MENU_BAR_TAGS[i]) for i in range(7))),
    "u01_1.json": (currency_bar, _buttons([("Button_0", 0), ("Button_1", 3)])
                   + [("atlasLabel_0", "AtlasLabel", None), ("atlasLabel_1", "AtlasLabel", None)]),
    "u02_1.json": (side_menu, _buttons([("Button_0", 0), ("Button_1", 3)]
                                       + [(name, tag) for name, tag, _ in SIDE_MENU_WINDOWS])
                   + [("Image_0", "Image", None)]),
    "u12_1.json": (side_menu_overlay, _buttons([("Button_0", 0)])),
    "u13_1.json": (side_menu_cover, [("Image_0", "Image", None)]),
    "u07_1.json": (money_window, _buttons([("Button_0", 4), ("Button_1", 17), ("Button_2", 20),
                                           ("Button_3", 23), ("Button_4", 28)])),
    "u08_1.json": (gems_window, _buttons([("Button_0", 4), ("Button_1", 17), ("Button_2", 20),
                                          ("Button_3", 23), ("Button_4", 28)])),
    "u03_1.json": (world_map_back, _buttons([("Button_0", None)])),
    "u05_1.json": (world_map_top, _buttons([("Button_0", 3), ("Button_1", 0), ("Button_2", 6),
                                            ("Button_3", 9), ("Button_4", 10), ("Button_5", 11),
                                            ("Button_6", 13), ("Button_7", 15)])
                   + [("Image_%d" % i, "Image", None) for i in range(3)]
                   + [("textField_0", "TextField", None)]),
    "u04_1.json": (stage_panel, _buttons([("Button_0", 0), ("Button_1", 12), ("Button_2", 13)])
                   + [("Image_%d" % i, "Image", None) for i in range(3)]
                   + [("Label_0", "Text", None)]
                   + [("image_%d" % i, "Image", None) for i in (4, 5, 6, 0, 1, 2)]),
    "u06_1.json": (difficulty_menu, _buttons([("Button_0", 0)]
                                             + [("Button_%d" % (2 * d + 1 + k), DIFFICULTY_MENU_TAGS[d][k])
                                                for d in range(3) for k in range(2)])
                   + [("Image_0", "Image", None)]),
    "u26_1.json": (battle_ready, _buttons([("Button_1", 52), ("Button_2", 53), ("button_0", 2), ("button_1", 4)]
                                          + [("button_%d" % (2 + s), 14 + 6 * s) for s in range(6)])
                   + [("subImage_%d" % (8 + 3 * s), "Image", None) for s in range(6)]
                   + [("subAtlasLabel_%d" % s, "AtlasLabel", None) for s in range(6)]
                   + [("panel_0", "Panel", None), ("image_1", "Image", None), ("image_2", "Image", None),
                      ("label_6", "Text", None)]),
}

# Buttons whose place the code compares with the window or moves by tag must hang on the root itself.
ROOT_CHILDREN = {
    "u00_1.json": ["Button_%d" % i for i in range(7)],
    "u01_1.json": ["Button_0", "Button_1"],
    "u02_1.json": ["Button_0", "Button_1"],
    "u03_1.json": ["Button_0"],
    "u04_1.json": ["Button_1", "Button_2"],
    "u05_1.json": ["Button_0", "Button_1", "Button_2"],
}

# The bag window's layouts live in their own module; they are written and checked with the rest.
from . import bagscreens, blendscreens, drawscreens, heroscreens  # noqa: E402

SCREENS.update(bagscreens.SCREENS)
SCREENS.update(blendscreens.SCREENS)
SCREENS.update(drawscreens.SCREENS)
SCREENS.update(heroscreens.SCREENS)

# So do the battle's overlays.
from . import battlescreens  # noqa: E402

SCREENS.update(battlescreens.SCREENS)

# The battle HUD's layout lives with the battle's other content.
from . import battlehud  # noqa: E402

SCREENS.update(battlehud.SCREENS)
