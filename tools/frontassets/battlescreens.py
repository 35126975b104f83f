"""The layout files of the battle's overlays: the results screen with its reward-box price panel,
the pause dialog and the defeat screen.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it.
"""

from .ui import button, image, loading_bar, panel, root, scroll_view, text

# The won-goods strip's template slot: each slot is twice its width plus a gap.
SLOT = (40, 40)
# The reward boxes stand above their price panels, in a row of three (the code puts them at w / 6,
# w / 2 and 5 w / 6 of this layer's width, h + 45 above its foot).
BOX_LAYER_SIZE = (420, 50)

# What the screen must leave free, in screen points (x0, y0, x1, y1), y up. The room's HUD stays
# beneath the screen: the heroes' frame and counters at the top left, the combo display and the
# pause button at the top right, the skill buttons and the mark's slot at the bottom. The grade
# banner lies at the window's centre. The list scrolls from its top (the levels) to its bottom
# (the goods strip and the boxes), 200 points, so the centre meets two places of the list.
#   HUD: (5, 386, 255, 478), (560, 355, 790, 470), (610, 20, 790, 150), (480, 12, 526, 60)
#   banner: (368, 208, 432, 272)
LIST_SIZE = (800, 480)
LIST_INNER = (800, 680)


def _heads():
    # Both heroes' levels and experience, one column each, on their plate.
    plate = (290, 140)
    columns = (72, 218)
    children = []
    for n, x in enumerate(columns):
        children += [
            text("label_%d" % (6 + n), (x, 115), "", 22),
            loading_bar("progressBar_%d" % n, (x, 82), "u27_bar.png", (120, 14)),
            text("label_%d" % n, (x, 42), "", 18),
        ]
    return image("Image_0", (410, 550), "u27_heads.png", plate, children=children)


def results():
    # At the list's bottom, left of the banner's place: the goods strip (three slots in view, the
    # rest scrolled to) over the boxes, whose price panels keep left of the mark's slot.
    goods = scroll_view("subScrollView_0", (20, 190), (340, 100), (340, 100), [
        image("subImage_0", (55, 50), "u27_slot.png", SLOT),
    ], direction="horizontal", touch=True)
    content = [
        _heads(),
        image("Image_1", (300, 375), "u27_exp.png", (48, 48)),
        text("label_2", (400, 375), "", 22),
        image("Image_2", (300, 318), "u27_gold.png", (48, 48)),
        text("label_3", (420, 318), "", 22),
        goods,
        panel("boxlayer", (30, 10), BOX_LAYER_SIZE, [], visible=False),
    ]
    return root([
        scroll_view("scrollView_0", (0, 0), LIST_SIZE, LIST_INNER, content, touch=True),
        # Between the skill buttons and the combo display, clear of the list in both its places.
        button("Button_0", 1, (700, 250), "u27_back.png", (160, 70)),
    ])


def price_panel():
    # The diamond and the price lie on the buy button, so the panel is one plate.
    return {"root": panel("Panel_0", (0, 0), (120, 44), [
        button("button_0", 0, (60, 22), "u27_buy.png", (240, 88), children=[
            image("Image_0", (60, 44), "u27_diamond.png", (48, 48)),
            text("label_6", (150, 44), "0", 40),
        ]),
    ])}


# The pause dialog's buttons by tag: leave to the town, the sound switch, resume.
PAUSE_BUTTONS = [("Button_0", 0), ("Button_1", 3), ("Button_2", 8)]
SOUND_OFF = ["image_1", "Image_1"]
SOUND_ON = ["image_2", "Image_2"]


def pause_dialog():
    return root([
        image("Image_0", (400, 240), "bui01_window.png", (420, 300)),
        button("Button_0", 0, (280, 200), "bui01_town.png", (200, 200)),
        # The sound's state sits above the button's caption, which it would otherwise hide.
        button("Button_1", 3, (400, 200), "bui01_sound.png", (200, 200), children=[
            image("image_1", (100, 165), "bui01_sound_off.png", (50, 50), visible=False),
            image("image_2", (100, 165), "bui01_sound_on.png", (50, 50)),
        ]),
        button("Button_2", 8, (520, 200), "bui01_resume.png", (200, 200)),
        image("Image_1", (400, 320), "bui01_word_off.png", (160, 40), visible=False),
        image("Image_2", (400, 320), "bui01_word_on.png", (160, 40)),
    ], touch=True)


REVIVE_TAG = 5


def defeat_screen():
    # The count's digit pops in at the window's centre from twice its 88 x 121 size, so the window
    # reaches around it and the revive button (with its armature on it) sits below it.
    return root([
        image("Image_0", (400, 230), "bui02_window.png", (420, 380)),
        button("Button_0", REVIVE_TAG, (400, 75), "bui02_revive.png", (320, 120)),
    ], touch=True)


def _named(kind, names):
    return [(name, kind, None) for name in names]


SCREENS = {
    "u27_1.json": (results, [("Button_0", "Button", None), ("scrollView_0", "ScrollView", None),
                             ("subScrollView_0", "ScrollView", None), ("subImage_0", "Image", None),
                             ("boxlayer", "Panel", None)]
                   + _named("Text", ["label_%d" % n for n in (0, 1, 2, 3, 6, 7)])
                   + _named("LoadingBar", ["progressBar_0", "progressBar_1"])),
    "u27_2.json": (price_panel, [("button_0", "Button", None), ("label_6", "Text", None)]),
    "bui01_1.json": (pause_dialog, [(name, "Button", tag) for name, tag in PAUSE_BUTTONS]
                     + _named("Image", SOUND_OFF + SOUND_ON)),
    "bui02_1.json": (defeat_screen, [("Button_0", "Button", REVIVE_TAG)]),
}
