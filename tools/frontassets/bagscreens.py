"""The layout files of the bag window: the window with its tabs, the goods grid, the three detail
panels, the quantity dialog and the enhancement dialog.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it. Widget
names are case-sensitive: "Image_2" (a tab mark) and "image_3" (a star) are different widgets.
"""

from .ui import atlas, button, image, list_view, panel, root, text

# ---------------------------------------------------------------- window and grid

TAB_TAGS = [1, 3, 5, 7, 9]
TAB_WORDS = ["all", "equip", "item", "gem", "other"]
CLOSE_TAG = 11


def window():
    children = [image("Image_0", (400, 230), "u09_window.png", (740, 440))]
    for index, (tag, word) in enumerate(zip(TAB_TAGS, TAB_WORDS)):
        x = 130 + 100 * index
        children.append(button("Button_%d" % index, tag, (x, 415), "u09_tab_%s.png" % word, (180, 70)))
        children.append(image("Image_%d" % (index + 2), (x, 415), "u09_tab_%s_on.png" % word, (90, 35),
                              visible=index == 0))
    # Left of the side menu's unfold button, which stays above the window.
    children.append(button("Button_5", CLOSE_TAG, (650, 415), "u09_close.png", (90, 90)))
    # Modal: taps beside the window's own widgets must not reach the town beneath.
    return root(children, touch=True)


# The grid: frames of 40 x 40 ("u0186.png" on), four to a row with the margin between; the list is
# drawn at twice its size so that the cells read well beside the detail panel.
GRID_MARGIN = 8
GRID_SCALE = 2


def grid():
    width = 4 * 40 + 3 * GRID_MARGIN
    return root([list_view("ListView_0", (50, 40), (width, 166), GRID_MARGIN, scale=GRID_SCALE)])


# ---------------------------------------------------------------- detail panels

PANEL_POS = (470, 30)
PANEL_SIZE = (300, 350)
STAR_NAMES = ["image_3", "image_8", "image_9", "image_10", "image_11"]
BIG_STAR = "image_12"


def _stars(y, x0, step):
    stars = [image(name, (x0 + step * index, y), "u10_star_small.png", (20, 20))
             for index, name in enumerate(STAR_NAMES)]
    stars.append(image(BIG_STAR, (x0 + step * 5 + 6, y), "u10_star_big.png", (28, 28), visible=False))
    return stars


def _panel_head(picture):
    return [
        image("Image_0", (150, 175), picture, PANEL_SIZE),
        text("label_0", (200, 325), "", 18),
        text("label_3", (200, 300), "", 16),
    ]


def _lines(first, last, y0):
    return [text("label_%d" % number, (150, y0 - 24 * index), "", 16)
            for index, number in enumerate(range(first, last + 1))]


def _detail_panel(children):
    # Not touchable itself: the grid beside it keeps its taps.
    return {"root": panel("Panel_0", PANEL_POS, PANEL_SIZE, children)}


def equip_panel():
    children = _panel_head("u10_panel.png") + _stars(285, 150, 22)
    children += _lines(4, 10, 255)
    children += [
        text("label_11", (150, 80), "", 16),
        text("label_12", (150, 80), "", 16, visible=False),
        button("Button_0", 33, (80, 35), "u10_sell.png", (180, 70)),
        button("Button_1", 35, (220, 35), "u10_enhance.png", (180, 70)),
    ]
    return _detail_panel(children)


def item_panel():
    children = _panel_head("u11_panel.png") + [
        text("label_4", (150, 220), "", 16),
        button("Button_0", 12, (80, 35), "u11_sell.png", (180, 70)),
        button("Button_1", 14, (220, 35), "u11_use.png", (180, 70)),
        image("Image_1", (220, 35), "u11_unusable.png", (90, 35), visible=False),
    ]
    return _detail_panel(children)


def gem_panel():
    children = _panel_head("u16_panel.png") + _lines(4, 10, 270)
    children.append(button("Button_0", 19, (150, 35), "u16_sell.png", (180, 70)))
    return _detail_panel(children)


# ---------------------------------------------------------------- dialogs

SELL_TAGS = [0, 1, 23, 25, 27, 29]


def sell_dialog():
    children = [
        image("Image_0", (400, 240), "u14_window.png", (440, 320)),
        # Tag 1 is the window's caption plate: a button that does nothing.
        button("Button_1", 1, (400, 400), "u14_title.png", (240, 60)),
        button("Button_0", 0, (595, 375), "u14_back.png", (90, 90)),
        text("label_0", (440, 360), "", 20),
        text("label_1", (400, 335), "拥有", 16),
        text("label_3", (450, 335), "", 16),
        text("label_4", (400, 305), "单价", 16),
        text("label_5", (450, 305), "", 16),
        button("Button_3", 25, (320, 240), "u14_minus.png", (90, 90)),
        atlas("atlasLabel_0", (400, 240), "1", "u14_digits.png", (16, 22)),
        button("Button_4", 27, (480, 240), "u14_plus.png", (90, 90)),
        button("Button_5", 29, (560, 240), "u14_all.png", (110, 70)),
        text("label_6", (330, 190), "拥有", 16),
        atlas("atlasLabel_1", (380, 190), "0", "u14_digits.png", (16, 22)),
        text("label_7", (440, 190), "总价", 16),
        text("label_8", (500, 190), "", 16),
        button("Button_2", 23, (400, 120), "u14_sell.png", (200, 80)),
    ]
    # Modal: nothing beneath the dialog takes a tap while it is open.
    return root(children, touch=True)


INTENSIFY_TAGS = [0, 1, 39]


def intensify_dialog():
    children = [
        image("Image_0", (400, 240), "u15_window.png", (480, 360)),
        button("Button_1", 1, (400, 420), "u15_title.png", (240, 60)),
        button("Button_0", 0, (615, 395), "u15_back.png", (90, 90)),
        image("image_20", (330, 370), "u15_level.png", (60, 28)),
        atlas("atlasLabel_0", (380, 370), "1", "u15_digits.png", (16, 22)),
        image("image_19", (355, 370), "u15_top_level.png", (90, 28), visible=False),
    ]
    children += [image(name, (300 + 30 * index, 335), "u10_star_small.png", (20, 20))
                 for index, name in enumerate(STAR_NAMES)]
    children.append(image(BIG_STAR, (456, 335), "u10_star_big.png", (28, 28), visible=False))
    for pair in range(6):
        y = 295 - 28 * pair
        children.append(text("label_%d" % (2 * pair), (360, y), "", 16))
        children.append(text("label_%d" % (2 * pair + 1), (470, y), "", 16))
    children += [
        image("image_14", (340, 110), "u15_diamond.png", (28, 28), visible=False),
        image("image_15", (340, 110), "u15_gold.png", (28, 28)),
        text("label_13", (390, 110), "", 18),
        button("Button_2", 39, (520, 110), "u15_enhance.png", (180, 70)),
    ]
    return root(children, touch=True)


# ---------------------------------------------------------------- name lists

def _named(kind, names):
    return [(name, kind, None) for name in names]


def _labels(numbers):
    return _named("Text", ["label_%d" % n for n in numbers])


STAR_LIST = _named("Image", STAR_NAMES + [BIG_STAR])

SCREENS = {
    "u09_1.json": (window, [("Button_%d" % i, "Button", tag) for i, tag in enumerate(TAB_TAGS)]
                   + [("Button_5", "Button", CLOSE_TAG)] + _named("Image", ["Image_%d" % i for i in range(2, 7)])),
    "u09_2.json": (grid, [("ListView_0", "ListView", None)]),
    "u10_1.json": (equip_panel, [("Button_0", "Button", 33), ("Button_1", "Button", 35)]
                   + _labels([0, 3] + list(range(4, 13))) + STAR_LIST),
    "u11_1.json": (item_panel, [("Button_0", "Button", 12), ("Button_1", "Button", 14), ("Image_1", "Image", None)]
                   + _labels([0, 3, 4])),
    "u16_1.json": (gem_panel, [("Button_0", "Button", 19)] + _labels([0, 3] + list(range(4, 11)))),
    "u14_1.json": (sell_dialog, [("Button_%d" % i, "Button", tag) for i, tag in
                                 enumerate([0, 1, 23, 25, 27, 29])]
                   + _labels([0, 3, 5, 8]) + _named("AtlasLabel", ["atlasLabel_0", "atlasLabel_1"])),
    "u15_1.json": (intensify_dialog, [("Button_0", "Button", 0), ("Button_1", "Button", 1), ("Button_2", "Button", 39)]
                   + _named("Image", ["image_14", "image_15", "image_19", "image_20"]) + STAR_LIST
                   + _labels(list(range(0, 12)) + [13]) + [("atlasLabel_0", "AtlasLabel", None)]),
}
