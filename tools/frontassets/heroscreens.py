"""The layout files of the hero window: the main window with the hero's slots, stars, stones and
preview figure, its three tab pages (attributes, skills, cards) and the equipment list.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it.
"""

from .ui import atlas, button, image, list_view, page_view, panel, root, scroll_view, text, text_field

# ---------------------------------------------------------------- main window

# Button_0 .. Button_13 and the tags the window acts on.
MAIN_TAGS = [35, 36, 38, 39, 41, 43, 45, 47, 48, 49, 50, 51, 52, 53]
STAR_COUNT = 4


def main_window():
    stars = [image("image_%d" % (8 + k), (20 + 40 * k, 20), "u17_star.png", (32, 32)) for k in range(STAR_COUNT)]
    slots = []
    for index in range(3):
        slots.append(button("Button_%d" % (8 + index), MAIN_TAGS[8 + index], (90, 330 - 90 * index),
                            "u17_slot.png", (140, 140)))
        slots.append(button("Button_%d" % (11 + index), MAIN_TAGS[11 + index], (330, 330 - 90 * index),
                            "u17_slot.png", (140, 140)))
    children = [
        image("Image_4", (400, 240), "u17_window.png", (760, 440)),
        # The close buttons keep clear of the side menu's unfold button (752, 400), which stays
        # above every window it opens.
        button("Button_0", 35, (765, 455), "u17_close.png", (90, 90)),
        button("Button_1", 36, (210, 420), "u17_hint.png", (90, 90), visible=False),
        button("Button_2", 38, (300, 70), "u17_stone.png", (90, 90), visible=False),
        button("Button_3", 39, (210, 40), "u17_star_up.png", (240, 100), scale=0.38),
        button("Button_4", 41, (470, 420), "u17_tab_attributes.png", (260, 100), scale=0.38),
        button("Button_5", 43, (570, 420), "u17_tab_cards.png", (260, 100), scale=0.38, visible=False),
        button("Button_6", 45, (670, 420), "u17_tab_skills.png", (260, 100), scale=0.38),
        image("Image_1", (470, 400), "u17_tab_on.png", (90, 8), visible=False),
        image("Image_2", (570, 400), "u17_tab_on.png", (90, 8), visible=False),
        image("Image_3", (670, 400), "u17_tab_on.png", (90, 8), visible=False),
        # The figures stand on the switch button, scaled up with it.
        button("Button_7", 47, (210, 240), "u17_figure.png", (200, 260)),
        image("Image_0", (210, 400), "u17_stars.png", (160, 40), children=stars),
        text_field("textField_0", (210, 370), "", 18),
        atlas("atlasLabel_0", (150, 345), "01", "u17_digits.png", (16, 22)),
        atlas("atlasLabel_1", (260, 345), "0", "u17_digits.png", (16, 22)),
        text_field("textField_1", (210, 320), "", 14),
        image("image_27", (210, 95), "u17_bar_back.png", (160, 16)),
        image("image_28", (210, 95), "u17_bar.png", (160, 16)),
        atlas("AtlasLabel_0", (180, 115), "0", "u17_digits.png", (16, 22)),
        atlas("AtlasLabel_1", (240, 115), "0", "u17_digits.png", (16, 22)),
    ] + slots
    return root(children, touch=True)


# ---------------------------------------------------------------- pages

PAGE_POS = (400, 30)
PAGE_SIZE = (370, 360)


def _page(children):
    # Not touchable itself: the main window's buttons beside it keep their taps.
    return {"root": panel("Panel_0", PAGE_POS, PAGE_SIZE, children)}


def cards_page():
    cards = [image("image_%d" % (7 + k), (40 + 70 * k, 40), "u17_card.png", (60, 80)) for k in range(STAR_COUNT)]
    return _page([
        image("Image_1", (185, 200), "u17_cards.png", (300, 120), children=cards),
        atlas("atlasLabel_0", (185, 80), "0", "u17_digits.png", (16, 22)),
    ])


# The attributes page: "label_0" the description, then caption and value pairs.
ATTRIBUTE_CAPTIONS = ["生命", "魔法", "力量", "敏捷", "智力", "幸运", "攻击", "暴击", "暴伤", "破甲", "护甲",
                      "物防", "魔防", "物命", "魔命", "物避", "魔避"]


def attributes_page():
    lines = [text("label_0", (175, 560), "", 14)]
    for index, caption in enumerate(ATTRIBUTE_CAPTIONS):
        y = 520 - 30 * index
        lines.append(text("label_%d" % (2 * index + 1), (100, y), caption, 16))
        lines.append(text("label_%d" % (2 * index + 2), (240, y), "", 16))
    return _page([
        scroll_view("ScrollView_0", (0, 20), (350, 320), (350, 580), lines),
        image("image_9", (355, 330), "u17_arrow_up.png", (16, 16)),
        image("image_10", (355, 30), "u17_arrow_down.png", (16, 16), visible=False),
    ])


SKILLS = 12
PAGES = 4


def select_button(s):
    return 6 * (s // 3) + s % 3


def upgrade_button(s):
    return s + 3 * (s // 3) + 3


def select_tag(s):
    return 53 + 43 * (s // 3) + s % 3


def upgrade_tag(s):
    return 56 + 43 * (s // 3) + s % 3


def _skill_cell(s):
    y = 250 - 90 * (s % 3)
    return panel("Panel_%d" % (s + 1), (0, y), (350, 80), [
        button("subButton_%d" % select_button(s), select_tag(s), (120, 40), "u17_skill_cell.png", (480, 160)),
        image("subimage_%d" % (7 * s), (120, 40), "u17_skill_on.png", (240, 80), visible=False),
        image("subimage_%d" % (7 * s + 1), (40, 40), "u17_skill_frame.png", (60, 60)),
        image("subimage_%d" % (7 * s + 2), (40, 40), "u17_skill_icon.png", (50, 50)),
        image("subimage_%d" % (7 * s + 3), (120, 55), "u17_skill_level.png", (40, 20)),
        image("subimage_%d" % (7 * s + 4), (140, 55), "u17_skill_top.png", (60, 20), visible=False),
        image("subimage_%d" % (7 * s + 5), (110, 25), "u17_gold.png", (20, 20)),
        image("subimage_%d" % (7 * s + 6), (110, 25), "u17_diamond.png", (20, 20), visible=False),
        text("sublabel_%d" % (3 * s), (110, 70), "", 14),
        text("sublabel_%d" % (3 * s + 1), (170, 25), "", 12, visible=False),
        text("sublabel_%d" % (3 * s + 2), (160, 25), "", 12),
        atlas("subatlasLabel_%d" % s, (160, 55), "01", "u17_digits.png", (16, 22)),
        button("subButton_%d" % upgrade_button(s), upgrade_tag(s), (300, 40), "u17_skill_up.png", (120, 120)),
    ])


def skills_page():
    pages = [panel("Panel_page%d" % p, (0, 0), (350, 300), [_skill_cell(3 * p + j) for j in range(3)])
             for p in range(PAGES)]
    dots = [image("image_%d" % (9 + p), (140 + 30 * p, 15), "u17_dot.png", (12, 12), visible=p == 0)
            for p in range(PAGES)]
    disc = []
    for j in range(3):
        disc.append(image("Image_%d" % (j + 1), (185, 190), "u17_skill_disc.png", (360, 200), visible=False,
                          children=[text("label_%d" % (2 * j), (180, 140), "", 14),
                                    text("label_%d" % (2 * j + 1), (180, 60), "", 14)]))
    return _page([page_view("PagetView_0", (10, 40), (350, 300), pages)] + dots + disc + [
        text("label_6", (60, 345), "技能点", 14),
        atlas("atlasLabel_0", (120, 345), "0", "u17_digits.png", (16, 22)),
    ])


# ---------------------------------------------------------------- equipment list

ROW_PIPS = ["subimage_3", "subimage_8", "subimage_9", "subimage_10", "subimage_11", "subimage_12"]
PANEL_PIPS = ["image_3", "image_8", "image_9", "image_10", "image_11", "image_12"]


def _pips(names, x0, y):
    return [image(name, (x0 + 18 * index, y), "u18_pip.png" if index < 5 else "u18_mark.png", (14, 14))
            for index, name in enumerate(names)]


def equipment_list():
    row = panel("Panel_row", (0, 0), (300, 70), [
        button("subButton_0", 42, (150, 35), "u18_row.png", (600, 140)),
        image("subimage_0", (150, 35), "u18_row_on.png", (300, 70)),
        image("subimage_13", (40, 35), "u18_frame.png", (40, 40)),
        text("sublabel_0", (170, 45), "", 16),
    ] + _pips(ROW_PIPS, 120, 20))
    lines = [text("label_%d" % n, (580, 300 - 24 * (n - 4)), "", 14) for n in range(4, 10)]
    children = [
        image("Image_1", (400, 240), "u18_window.png", (700, 420)),
        list_view("listView_0", (70, 60), (300, 340), 4),
        image("Image_0", (580, 240), "u18_panel.png", (300, 380)),
        text("label_0", (600, 400), "", 18),
        text("label_3", (600, 375), "", 14),
        text("label_10", (580, 150), "", 14),
        text("label_11", (580, 120), "", 14),
        text("label_12", (580, 120), "", 14, colour=[255, 60, 60], visible=False),
        text("label_13", (540, 345), "强化", 14),
        button("Button_0", 0, (735, 455), "u18_close.png", (90, 90)),
        button("button_0", 35, (580, 75), "u18_confirm.png", (180, 70), scale=1),
    ] + lines + _pips(PANEL_PIPS, 570, 345)
    layout = root(children, touch=True)
    layout["root"]["children"][1]["items"] = [row]
    return layout


# ---------------------------------------------------------------- name lists

def _named(kind, names):
    return [(name, kind, None) for name in names]


def _skill_names():
    entries = [("PagetView_0", "PageView", None), ("atlasLabel_0", "AtlasLabel", None)]
    for s in range(SKILLS):
        entries += _named("Image", ["subimage_%d" % (7 * s + k) for k in (0, 2, 3, 4, 5, 6)])
        entries += _named("Text", ["sublabel_%d" % (3 * s + k) for k in range(3)])
        entries.append(("subatlasLabel_%d" % s, "AtlasLabel", None))
        entries.append(("subButton_%d" % select_button(s), "Button", select_tag(s)))
        entries.append(("subButton_%d" % upgrade_button(s), "Button", upgrade_tag(s)))
    entries += _named("Image", ["image_%d" % (9 + p) for p in range(PAGES)] + ["Image_1", "Image_2", "Image_3"])
    entries += _named("Text", ["label_%d" % n for n in range(6)])
    return entries


SCREENS = {
    "u17_1.json": (main_window, [("Button_%d" % i, "Button", tag) for i, tag in enumerate(MAIN_TAGS)]
                   + _named("Image", ["image_%d" % (8 + k) for k in range(STAR_COUNT)]
                            + ["image_28", "Image_0", "Image_1", "Image_2", "Image_3"])
                   + _named("AtlasLabel", ["atlasLabel_0", "atlasLabel_1", "AtlasLabel_0", "AtlasLabel_1"])
                   + _named("TextField", ["textField_0", "textField_1"])),
    "u17_2.json": (cards_page, _named("Image", ["Image_1"] + ["image_%d" % (7 + k) for k in range(STAR_COUNT)])
                   + [("atlasLabel_0", "AtlasLabel", None)]),
    "u17_3.json": (attributes_page, [("ScrollView_0", "ScrollView", None)] + _named("Image", ["image_9", "image_10"])
                   + _named("Text", ["label_%d" % n for n in range(35)])),
    "u17_4.json": (skills_page, _skill_names()),
    "u18_1.json": (equipment_list, [("listView_0", "ListView", None), ("Button_0", "Button", 0),
                                    ("button_0", "Button", 35), ("Image_0", "Image", None)]
                   + _named("Button", ["subButton_0"])
                   + _named("Image", ["subimage_0", "subimage_13"] + ROW_PIPS + PANEL_PIPS)
                   + _named("Text", ["sublabel_0", "label_0"] + ["label_%d" % n for n in range(3, 14)])),
}
