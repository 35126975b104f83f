"""Figures and effects: the heroes and their weapon and hat skins, the monsters, the treasure
chests, flags, pick-ups, sparks, slashes and banners, each as a simple drawing of what it is,
filling the box its armature bone gives it (the boxes themselves never change here)."""

import re

from . import canvas, colours

CLEAR = colours.CLEAR
SKIN = (240, 200, 160, 255)
EYE = (20, 20, 30, 255)
STEEL = (215, 220, 230, 255)
WOOD = (140, 90, 45, 255)
# The two heroes: the sword fighter in red, the staff fighter in blue.
HERO_COLOURS = {"h00": (200, 60, 50), "h01": (60, 90, 200)}
# Weapon and hat skins by tier (every nine skins), so a better piece shows a brighter metal.
TIER_COLOURS = [(150, 150, 160), (190, 200, 220), (240, 200, 80), (140, 220, 255)]
# A body at least this tall belongs to a boss, which wears a crown over its monster's build.
BOSS_HEIGHT = 100
# Treasure chests by kind letter: diamond, gold, silver, wood.
CHEST_COLOURS = {"d": (90, 170, 230), "g": (220, 170, 40), "s": (180, 185, 200), "w": (150, 95, 50)}
# Banners' words by picture.
BANNERS = {"uef03_gamestart": "STAGE START", "uef03_gameclear": "STAGE CLEAR", "uef04_bossappear": "BOSS",
           "uef04_rarebossappear": "RARE BOSS", "rarebossappear_appear": "RARE BOSS",
           "levelup_levelup": "LEVEL UP", "levelup_levelup2": "LEVEL UP", "comboword": "COMBO",
           "opening_logo": "KIVOTRA", "opening_tap": "TAP TO START", "bu0135_standby": "REVIVE",
           "bu0135_click": "REVIVE", "battleclear_back": "CLEAR"}
BANNER_COLOURS = {"uef04": (170, 40, 40), "rarebossappear": (150, 60, 190), "opening_logo": (60, 70, 140)}


def draw(spec):
    base = spec.name.rsplit(".", 1)[0]
    picture = canvas.Canvas(spec.width, spec.height, CLEAR)
    w, h = spec.width, spec.height
    match = re.match(r"^(h0\d)_body$", base)
    if match:
        hero(picture, HERO_COLOURS.get(match.group(1), spec.colour), match.group(1) == "h01")
        return picture
    if base.endswith("_body"):
        monster(picture, spec.colour, _number(base), "boss" in base or h >= BOSS_HEIGHT)
        return picture
    match = re.match(r"^w(1[01]|20)(\d{3})(_1)?$", base)
    if match:
        tier = TIER_COLOURS[min(3, (int(match.group(2)) - 1) // 7)]
        {"10": _sword, "11": _staff, "20": _brim if match.group(3) else _hat}[match.group(1)](picture, tier)
        return picture
    if base in BANNERS:
        banner(picture, BANNERS[base], _banner_colour(base))
        return picture
    match = re.match(r"^box\d_(\w)_(chest|light)$", base)
    if match:
        colour = CHEST_COLOURS.get(match.group(1), (150, 95, 50))
        if match.group(2) == "chest":
            chest_shape(picture, 0, h // 8, w, h - h // 8, colour)
        else:
            glow(picture, colours.lighter(colour, 0.6))
        return picture
    match = re.match(r"^flag_(normal|boss|special1|special2|star(\d))$", base)
    if match:
        if match.group(2) is not None:
            for index in range(3):
                lit = index < int(match.group(2))
                colours.star(picture, w * (2 * index + 1) / 6, h / 2, min(w / 6, h / 2) * 0.95,
                             colours.GOLD if lit else (90, 90, 100, 255))
        else:
            flag(picture, {"normal": (60, 160, 230), "boss": (210, 40, 40), "special1": (240, 190, 40),
                           "special2": (160, 80, 220)}[match.group(1)])
        return picture
    drawer = EFFECTS.get(base) or next((f for key, f in EFFECT_SUFFIXES if base.endswith(key)), None)
    if drawer is None:
        return None
    drawer(picture, spec)
    return picture


def _number(base):
    digits = re.findall(r"\d+", base)
    return int(digits[0]) if digits else 0


def _banner_colour(base):
    for key, colour in BANNER_COLOURS.items():
        if base.startswith(key):
            return colour
    return (200, 140, 30)


def hero(p, colour, robed):
    """A standing figure facing right, feet on the bottom edge."""
    w, h = p.width, p.height
    body = colours.opaque(colour)
    dark = colours.darker(colour, 0.6)
    head = int(w * 0.62)
    p.fill_rect(int(w * 0.28), int(h * 0.74), int(w * 0.18), int(h * 0.26), dark)
    p.fill_rect(int(w * 0.54), int(h * 0.74), int(w * 0.18), int(h * 0.26), dark)
    if robed:
        p.fill_polygon([(w * 0.30, h * 0.34), (w * 0.70, h * 0.34), (w * 0.86, h * 0.92), (w * 0.14, h * 0.92)], body)
    else:
        p.fill_rect(int(w * 0.24), int(h * 0.34), int(w * 0.52), int(h * 0.42), body)
        p.fill_rect(int(w * 0.24), int(h * 0.62), int(w * 0.52), max(2, h // 20), colours.GOLD)
    p.fill_rect(int(w * 0.62), int(h * 0.38), int(w * 0.22), int(h * 0.10), SKIN)
    p.fill_ellipse((w - head) // 2, int(h * 0.06), head, int(h * 0.30), SKIN)
    p.fill_rect(int(w * 0.60), int(h * 0.16), max(2, w // 12), max(2, h // 20), EYE)


def monster(p, colour, number, boss=False):
    """A monster facing right; its build follows its number, so neighbours look different."""
    w, h = p.width, p.height
    body = colours.opaque(colour)
    dark = colours.darker(colour, 0.6)
    kind = number % 3
    if kind == 0:  # a slime: a dome
        p.fill_ellipse(0, int(h * 0.15), w, int(h * 1.7), body)
        p.fill_rect(0, h - max(2, h // 10), w, max(2, h // 10), dark)
    elif kind == 1:  # a beast on four legs
        p.fill_ellipse(0, int(h * 0.18), int(w * 0.9), int(h * 0.62), body)
        p.fill_ellipse(int(w * 0.55), 0, int(w * 0.45), int(h * 0.5), body)
        for x in (0.12, 0.3, 0.5, 0.66):
            p.fill_rect(int(w * x), int(h * 0.7), max(3, w // 10), h - int(h * 0.7), dark)
    else:  # a hopping thing with wings
        p.fill_polygon([(0, h * 0.1), (w * 0.4, h * 0.45), (w * 0.1, h * 0.7)], dark)
        p.fill_ellipse(int(w * 0.2), int(h * 0.1), int(w * 0.7), int(h * 0.85), body)
        p.fill_rect(int(w * 0.35), int(h * 0.9), int(w * 0.1), h - int(h * 0.9), dark)
        p.fill_rect(int(w * 0.6), int(h * 0.9), int(w * 0.1), h - int(h * 0.9), dark)
    eye = max(3, w // 8)
    p.fill_ellipse(int(w * 0.72), int(h * 0.3), eye, eye, colours.WHITE)
    p.fill_rect(int(w * 0.72) + eye // 2, int(h * 0.3) + eye // 3, max(1, eye // 2), max(1, eye // 2), EYE)
    if boss:
        p.fill_polygon([(w * 0.56, h * 0.16), (w * 0.56, h * 0.02), (w * 0.66, h * 0.09), (w * 0.75, 0),
                        (w * 0.84, h * 0.09), (w * 0.94, h * 0.02), (w * 0.94, h * 0.16)], colours.GOLD)


def _sword(p, tier):
    w, h = p.width, p.height
    p.fill_rect(0, h * 3 // 8, w // 5, h // 4, WOOD)
    p.fill_rect(w // 5, 0, max(2, w // 16), h, colours.GOLD)
    p.fill_polygon([(w // 5 + 3, h * 0.2), (w * 0.88, h * 0.2), (w, h * 0.5), (w * 0.88, h * 0.8), (w // 5 + 3, h * 0.8)],
                   colours.opaque(tier))


def _staff(p, tier):
    w, h = p.width, p.height
    p.fill_rect(0, h // 3, w * 3 // 4, max(2, h // 3), WOOD)
    p.fill_ellipse(w * 3 // 4 - 2, 0, w // 4 + 2, h, colours.opaque(tier))


def _hat(p, tier):
    w, h = p.width, p.height
    p.fill_ellipse(w // 10, 0, w - w // 5, h * 2, colours.opaque(tier))
    p.fill_rect(w // 2 - 1, 1, 2, h - 2, colours.lighter(tier, 0.5))


def _brim(p, tier):
    p.fill_ellipse(0, 0, p.width, p.height, colours.darker(tier, 0.7))


def chest_shape(p, x, y, w, h, colour):
    body, dark = colours.opaque(colour), colours.darker(colour, 0.55)
    p.fill_rect(x, y + h // 3, w, h - h // 3, body)
    p.fill_ellipse(x, y, w, h * 2 // 3, colours.lighter(colour, 0.15))
    p.fill_rect(x, y + h // 3, w, max(2, h // 12), dark)
    p.fill_rect(x + w // 2 - max(2, w // 12), y + h // 3 - h // 12, max(4, w // 6), max(4, h // 5), colours.GOLD)
    p.outline(1, CLEAR)


def flag(p, colour):
    w, h = p.width, p.height
    p.fill_rect(w // 6, 0, max(2, w // 12), h, WOOD)
    p.fill_polygon([(w // 6 + 2, 2), (w - 1, h * 0.2), (w // 6 + 2, h * 0.42)], colours.opaque(colour))


def glow(p, colour):
    w, h = p.width, p.height
    for step, alpha in ((0, 50), (1, 90), (2, 140)):
        inset_w, inset_h = w * step // 6, h * step // 6
        p.fill_ellipse(inset_w, inset_h, w - 2 * inset_w, h - 2 * inset_h, colours.with_alpha(colour, alpha))


def banner(p, text, colour):
    w, h = p.width, p.height
    p.fill_polygon([(0, h * 0.2), (w * 0.06, h * 0.5), (0, h * 0.8), (w, h * 0.8), (w * 0.94, h * 0.5), (w, h * 0.2)],
                   colours.darker(colour, 0.6))
    p.fill_rect(int(w * 0.05), int(h * 0.12), int(w * 0.9), int(h * 0.76), colours.opaque(colour))
    p.fill_rect(int(w * 0.05), int(h * 0.12), int(w * 0.9), max(2, h // 14), colours.lighter(colour, 0.4))
    p.caption(text, colours.WHITE, largest=8, shadow=colours.BLACK)


def light(spec, picture):
    """Sun rays or a beam: a few translucent bands from the top, the picture stays see-through."""
    w, h = spec.width, spec.height
    colour = spec.colour
    if w < h:
        picture.fill_polygon([(w * 0.3, 0), (w * 0.7, 0), (w, h), (0, h)], colours.with_alpha(colour, 50))
        picture.fill_polygon([(w * 0.42, 0), (w * 0.58, 0), (w * 0.7, h), (w * 0.3, h)], colours.with_alpha(colour, 70))
        return picture
    for index in range(5):
        x = w * (0.1 + 0.2 * index)
        picture.fill_polygon([(x, 0), (x + w * 0.06, 0), (x - w * 0.1, h), (x - w * 0.24, h)],
                             colours.with_alpha(colour, 40))
    return picture


def sign(p, kind, ink, shadow):
    w, h = p.width, p.height
    s = min(w, h)
    cx, cy = w / 2, h / 2
    r = s * 0.28
    stroke = max(2, int(s * 0.12))

    def both(draw):
        draw(shadow, max(1, stroke // 3))
        draw(ink, 0)

    if kind == "cross":
        both(lambda c, d: (p.line(cx - r + d, cy - r + d, cx + r + d, cy + r + d, stroke, c),
                           p.line(cx + r + d, cy - r + d, cx - r + d, cy + r + d, stroke, c)))
    elif kind in ("left", "right", "up", "down"):
        points = {"right": [(cx - r * 0.7, cy - r), (cx + r, cy), (cx - r * 0.7, cy + r)],
                  "left": [(cx + r * 0.7, cy - r), (cx - r, cy), (cx + r * 0.7, cy + r)],
                  "up": [(cx - r, cy + r * 0.7), (cx, cy - r), (cx + r, cy + r * 0.7)],
                  "down": [(cx - r, cy - r * 0.7), (cx, cy + r), (cx + r, cy - r * 0.7)]}[kind]
        both(lambda c, d: p.fill_polygon([(x + d, y + d) for x, y in points], c))
    elif kind in ("plus", "minus"):
        def cross(c, d):
            p.fill_rect(int(cx - r + d), int(cy - stroke / 2 + d), int(2 * r), stroke, c)
            if kind == "plus":
                p.fill_rect(int(cx - stroke / 2 + d), int(cy - r + d), stroke, int(2 * r), c)
        both(cross)
    elif kind == "pause":
        both(lambda c, d: (p.fill_rect(int(cx - r + d), int(cy - r + d), stroke, int(2 * r), c),
                           p.fill_rect(int(cx + r - stroke + d), int(cy - r + d), stroke, int(2 * r), c)))
    elif kind == "lock":
        p.fill_ellipse(int(cx - r * 0.7), int(cy - r * 1.2), int(r * 1.4), int(r * 1.4), ink)
        p.fill_ellipse(int(cx - r * 0.4), int(cy - r * 0.9), int(r * 0.8), int(r * 0.9), CLEAR)
        p.fill_rect(int(cx - r), int(cy - r * 0.3), int(2 * r), int(r * 1.4), colours.GOLD)
        p.fill_rect(int(cx - stroke / 4), int(cy + r * 0.1), max(2, stroke // 2), int(r * 0.6), shadow)
    elif kind == "tick":
        both(lambda c, d: (p.line(cx - r + d, cy + d, cx - r * 0.2 + d, cy + r * 0.8 + d, stroke, c),
                           p.line(cx - r * 0.2 + d, cy + r * 0.8 + d, cx + r + d, cy - r + d, stroke, c)))


def _spark(p, spec):
    w, h = p.width, p.height
    if w >= 400:
        # Full-window effects: speed lines or a transformation light, see-through in the middle.
        colour = colours.lighter(spec.colour, 0.6)
        for index in range(12):
            y = h * (index + 0.5) / 12
            p.fill_rect(0, int(y), int(w * (0.2 + 0.1 * (index % 3))), max(2, h // 120), colours.with_alpha(colour, 110))
            p.fill_rect(int(w * (0.8 - 0.1 * (index % 3))), int(y), w, max(2, h // 120), colours.with_alpha(colour, 110))
        return
    colours.burst(p, w / 2, h / 2, min(w, h) * 0.48, (255, 230, 120, 255), 8)
    colours.burst(p, w / 2, h / 2, min(w, h) * 0.26, colours.WHITE, 8)


def _slash(p, spec):
    w, h = p.width, p.height
    if "h00" in spec.name:
        p.fill_polygon([(w * 0.1, h * 0.9), (w * 0.5, h * 0.2), (w * 0.95, h * 0.05), (w * 0.62, h * 0.38),
                        (w * 0.3, h * 0.9)], (235, 240, 255, 200))
        p.fill_polygon([(w * 0.2, h * 0.85), (w * 0.55, h * 0.3), (w * 0.9, h * 0.1), (w * 0.6, h * 0.35)],
                       colours.WHITE)
    else:
        p.fill_ellipse(int(w * 0.35), int(h * 0.25), int(w * 0.5), int(h * 0.5), (120, 170, 255, 160))
        p.fill_ellipse(int(w * 0.48), int(h * 0.36), int(w * 0.26), int(h * 0.28), (220, 235, 255, 255))
        p.fill_rect(0, int(h * 0.46), int(w * 0.5), max(2, h // 14), (160, 200, 255, 150))


def _coin(p, spec):
    s = min(p.width, p.height) // 2
    x, y = (p.width - s) // 2, (p.height - s) // 2
    p.fill_ellipse(x, y, s, s, (170, 120, 20, 255))
    p.fill_ellipse(x + s // 8, y + s // 8, s - s // 4, s - s // 4, colours.GOLD)


def _pickup_box(p, spec):
    s = p.width // 2
    chest_shape(p, s // 2, s // 2, s, s * 3 // 4, (170, 110, 50))


def _heart(p, spec):
    w, h = p.width, p.height
    red = (230, 50, 60, 255)
    p.fill_ellipse(int(w * 0.25), int(h * 0.28), int(w * 0.27), int(h * 0.27), red)
    p.fill_ellipse(int(w * 0.48), int(h * 0.28), int(w * 0.27), int(h * 0.27), red)
    p.fill_polygon([(w * 0.26, h * 0.45), (w * 0.74, h * 0.45), (w * 0.5, h * 0.76)], red)


def _orb(p, spec):
    w, h = p.width, p.height
    p.fill_ellipse(int(w * 0.26), int(h * 0.26), int(w * 0.48), int(h * 0.48), (60, 110, 240, 255))
    p.fill_ellipse(int(w * 0.36), int(h * 0.34), int(w * 0.14), int(h * 0.14), colours.WHITE)


def _stars(p, spec):
    count = int(spec.name[-5])
    w, h = p.width, p.height
    for index in range(3):
        colours.star(p, w * (2 * index + 1) / 6, h / 2, w / 6, colours.GOLD if index < count else (90, 90, 100, 255))


def _explosion(p, spec):
    w, h = p.width, p.height
    colours.burst(p, w / 2, h / 2, min(w, h) * 0.5, (240, 110, 30, 255), 10)
    colours.burst(p, w / 2, h / 2, min(w, h) * 0.3, (255, 230, 120, 255), 10)


def _ring(p, spec):
    w, h = p.width, p.height
    p.fill_ellipse(0, 0, w, h, (255, 255, 255, 150))
    rim = max(3, w // 10)
    p.fill_ellipse(rim, rim, w - 2 * rim, h - 2 * rim, (255, 255, 255, 40))


def _firefly(p, spec):
    glow(p, (250, 240, 150))
    p.fill_ellipse(p.width // 3, p.height // 3, p.width // 3, p.height // 3, (255, 250, 180, 255))


def _rain(p, spec):
    p.line(0, p.height - 1, p.width, 0, max(1, p.height // 3), (190, 210, 240, 200))


def _door(p, spec):
    w, h = p.width, p.height
    p.fill_rect(0, h // 6, w, h - h // 6, (90, 60, 40, 255))
    p.fill_ellipse(0, 0, w, h // 3, (90, 60, 40, 255))
    p.fill_rect(w // 8, h // 6, w - w // 4, h - h // 6, (40, 28, 20, 255))
    p.fill_ellipse(w // 8, h // 24, w - w // 4, h // 4, (40, 28, 20, 255))
    p.fill_rect(w * 5 // 8, h * 3 // 5, max(3, w // 12), max(3, w // 12), colours.GOLD)


def _ladder(p, spec):
    w, h = p.width, p.height
    p.fill_rect(w // 5, 0, max(3, w // 10), h, WOOD)
    p.fill_rect(w * 4 // 5 - max(3, w // 10), 0, max(3, w // 10), h, WOOD)
    for row in range(4):
        p.fill_rect(w // 5, h * row // 4 + h // 8, w * 3 // 5, max(2, h // 16), WOOD)


def _move_button(p, spec):
    p.fill_ellipse(0, 0, p.width, p.height, (30, 30, 40, 150))
    kind = {"up": "up", "down": "down"}.get(spec.name.rsplit(".", 1)[0].split("_")[-1])
    if kind:
        sign(p, kind, colours.WHITE, colours.BLACK)
    else:
        inner = canvas.Canvas(p.width // 2, p.height * 2 // 3, CLEAR)
        _door(inner, spec)
        p.paste(inner, p.width // 4, p.height // 6)


EFFECTS = {"uef02_hpbonus": _heart, "uef02_mpbonus": _orb, "bossdie_bossdie": _explosion,
           "uibattle_mark": _ring, "uibattle_pad": _ring, "u0120": _ring, "b0312": _firefly, "rain": _rain,
           "exit_door": _door, "exit_ladder": _ladder}
EFFECT_SUFFIXES = [("_spark", _spark), ("_slash", _slash), ("coin_standby_1", _coin), ("coin_standby_2", _coin),
                   ("box_standby_1", _pickup_box), ("box_standby_2", _pickup_box), ("_level1", _stars),
                   ("_level2", _stars), ("_level3", _stars), ("movebutton_up", _move_button),
                   ("movebutton_down", _move_button), ("movebutton_exit", _move_button)]
