"""Draws each placeholder picture as what it is: buttons with their captions, window panels, bars,
slots, currency marks and goods icons here; figures, effects and landscapes in their own modules.
No picture carries its file name: only a picture that is missing is drawn with its name, by the
renderer, in magenta.
"""

import re

from . import canvas, colours, figures, font, icons, landscape

INK = (255, 255, 255, 255)
SHADOW = (20, 16, 24, 255)
EDGE = (20, 20, 24, 255)
# The translucent dark of the "shade" style: dims what lies beneath without hiding it.
SHADE = (0, 0, 0, 120)
PANEL = (40, 48, 72)
BAR_COLOURS = {"hp": (210, 50, 50), "mp": (60, 110, 230), "boss": (170, 60, 200), "boss2": (240, 160, 40),
               "partner": (80, 200, 90), "bar": (240, 200, 60), "enemyhp1": (210, 50, 50)}
# Button colours by what pressing them does; other buttons keep their own muted colour.
BUTTON_ROLES = [
    (("close", "cancel", "skip"), (190, 70, 60)),
    (("ok", "confirm", "start", "go", "claim", "buy", "craft", "enhance", "use", "next", "revive", "resume"),
     (70, 160, 80)),
    (("sell", "all", "again"), (200, 150, 50)),
    (("tab",), (70, 100, 160)),
    (("back", "town", "swap", "difficulty", "fold", "unfold", "left", "right"), (110, 110, 130)),
]
# Captions that the picture's name does not spell out.
CAPTIONS = {
    "u00_worldmap": "WORLD MAP", "u05_godequip": "GOD GEAR", "u14_title": "SELL", "u15_title": "ENHANCE",
    "u22_title": "MISSIONS", "u04_difficulty": "LEVEL", "u21_add_one": "+1", "u23_draw_gems1": "DRAW 1",
    "u23_draw_gems10": "DRAW 10", "u23_draw_money10": "DRAW 10 GOLD", "u24_again_diamond": "AGAIN",
    "u24_again_gold": "AGAIN", "u17_skill_up": "UP", "u17_star_up": "STAR UP", "u17_hint": "HINT",
    "u17_stone": "STONE", "bui00_henshin": "POWER", "bui01_sound": "SOUND",
    "u11_unusable": "CANNOT USE", "u20_no_recipe": "NO RECIPE", "u22_finished": "DONE",
    "u24_all_out": "ALL DRAWN", "player_hero_button": "HERO", "player_ok_button": "OK",
    "player_cancel_button": "CANCEL", "bui01_word_on": "SOUND ON", "bui01_word_off": "SOUND OFF",
    "bui01_sound_on": "ON", "bui01_sound_off": "OFF",
}
# Buttons drawn as a sign instead of a word.
SIGNS = {"close": "cross", "left": "left", "right": "right", "fold": "right", "unfold": "left",
         "plus": "plus", "add": "plus", "minus": "minus", "pause": "pause", "locked": "lock",
         "arrow_up": "up", "arrow_down": "down", "up": "up", "down": "down", "selected": "tick", "mark": "tick"}
# Words of pictures that are the ground of something laid over them (a goods icon, a figure, a
# number, a list row): drawn plain, without a caption.
GROUND_WORDS = ("slot", "skill", "cell", "row", "figure", "ingredient", "crumb", "frame", "icon", "level",
                "top", "heads", "disc", "cards", "card", "nameplate", "caption", "panel", "window", "menu",
                "plate", "background", "bar")


def base_name(name):
    return name.rsplit(".", 1)[0]


def words_of(name):
    """The words a picture's name gives, without its screen prefix."""
    base = re.sub(r"^(u|bui|bu)\d+_", "", base_name(name))
    base = re.sub(r"^player_|_button$", "", base)
    return base.split("_")


def caption_of(name):
    base = base_name(name)
    if base in CAPTIONS:
        return CAPTIONS[base]
    words = [word for word in words_of(name) if word not in ("on", "tab", "mark")]
    return " ".join(words).upper()


def sign_of(name):
    base = base_name(name)
    for key, sign in SIGNS.items():
        if base.endswith("_" + key):
            return sign
    return None


def role_colour(name, own):
    words = words_of(name)
    for keys, colour in BUTTON_ROLES:
        if any(word in keys for word in words):
            return colour
    return own


def draw(spec):
    if spec.style == "digits":
        return _digits(spec)
    if spec.style == "tiles":
        return landscape.tiles(spec)
    if spec.style == "frame":
        return _frame(spec)
    if spec.style == "shade":
        return _shade(spec)
    if spec.style in ("button", "plate"):
        return _button(spec)
    for drawer in (_icon, figures.draw, landscape.draw, _ui_piece):
        picture = drawer(spec)
        if picture is not None:
            return picture
    return _plate(spec)


def _digits(spec):
    picture = canvas.Canvas(spec.width, spec.height, colours.CLEAR)
    cell = spec.width // 10
    # As large as the cell allows, with room for the shadow.
    scale = max(1, min((cell - 1) // font.GLYPH_WIDTH, (spec.height - 1) // font.GLYPH_HEIGHT))
    shift = max(1, scale // 3)
    left = (cell - font.GLYPH_WIDTH * scale - shift) // 2
    top = (spec.height - font.GLYPH_HEIGHT * scale - shift) // 2
    for digit in range(10):
        x = digit * cell + left
        picture.draw_text(str(digit), x + shift, top + shift, scale, SHADOW)
        picture.draw_text(str(digit), x, top, scale, INK)
    return picture


def _frame(spec):
    """See-through inside its rim; reward frames take their grade's colour."""
    picture = canvas.Canvas(spec.width, spec.height, colours.CLEAR)
    colour = spec.colour
    grade = _frame_grade(spec.name)
    if grade is not None:
        colour = icons.grade_colour(grade)
    if re.match(r"^(b\d{4}|guang)\.", spec.name):
        return figures.light(spec, picture)
    thickness = max(1, min(4, spec.width // 12, spec.height // 4))
    picture.outline(thickness, colours.opaque(colour))
    w, h = spec.width - 2 * thickness, spec.height - 2 * thickness
    if w > 2 and h > 2:
        picture.frame_rect(thickness, thickness, w, h, colours.lighter(colour, 0.5))
    return picture


def _frame_grade(name):
    match = re.match(r"u0(\d\d\d)\.png$", name)
    if not match:
        return None
    number = int(match.group(1))
    for first in (186, 283):
        if first <= number < first + 6:
            return number - first
    return None


def _shade(spec):
    """The windows' dims stay a plain translucent dark; the weather's shades are hazes."""
    if re.match(r"^u\d\d_", spec.name):
        return canvas.Canvas(spec.width, spec.height, SHADE)
    return landscape.haze(spec)


def bevelled(width, height, colour, round_corners=True):
    """A raised plate: lighter along the top, darker along the bottom, a dark rim, corners cut."""
    picture = canvas.Canvas(width, height, colours.opaque(colour))
    bevel = max(1, min(4, width // 16, height // 10))
    picture.fill_rect(0, 0, width, bevel, colours.lighter(colour, 0.35))
    picture.fill_rect(0, height - bevel, width, bevel, colours.darker(colour, 0.7))
    picture.outline(max(1, bevel // 2), EDGE)
    if round_corners:
        picture.cut_corners(max(1, min(6, width // 10, height // 10)))
    return picture


def _button(spec):
    name = spec.name
    if name.startswith("u26_item"):
        picture = bevelled(spec.width, spec.height, (80, 80, 100))
        look = icons.look_of("it%s.png" % base_name(name)[len("u26_item"):])
        if look:
            inner = canvas.Canvas(spec.width - 8, spec.height - 8, colours.CLEAR)
            icons.draw(inner, *look)
            picture.paste(inner, 4, 4)
        return picture
    return captioned_button(spec, role_colour(name, spec.colour))


def captioned_button(spec, colour):
    name = spec.name
    words = words_of(name)
    if "on" in words:
        colour = colours.lighter(colour, 0.35)
    if is_ground(name):
        return panel(spec.width, spec.height, (30, 34, 48), 255)
    round_button = spec.width == spec.height and spec.width >= 80 and spec.style == "button"
    picture = _round_button(spec.width, colour) if round_button else bevelled(spec.width, spec.height, colour)
    if spec.style == "plate":
        return picture
    sign = sign_of(name) if base_name(name) not in CAPTIONS else None
    if sign:
        figures.sign(picture, sign, INK, SHADOW)
    else:
        _captioned(picture, caption_of(name), round_button)
    return picture


def is_ground(name):
    return any(word in GROUND_WORDS for word in words_of(name)) and base_name(name) not in CAPTIONS


def _round_button(size, colour):
    picture = canvas.Canvas(size, size, colours.CLEAR)
    picture.fill_ellipse(0, 0, size, size, EDGE)
    rim = max(2, size // 24)
    picture.fill_ellipse(rim, rim, size - 2 * rim, size - 2 * rim, colours.darker(colour, 0.75))
    picture.fill_ellipse(rim, rim, size - 2 * rim, size - 3 * rim, colours.opaque(colour))
    picture.fill_ellipse(size // 4, rim * 2, size // 2, size // 6, colours.lighter(colour, 0.3))
    return picture


def _captioned(picture, text, inset):
    if not text:
        return
    # Captions keep one size on buttons of one height, whatever their length.
    largest = max(1, min(4, picture.height // 12))
    if inset:
        # A round button's caption keeps to the middle band of its circle.
        side = int(picture.width * 0.84)
        inner = canvas.Canvas(side, side, colours.CLEAR)
        if inner.caption(text, INK, largest, shadow=SHADOW):
            picture.paste(inner, (picture.width - side) // 2, (picture.height - side) // 2)
        return
    picture.caption(text, INK, largest, shadow=SHADOW)


def _plate(spec):
    return bevelled(spec.width, spec.height, spec.colour)


def panel(width, height, colour=PANEL, alpha=235):
    """A window's ground: a dark body, a light rim and a thin inner line, corners cut."""
    picture = canvas.Canvas(width, height, colours.with_alpha(colour, alpha))
    rim = max(2, min(5, width // 40, height // 20))
    picture.outline(rim, colours.lighter(colour, 0.45))
    if width > 4 * rim and height > 4 * rim:
        picture.frame_rect(rim * 2, rim * 2, width - rim * 4, height - rim * 4, colours.lighter(colour, 0.2))
    picture.cut_corners(max(1, min(rim * 2, width // 10, height // 10)))
    return picture


def _icon(spec):
    look = icons.look_of(spec.name)
    if look is None:
        return None
    picture = canvas.Canvas(spec.width, spec.height, colours.CLEAR)
    icons.draw(picture, *look)
    return picture


def _bar(spec, colour):
    picture = canvas.Canvas(spec.width, spec.height, colours.opaque(colour))
    if spec.height >= 4:
        picture.fill_rect(0, 0, spec.width, max(1, spec.height // 3), colours.lighter(colour, 0.4))
        picture.fill_rect(0, spec.height - max(1, spec.height // 4), spec.width, max(1, spec.height // 4),
                          colours.darker(colour, 0.7))
    return picture


def _mark(spec, shape):
    picture = canvas.Canvas(spec.width, spec.height, colours.CLEAR)
    w, h = spec.width, spec.height
    if shape == "diamond":
        picture.fill_polygon([(w * 0.5, 1), (w - 1, h * 0.4), (w * 0.5, h - 1), (1, h * 0.4)], (90, 200, 250, 255))
        picture.fill_polygon([(w * 0.5, 1), (w * 0.7, h * 0.4), (w * 0.3, h * 0.4)], (200, 240, 255, 255))
    elif shape == "coin":
        picture.fill_ellipse(0, 0, w, h, (170, 120, 20, 255))
        picture.fill_ellipse(w // 8, h // 8, w - w // 4, h - h // 4, colours.GOLD)
        picture.fill_rect(w * 7 // 16, h // 4, max(1, w // 8), h // 2, (170, 120, 20, 255))
    elif shape == "star":
        colours.star(picture, w / 2, h / 2, min(w, h) * 0.48, colours.GOLD)
    elif shape == "stars":
        for index in range(3):
            colours.star(picture, w * (index * 2 + 1) / 6, h / 2, min(w / 6, h / 2) * 0.95, colours.GOLD)
    elif shape == "dot":
        picture.fill_ellipse(0, 0, w, h, (240, 240, 250, 255))
    elif shape == "exp":
        picture.fill_ellipse(0, 0, w, h, (60, 170, 80, 255))
        picture.caption("EXP", INK)
    elif shape == "bag":
        picture.fill_ellipse(w // 8, h // 4, w - w // 4, h - h // 4, (170, 120, 70, 255))
        picture.fill_rect(w * 3 // 8, h // 8, w // 4, h // 4, (120, 80, 40, 255))
    elif shape == "box":
        figures.chest_shape(picture, 0, h // 6, w, h - h // 6, (170, 110, 50))
    elif shape == "glow":
        picture.fill_rect(0, 0, w, h, (255, 240, 160, 90))
        picture.outline(max(1, min(3, h // 6)), (255, 240, 160, 255))
    elif shape == "connector":
        picture.fill_rect(w // 2 - 2 if w < h else 0, h // 2 - 2 if h <= w else 0,
                          4 if w < h else w, 4 if h <= w else h, (230, 210, 150, 255))
    elif shape == "card":
        picture = bevelled(w, h, (200, 190, 160))
        picture.fill_rect(w // 6, h // 6, w - w // 3, h - h // 3, (120, 110, 150, 255))
    elif shape == "slot":
        picture = panel(w, h, (30, 34, 48), 255)
    return picture


# Name pattern -> what the picture is, tried in order.
UI_PIECES = [
    (r"_bar_back$", ("bar", (40, 40, 48))),
    (r"^u01_(diamond|gold)_bar$", ("slot", None)),
    (r"^(bui00_(hp|mp|boss2?|partner)|enemyhp1|u17_bar|u27_bar)$", ("bar", None)),
    (r"(_diamond|_diamond_icon)$", ("mark", "diamond")),
    (r"(_gold|_gold_icon|_coin)$", ("mark", "coin")),
    (r"_exp$", ("mark", "exp")),
    (r"_item$", ("mark", "bag")),
    (r"^bui00_box$", ("mark", "box")),
    (r"_stars$", ("mark", "stars")),
    (r"_star(_big|_small)?$", ("mark", "star")),
    (r"(_dot|_pip|^u0289)$", ("mark", "dot")),
    (r"_(on|tab_mark_\d)$", ("mark", "glow")),
    (r"_connector_", ("mark", "connector")),
    (r"_card$", ("mark", "card")),
    (r"(slot|_frame|_icon)$", ("mark", "slot")),
    (r"(_window|_panel|_menu|_cards|_disc|_heads|^tips|_nameplate|_caption|_row|^combobackground|^bui00_bossframe)$",
     ("panel", None)),
]


def _ui_piece(spec):
    base = base_name(spec.name)
    sign = sign_of(spec.name)
    if sign and not base.startswith("movebutton"):
        picture = canvas.Canvas(spec.width, spec.height, colours.CLEAR)
        figures.sign(picture, sign, INK, SHADOW)
        return picture
    if "tab" in words_of(spec.name) and base.endswith("_on"):
        return captioned_button(spec, BUTTON_ROLES[3][1])
    # A caption given by name wins over what the name's ending would draw (a glow, a coin).
    if base in CAPTIONS:
        return _captioned_plate(spec)
    for pattern, (kind, detail) in UI_PIECES:
        if not re.search(pattern, base):
            continue
        if kind == "bar":
            return _bar(spec, detail or BAR_COLOURS.get(base.split("_")[-1], BAR_COLOURS.get(base, spec.colour)))
        if kind == "mark":
            return _mark(spec, detail)
        return panel(spec.width, spec.height)
    if re.match(r"^(u\d\d|bui\d\d)_", base):
        return _captioned_plate(spec)
    return None


def _captioned_plate(spec):
    picture = bevelled(spec.width, spec.height, spec.colour)
    if not is_ground(spec.name):
        _captioned(picture, caption_of(spec.name), False)
    return picture

