"""The layout files of the battle's overlays: the results screen with its reward-box price panel,
the pause dialog and the defeat screen.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it.
"""

from .ui import button, image, loading_bar, panel, root, scroll_view, text

# The won-goods strip's template slot: each slot is twice its width plus a gap.
SLOT = (40, 40)
BOX_LAYER_SIZE = (600, 120)


def results():
    goods = scroll_view("subScrollView_0", (100, 230), (600, 100), (600, 100), [
        image("subImage_0", (55, 50), "u27_slot.png", SLOT),
    ], direction="horizontal", touch=True)
    content = [
        image("Image_0", (400, 560), "u27_heads.png", (400, 140)),
        text("label_6", (230, 600), "", 22),
        text("label_7", (570, 600), "", 22),
        loading_bar("progressBar_0", (230, 560), "u27_bar.png", (200, 18)),
        loading_bar("progressBar_1", (570, 560), "u27_bar.png", (200, 18)),
        text("label_0", (230, 525), "", 18),
        text("label_1", (570, 525), "", 18),
        image("Image_1", (300, 420), "u27_exp.png", (48, 48)),
        text("label_2", (400, 420), "", 22),
        image("Image_2", (300, 370), "u27_gold.png", (48, 48)),
        text("label_3", (420, 370), "", 22),
        goods,
        panel("boxlayer", (100, 40), BOX_LAYER_SIZE, [], visible=False),
    ]
    return root([
        scroll_view("scrollView_0", (0, 0), (800, 480), (800, 680), content, touch=True),
        button("Button_0", 1, (720, 440), "u27_back.png", (160, 70)),
    ])


def price_panel():
    return {"root": panel("Panel_0", (0, 0), (120, 44), [
        button("button_0", 0, (60, 22), "u27_buy.png", (240, 88)),
        image("Image_0", (30, 22), "u27_diamond.png", (24, 24)),
        text("label_6", (75, 22), "0", 20),
    ])}


# The pause dialog's buttons by tag: leave to the town, the sound switch, resume.
PAUSE_BUTTONS = [("Button_0", 0), ("Button_1", 3), ("Button_2", 8)]
SOUND_OFF = ["image_1", "Image_1"]
SOUND_ON = ["image_2", "Image_2"]


def pause_dialog():
    return root([
        image("Image_0", (400, 240), "bui01_window.png", (420, 300)),
        button("Button_0", 0, (280, 200), "bui01_town.png", (200, 200)),
        button("Button_1", 3, (400, 200), "bui01_sound.png", (200, 200), children=[
            image("image_1", (100, 100), "bui01_sound_off.png", (80, 80), visible=False),
            image("image_2", (100, 100), "bui01_sound_on.png", (80, 80)),
        ]),
        button("Button_2", 8, (520, 200), "bui01_resume.png", (200, 200)),
        image("Image_1", (400, 320), "bui01_word_off.png", (160, 40), visible=False),
        image("Image_2", (400, 320), "bui01_word_on.png", (160, 40)),
    ], touch=True)


REVIVE_TAG = 5


def defeat_screen():
    return root([
        image("Image_0", (400, 300), "bui02_window.png", (420, 200)),
        button("Button_0", REVIVE_TAG, (400, 120), "bui02_revive.png", (320, 120)),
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
