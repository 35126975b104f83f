"""The layout files of the crafting window: the window with its tabs and chip grid, the chip's
detail panel and the recipe view with its breadcrumb, recipe panel and source panel.

Name lists as in screens.py: (name, kind, tag), tag None where the code never reads it. Names are
case-sensitive: "subimage_0" (a breadcrumb picture) and "subImage_0" (the product's frame) differ.
"""

from . import images
from .ui import atlas, button, image, list_view, panel, root, text, text_field

# ---------------------------------------------------------------- window and grid

TAB_TAGS = [1, 3, 5, 7]
TAB_WORDS = ["all", "material", "recipe", "special"]
CLOSE_TAG = 9
GRID_MARGIN = 8
GRID_SCALE = 2


def window():
    children = [image("Image_0", (400, 230), "u19_window.png", (740, 440))]
    for index, (tag, word) in enumerate(zip(TAB_TAGS, TAB_WORDS)):
        x = 140 + 110 * index
        children.append(button("Button_%d" % index, tag, (x, 415), "u19_tab_%s.png" % word, (180, 70)))
        children.append(image("Image_%d" % (index + 2), (x, 415), "u19_tab_%s_on.png" % word, (90, 35),
                              visible=index == 0))
    # Left of the side menu's unfold button, which stays above the window.
    children.append(button("Button_4", CLOSE_TAG, (650, 415), "u19_close.png", (90, 90)))
    width = 4 * 40 + 3 * GRID_MARGIN
    children.append(list_view("ListView_0", (50, 40), (width, 166), GRID_MARGIN, scale=GRID_SCALE))
    # Modal: taps beside the window's own widgets must not reach the town beneath.
    return root(children, touch=True)


# ---------------------------------------------------------------- detail panel

def detail_panel():
    children = [
        image("Image_0", (150, 175), "u20_panel.png", (300, 350)),
        text("label_0", (200, 325), "", 18),
        text("label_3", (200, 300), "", 16),
        text("label_4", (150, 220), "", 16),
        button("Button_0", 12, (80, 35), "u20_sell.png", (180, 70)),
        button("Button_1", 14, (220, 35), "u20_craft.png", (180, 70)),
        image("Image_1", (220, 35), "u20_no_recipe.png", (90, 35), visible=False),
    ]
    # Not touchable itself: the grid beside it keeps its taps.
    return {"root": panel("Panel_0", (470, 30), (300, 350), children)}


# ---------------------------------------------------------------- recipe view

BREADCRUMB_TAGS = [8, 12, 16, 20]
INGREDIENT_TAGS = [30, 36, 39]
SOURCE_TAGS = [57, 64, 71]
CLOSE_VIEW_TAG = 0
CRAFT_TAG = 44
ADD_ONE_TAG = 53
SLOT = (40, 40)


def _slot(frame_name, icon_name, pos):
    return [image(frame_name, pos, "u21_slot.png", SLOT), image(icon_name, pos, "u21_slot_icon.png", SLOT)]


def _recipe_panel():
    children = [image("Image_0", (220, 130), "u21_recipe_panel.png", (440, 260))]
    # Positions A (top), B and C (the two below) with the product on the right.
    for position, (tag, pos) in enumerate(zip(INGREDIENT_TAGS, [(110, 200), (60, 90), (160, 90)])):
        children.append(button("subButton_%d" % (4 + position), tag, pos, "u21_ingredient.png", (100, 100)))
        children += _slot("subimage_%d" % (8 + 2 * position), "subimage_%d" % (9 + 2 * position), pos)
        children.append(text("subLabel_%d" % position, (pos[0], pos[1] - 32), "", 14))
    children += [
        image("image_10", (110, 145), "u21_connector_one.png", (20, 60)),
        image("image_11", (110, 120), "u21_connector_two.png", (120, 20)),
        image("subImage_0", (330, 150), "u21_product_frame.png", (80, 80)),
        image("subImage_1", (330, 150), "u21_product_icon.png", (80, 80)),
        text_field("subTextField_0", (330, 210), "", 18),
        atlas("atlasLabel_0", (330, 60), "0", "u21_digits.png", (16, 22)),
        button("button_0", CRAFT_TAG, (330, 25), "u21_craft.png", (140, 50), scale=1),
    ]
    return panel("panel_0", (180, 40), (440, 260), children, touch=True)


def _source_panel():
    children = [
        image("Image_1", (220, 130), "u21_source_panel.png", (440, 260)),
        text_field("subTextField_1", (220, 235), "", 18),
        # A debugging aid the window keeps hidden.
        button("button_1", ADD_ONE_TAG, (400, 235), "u21_add_one.png", (60, 40), scale=1, visible=False),
    ]
    for line, tag in enumerate(SOURCE_TAGS):
        y = 180 - 60 * line
        children.append(text("sublabel_%d" % (2 * line), (90, y), "", 16))
        for mark in range(3):
            children.append(image("subimage_%d" % (14 + 4 * line + mark), (200, y), "u21_difficulty_%d.png" % (mark + 1),
                                  (60, 24), visible=mark == 0))
        children.append(button("subButton_%d" % (7 + line), tag, (350, y), "u21_go.png", (120, 50), scale=1))
    return panel("panel_1", (180, 40), (440, 260), children, visible=False)


def recipe_view():
    children = [image("Image_2", (400, 240), "u21_window.png", (600, 420))]
    for level, tag in enumerate(BREADCRUMB_TAGS):
        x = 230 + 110 * level
        children.append(button("subButton_%d" % level, tag, (x, 390), "u21_crumb.png", (100, 100)))
        children.append(image("image_%d" % (4 + level), (x, 350), "u21_crumb_mark.png", (30, 12), visible=level == 0))
        children += _slot("subimage_%d" % (2 * level), "subimage_%d" % (2 * level + 1), (x, 390))
    children += [_recipe_panel(), _source_panel(),
                 button("Button_0", CLOSE_VIEW_TAG, (680, 420), "u21_close.png", (90, 90))]
    return root(children, touch=True)


def register():
    """Pictures the code names: the recipe frames by grade (the last doubling as the recipe
    highlight) and the craftable mark."""
    for grade in range(0, 6):
        images.need("u%04d.png" % (283 + grade), 40, 40, "frame")
    images.need("u0289.png", 16, 16)


# ---------------------------------------------------------------- name lists

def _named(kind, names):
    return [(name, kind, None) for name in names]


SCREENS = {
    "u19_1.json": (window, [("Button_%d" % i, "Button", tag) for i, tag in enumerate(TAB_TAGS)]
                   + [("Button_4", "Button", CLOSE_TAG), ("ListView_0", "ListView", None)]
                   + _named("Image", ["Image_%d" % i for i in range(2, 6)])),
    "u20_1.json": (detail_panel, [("Button_0", "Button", 12), ("Button_1", "Button", 14), ("Image_1", "Image", None)]
                   + _named("Text", ["label_0", "label_3", "label_4"])),
    "u21_1.json": (recipe_view,
                   [("Button_0", "Button", CLOSE_VIEW_TAG), ("button_0", "Button", CRAFT_TAG),
                    ("button_1", "Button", ADD_ONE_TAG)]
                   + [("subButton_%d" % i, "Button", tag) for i, tag in enumerate(BREADCRUMB_TAGS)]
                   + [("subButton_%d" % (4 + i), "Button", tag) for i, tag in enumerate(INGREDIENT_TAGS)]
                   + [("subButton_%d" % (7 + i), "Button", tag) for i, tag in enumerate(SOURCE_TAGS)]
                   + _named("Image", ["image_%d" % i for i in range(4, 8)] + ["image_10", "image_11",
                                                                                "subImage_0", "subImage_1"]
                            + ["subimage_%d" % i for i in list(range(0, 14)) + [14 + 4 * k + m for k in range(3)
                                                                                 for m in range(3)]])
                   + _named("Text", ["subLabel_0", "subLabel_1", "subLabel_2", "sublabel_0", "sublabel_2", "sublabel_4"])
                   + _named("TextField", ["subTextField_0", "subTextField_1"])
                   + [("atlasLabel_0", "AtlasLabel", None), ("panel_0", "Panel", None), ("panel_1", "Panel", None)]),
}
