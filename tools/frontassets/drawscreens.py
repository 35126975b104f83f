"""The layout files of the prize draws (the draw window, the ten-draw window, the single-result
pop-up) and of the mission window.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it. Widget
names are case-sensitive: "Image_3" (a slot) and "image_3" (a frame) are different widgets.
"""

from .ui import atlas, button, image, panel, root, text

# ---------------------------------------------------------------- draw window

DRAW_WINDOW_TAGS = [("Button_0", 1), ("Button_1", 2), ("Button_2", 6),
                    ("button_0", 20), ("button_1", 21), ("button_2", 32)]
DRAW_PRICES = ["200", "25", "60000"]
DRAW_WORDS = ["gems10", "gems1", "money10"]


def draw_window():
    offers = []
    for index, (word, price) in enumerate(zip(DRAW_WORDS, DRAW_PRICES)):
        x = 130 + 220 * index
        offers.append(button("button_%d" % index, DRAW_WINDOW_TAGS[3 + index][1], (x, 150),
                             "u23_draw_%s.png" % word, (360, 240)))
        offers.append(atlas("atlasLabel_%d" % index, (x, 60), price, "u23_digits.png", (16, 22)))
    children = [
        image("Image_0", (400, 230), "u23_window.png", (720, 420)),
        # The draws: tab 0's page.
        panel("Panel_1", (30, 40), (700, 280), offers),
    ]
    for index in range(6):
        tab = index % 2
        # Marks 0, 2, 4 light tab 0; marks 1, 3, 5 light tab 1.
        children.append(image("image_%d" % index, (150 + 160 * tab, 395 - 8 * (index // 2)),
                              "u23_tab_mark_%d.png" % index, (120, 8), visible=tab == 0))
    children += [
        button("Button_1", 2, (150, 400), "u23_tab_draws.png", (240, 70)),
        button("Button_2", 6, (310, 400), "u23_tab_odds.png", (240, 70)),
        button("Button_0", 1, (700, 410), "u23_close.png", (90, 90)),
    ]
    return root(children, touch=True)


# ---------------------------------------------------------------- ten-draw window

TEN_TAGS = [("Button_0", 0), ("Button_1", 60), ("Button_2", 61), ("Button_3", 62)]
SLOTS = 10


def ten_window():
    children = [image("Image_0", (400, 240), "u24_window.png", (720, 420))]
    for slot in range(SLOTS):
        x = 160 + 120 * (slot % 5)
        y = 330 if slot < 5 else 190
        children.append(image("Image_%d" % (slot + 3), (x, y), "u24_slot.png", (80, 100), visible=False, children=[
            image("image_%d" % (3 * slot + 1), (40, 60), "u0186.png", (40, 40), style="frame"),
            image("image_%d" % (3 * slot + 2), (40, 60), "u24_icon.png", (36, 36)),
            text("label_%d" % slot, (40, 15), "", 12),
        ]))
    children += [
        image("Image_13", (400, 425), "u24_all_out.png", (240, 30), visible=False),
        button("Button_0", 0, (400, 70), "u24_skip.png", (200, 80)),
        button("Button_1", 60, (300, 70), "u24_again_diamond.png", (200, 80), visible=False),
        button("Button_2", 61, (300, 70), "u24_again_gold.png", (200, 80), visible=False),
        button("Button_3", 62, (520, 70), "u24_close.png", (200, 80), visible=False),
        image("image_31", (380, 70), "u24_diamond.png", (24, 24), visible=False),
        image("image_32", (380, 70), "u24_gold.png", (24, 24), visible=False),
        atlas("atlasLabel_0", (420, 70), "200", "u24_digits.png", (14, 20), visible=False),
        atlas("atlasLabel_1", (430, 70), "60000", "u24_digits.png", (14, 20), visible=False),
    ]
    # Modal: the draw window beneath takes no tap while the ten are out.
    return root(children, touch=True)


# ---------------------------------------------------------------- single-result pop-up

def one_window():
    children = [
        image("Image_0", (400, 240), "u25_window.png", (360, 300)),
        image("image_1", (400, 270), "u0186.png", (40, 40), scale=2, style="frame"),
        image("image_2", (400, 270), "u25_icon.png", (36, 36), scale=2),
        text("label_0", (400, 190), "", 20),
        button("Button_0", 0, (540, 360), "u25_close.png", (90, 90)),
        button("Button_1", 9, (400, 120), "u25_ok.png", (200, 80)),
    ]
    return root(children, touch=True)


# ---------------------------------------------------------------- mission window

MISSION_TAGS = [("button_0", 0), ("Button_0", 6), ("subbutton_0", 25), ("subbutton_1", 27)]
MISSION_IMAGES = ["subimage_%d" % n for n in range(9)]
MISSION_LABELS = ["sublabel_0", "sublabel_3", "sublabel_4", "sublabel_5", "sublabel_6"]


def mission_window():
    content = [
        text("sublabel_0", (260, 240), "", 18),
        image("subimage_8", (440, 240), "u22_finished.png", (80, 40), visible=False),
        text("sublabel_6", (440, 200), "", 16),
        image("subimage_5", (120, 140), "u22_gold.png", (28, 28)),
        image("subimage_4", (120, 140), "u22_diamond.png", (28, 28), visible=False),
        text("sublabel_3", (180, 140), "", 16),
        image("subimage_6", (260, 140), "u22_exp.png", (28, 28)),
        text("sublabel_5", (320, 140), "", 16),
        image("subimage_7", (260, 140), "u22_item.png", (28, 28), visible=False),
        image("subimage_0", (320, 140), "u0186.png", (40, 40), visible=False, style="frame"),
        image("subimage_1", (320, 140), "u22_reward_icon.png", (36, 36), visible=False),
        text("sublabel_4", (400, 140), "", 16, visible=False),
        image("subimage_2", (260, 290), "u22_caption.png", (200, 30)),
        image("subimage_3", (260, 180), "u22_reward_caption.png", (200, 24)),
    ]
    children = [
        image("Image_0", (400, 240), "u22_window.png", (600, 380)),
        panel("subImage_0", (130, 90), (540, 300), content),
        button("subbutton_0", 25, (400, 70), "u22_claim.png", (160, 60), scale=1, visible=False),
        button("subbutton_1", 27, (400, 70), "u22_go.png", (160, 60), scale=1),
        button("button_0", 0, (670, 400), "u22_close.png", (50, 50), scale=1),
        button("Button_0", 6, (400, 400), "u22_title.png", (200, 40), scale=1),
    ]
    return root(children, touch=True)


# ---------------------------------------------------------------- name lists

def _named(kind, names):
    return [(name, kind, None) for name in names]


def _buttons(pairs):
    return [(name, "Button", tag) for name, tag in pairs]


SCREENS = {
    "u23_1.json": (draw_window, _buttons(DRAW_WINDOW_TAGS) + [("Panel_1", "Panel", None)]
                   + _named("AtlasLabel", ["atlasLabel_%d" % i for i in range(3)])
                   + _named("Image", ["image_%d" % i for i in range(6)])),
    "u24_1.json": (ten_window, _buttons(TEN_TAGS)
                   + _named("Image", ["Image_%d" % (slot + 3) for slot in range(SLOTS)])
                   + _named("Image", ["image_%d" % n for slot in range(SLOTS) for n in (3 * slot + 1, 3 * slot + 2)])
                   + _named("Text", ["label_%d" % slot for slot in range(SLOTS)])
                   + _named("Image", ["Image_13", "image_31", "image_32"])
                   + _named("AtlasLabel", ["atlasLabel_0", "atlasLabel_1"])),
    "u25_1.json": (one_window, _buttons([("Button_0", 0), ("Button_1", 9)])
                   + _named("Image", ["image_1", "image_2"]) + _named("Text", ["label_0"])),
    "u22_1.json": (mission_window, _buttons(MISSION_TAGS) + [("subImage_0", "Panel", None)]
                   + _named("Image", ["subimage_%d" % n for n in (0, 1, 4, 5, 6, 7, 8)])
                   + _named("Text", MISSION_LABELS)),
}
