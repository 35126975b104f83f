"""Armature files of the title, the town, the touch trail, the fireflies and the world map.

Boxes are [x, y, w, h] in armature space: origin at the feet (or the centre for effects), y up,
facing right. Animations run at 60 frames per second.
"""

from . import images, names

FPS = 60


def bone(name, box, displays=None, display=0):
    entry = {"name": name}
    if displays:
        for picture in displays:
            images.need(picture, box[2], box[3])
        entry["displays"] = list(displays)
        entry["display"] = display
    entry["box"] = list(box)
    return entry


def animation(name, frames, loop, blend=2, events=None, boxes=None):
    entry = {"name": name, "frames": frames, "loop": loop, "blend": blend}
    if events:
        entry["events"] = [{"frame": frame, "bone": "block", "name": event} for frame, event in events]
    if boxes:
        entry["boxes"] = {bone_name: [list(key) for key in keys] for bone_name, keys in boxes.items()}
    return entry


def armature(name, bones, animations):
    return {"name": name, "bones": bones, "animations": animations}


def export(*armatures):
    return {"armatures": list(armatures), "fps": FPS}


NO_BOX = (0, 0, 0, 0)
HIDDEN = (0,) + NO_BOX  # a box key that shows nothing from frame 0 on


def _only(shown, all_bones):
    """Per-animation boxes that hide every bone except those in shown (bone -> box keys)."""
    boxes = {name: [HIDDEN] for name in all_bones if name not in shown}
    boxes.update(shown)
    return boxes


# ---------------------------------------------------------------- title

def opening():
    logo, tap = (-210, 0, 420, 160), (-120, -120, 240, 36)
    return export(armature("opening", [
        bone("logo", logo, ["opening_logo.png"]),
        bone("tap", tap, ["opening_tap.png"]),
    ], [
        animation("opening", 90, False, boxes={
            "logo": [(0, -21, 8, 42, 16), (15, -105, 4, 210, 80), (30, -210, 0, 420, 160)],
            "tap": [HIDDEN]}),
        animation("standby", 60, True, boxes={"tap": [(0,) + tap, (40,) + NO_BOX]}),
        animation("click", 30, False, boxes={"tap": [(0, -132, -124, 264, 44), (8,) + tap, (16,) + NO_BOX]}),
    ]))


# ---------------------------------------------------------------- walking figures and heroes

# Frame counts, loop flags and frame events of the hero states. Animations whose completion
# moves the state machine on play once; standing, walking, climbing and falling repeat.
_HERO_TIMING = {
    "0_stand": (40, True), "1_move": (36, True), "2_ladder": (30, True), "3_climb": (30, True),
    "4_jump": (20, False), "5_jumpd": (20, False), "6_flydown": (20, True), "7_landing": (10, False),
    "8_hit": (18, False), "9_blast": (40, False), "10_dead": (60, False),
    "11_attack1": (20, False), "12_atpass1": (16, False), "13_attack2": (20, False),
    "14_atpass2": (16, False), "15_attack3": (24, False), "16_atpass3": (18, False),
    "17_strike1": (24, False), "18_stpass1": (14, False), "19_strike2": (24, False),
    "20_stpass2": (18, False), "21_strike3": (20, False), "22_stpass3": (16, False),
    "23_compact1": (30, False), "24_impact1": (40, False), "25_compact2": (30, False),
    "26_impact2": (40, False), "27_compact3": (30, False), "28_impact3": (40, False),
    "29_compact4": (30, False), "30_impact4": (40, False), "31_compact5": (30, False),
    "32_impact5": (40, False), "33_compact6": (30, False), "34_impact6": (40, False),
}

_HERO_EVENTS = [
    {
        "11_attack1": [(6, "attack1offsetx")],
        "13_attack2": [(6, "attack2offsetx")],
        "15_attack3": [(8, "attack3offsetx")],
        "17_strike1": [(2 + 2 * i, "strike1offsetx%d" % i) for i in range(10)],
        "19_strike2": [(2 + 2 * i, "strike2offsety%d" % i) for i in range(5)],
        "20_stpass2": [(2 + 2 * i, "stpass2offsety%d" % i) for i in range(6)],
        "21_strike3": [(4, "strike3offsetx")],
        "30_impact4": [(12, "at_bullet_h1_impact4")],
    },
    {
        "5_jumpd": [(4, "at_bullet_h2_jumpd")],
        "13_attack2": [(10, "at_bullet_h2_attack2")],
        "19_strike2": [(2 + 2 * i, "strike2offsety%d" % i) for i in range(6)] + [(14, "at_bullet_h2_strike2")],
        "26_impact2": [(2 + 2 * i, "impact2offsety%d" % i) for i in range(6)] + [(14, "at_bullet_h2_impact2")],
        "28_impact3": [(16, "at_bullet_h2_impact3")],
        "32_impact5": [(16, "at_bullet_h2_impact5")],
    },
]

# Where the weapon is during the tap attacks: (first frame, weapon bone) in frame order. Drawn
# back behind the shoulder until the attack's step forward, then in the hand again.
_HERO_SWINGS = [
    {"11_attack1": [(0, "3"), (6, "1")],
     "13_attack2": [(0, "2"), (6, "1")],
     "15_attack3": [(0, "3"), (4, "2"), (8, "1")]},
    {"11_attack1": [(0, "2"), (8, "1")]},
]

HAT_BOX = (-16, 78, 32, 20)
HAT_BRIM_BOX = (-18, 72, 36, 10)
WEAPON_BOXES = [
    {"1": (8, 30, 60, 14), "2": (-52, 44, 60, 14), "3": (-30, 56, 60, 14)},
    {"1": (6, 26, 64, 12), "2": (-58, 40, 64, 12)},
]
WEAPON_TABLES = [names.WEAPON_IMAGE_10, names.WEAPON_IMAGE_11]
BODY_BOX = (-20, 0, 40, 80)


def hero_bone_names(kind):
    return ["block", "hit1", "body", "0", "0_1"] + list(WEAPON_BOXES[kind])


def _hero(kind):
    name = "h%02d_0" % kind
    weapons = WEAPON_BOXES[kind]
    bones = [bone("block", (-20, 0, 40, 90)), bone("hit1", (10, 10, 90, 70))]
    back = [w for w in weapons if w != "1"]
    bones += [bone(w, weapons[w], WEAPON_TABLES[kind]) for w in back]
    bones.append(bone("body", BODY_BOX, ["h%02d_body.png" % kind]))
    bones.append(bone("0_1", HAT_BRIM_BOX, names.WEAPON_IMAGE_20B))
    bones.append(bone("0", HAT_BOX, names.WEAPON_IMAGE_20))
    bones.append(bone("1", weapons["1"], WEAPON_TABLES[kind]))

    def lifted(box, dy):
        return (box[0], box[1] + dy, box[2], box[3])

    motion = {
        "0_stand": {"body": [(0,) + BODY_BOX, (20,) + lifted(BODY_BOX, 2)]},
        "1_move": {"body": [(0,) + BODY_BOX, (9,) + lifted(BODY_BOX, 3), (18,) + BODY_BOX,
                            (27,) + lifted(BODY_BOX, 3)],
                   "1": [(0,) + weapons["1"], (18,) + lifted(weapons["1"], 4)]},
    }
    # The fighter holds one weapon: the other weapon bones are the poses it passes through in
    # a swing, so each shows only while the weapon is there and the hand is empty meanwhile.
    for action, poses in _HERO_SWINGS[kind].items():
        keys = {w: [] for w in weapons}
        for start, held in poses:
            for w in weapons:
                keys[w].append((start,) + (weapons[w] if w == held else NO_BOX))
        motion.setdefault(action, {}).update(keys)
    animations = []
    for action in names.HERO_ACTION_NAME:
        frames, loop = _HERO_TIMING[action]
        if kind == 1 and action == "13_attack2":
            frames, loop = 30, True  # the bolt chain lasts as long as this repeats
        blend = 4 if action in ("0_stand", "1_move") else 2
        boxes = {w: [HIDDEN] for w in weapons if w != "1"}
        boxes.update(motion.get(action, {}))
        animations.append(animation(action, frames, loop, blend, _HERO_EVENTS[kind].get(action), boxes))
    return export(armature(name, bones, animations))


def _skin_sheet(name, table, box):
    """The skin pictures of one equipment table, loaded beside the hero armatures."""
    return export(armature(name, [bone("skin", box, table)], [animation("stand", 1, True, 0)]))


# ---------------------------------------------------------------- effects

def fireflies():
    glow = (-8, -8, 16, 16)
    images.need("b0312.png", glow[2], glow[3], colour=(250, 240, 150))
    # File order "1".."4": the night decor's star nodes play index 0, a slow soft twinkle.
    animations = []
    for number, frames in (("1", 60), ("2", 50), ("3", 40), ("4", 30)):
        size = 8 + 4 * int(number)
        animations.append(animation(number, frames, True, 0, boxes={"glow": [
            (0, -size // 2, -size // 2, size, size), (frames // 2,) + glow]}))
    return export(armature("b0312", [bone("glow", glow, ["b0312.png"])], animations))


def scenery_strip():
    """Chapter 1's first foreground strip: one window-wide piece swaying gently, repeated over the room."""
    width, height = 800, 120
    images.need("b0121.png", width, height)
    strip = (0, 0, width, height)
    animations = [animation("b0121", 120, True, 0, boxes={"strip": [(0,) + strip, (60, 0, -4, width, height)]})]
    return export(armature("b0121", [bone("strip", strip, ["b0121.png"])], animations))


def touch_marks():
    mark, pad = (-24, -24, 48, 48), (-80, -80, 160, 160)
    all_bones = ["mark", "pad"]
    return export(armature("uibattle", [
        bone("mark", mark, ["uibattle_mark.png"]),
        bone("pad", pad, ["uibattle_pad.png"]),
    ], [
        animation("release", 20, False, 0, boxes=_only(
            {"mark": [(0,) + mark, (8, -32, -32, 64, 64), (16, -40, -40, 80, 80), (19,) + NO_BOX]}, all_bones)),
        animation("draw", 30, True, 0, boxes=_only({"mark": [(0,) + mark, (15, -28, -28, 56, 56)]}, all_bones)),
        animation("pad", 60, True, 0, boxes=_only({"pad": [(0,) + pad]}, all_bones)),
        animation("fallow", 18, False, 0, boxes=_only(
            {"mark": [(0,) + mark, (6, -16, -16, 32, 32), (12, -8, -8, 16, 16), (17,) + NO_BOX]}, all_bones)),
    ]))


# ---------------------------------------------------------------- world map

def clouds():
    def pair(x):
        return {"cloud_left": (-420 - x, -240, 420, 480), "cloud_right": (x, -240, 420, 480)}

    def keys(offsets):
        steps = {"cloud_left": [], "cloud_right": []}
        for frame, x in offsets:
            for side, box in pair(x).items():
                steps[side].append((frame,) + box)
        return steps

    start = pair(0)
    return export(armature("mapcloud", [
        bone("cloud_left", start["cloud_left"], ["mapcloud_left.png"]),
        bone("cloud_right", start["cloud_right"], ["mapcloud_right.png"]),
    ], [
        animation("cloud1", 48, False, 0, boxes=keys([(0, 400), (12, 250), (24, 100), (36, 0)])),
        animation("cloud2", 48, False, 0, boxes=keys([(0, 0), (12, 100), (24, 250), (36, 400)])),
    ]))


FLAG_BONES = ["flag_normal", "flag_boss", "flag_special1", "flag_special2", "star3", "star2", "star1", "star0"]
FLAG_BOX = (-16, 0, 32, 48)
STAR_BOX = (-30, -24, 60, 20)


def flags():
    bones = []
    for bone_name in FLAG_BONES:
        box = STAR_BOX if bone_name.startswith("star") else FLAG_BOX
        bones.append(bone(bone_name, box, ["flag_%s.png" % bone_name.replace("flag_", "")]))
    animations = []
    for action, bone_name in zip(names.FLAG_ACTION_NAME, FLAG_BONES):
        box = STAR_BOX if bone_name.startswith("star") else FLAG_BOX
        raised = (box[0], box[1] + 3, box[2], box[3])
        animations.append(animation(action, 40, True, 0,
                                    boxes=_only({bone_name: [(0,) + box, (20,) + raised]}, FLAG_BONES)))
    return export(armature("flag", bones, animations))


# ---------------------------------------------------------------- battle banners

# Banner animations in the index order the battle plays them by; each plays once and its end
# moves the room flow on.
BANNER_ACTIONS = {"uef03": ["gamestart", "gameclear"], "uef04": ["bossappear", "rarebossappear"],
                  "rarebossappear": ["appear"]}
BANNER_FRAMES = 90
BANNER_BOX = (-200, -60, 400, 120)


def banner(name):
    """One bone per animation, each shown only in its own animation, growing in and then held."""
    actions = BANNER_ACTIONS[name]
    bones = [bone(action, BANNER_BOX, ["%s_%s.png" % (name, action)]) for action in actions]
    small = (BANNER_BOX[0] // 2, BANNER_BOX[1] // 2, BANNER_BOX[2] // 2, BANNER_BOX[3] // 2)
    frames = BANNER_FRAMES + (30 if name == "rarebossappear" else 0)
    animations = [animation(action, frames, False, 0, boxes=_only(
        {action: [(0,) + small, (10,) + BANNER_BOX, (frames - 10,) + NO_BOX]}, actions)) for action in actions]
    return export(armature(name, bones, animations))


# ---------------------------------------------------------------- menu effects

# The UI effects of type 1, by index: the bag's enhancement lights its stars with 0 and 1.
UI_EFFECT_1_ACTION_NAME = ["bigstar", "smallstar", "superattack", "compact"]


# The HUD shows the lasting "superattack" mark at scale 2 on its 40 x 40 slot, so that mark is a
# small pulse that loops; the others are short bursts that end.
SUPERATTACK_SPARK = (-8, -8, 16, 16)
SUPERATTACK_GROWN = (-10, -10, 20, 20)


def ui_effects_1():
    spark = (-24, -24, 48, 48)
    bones = [bone("spark", spark, ["uef01_spark.png"])]
    animations = []
    for action in UI_EFFECT_1_ACTION_NAME:
        if action == "superattack":
            pulse = [(0,) + SUPERATTACK_SPARK, (30,) + SUPERATTACK_GROWN]
            animations.append(animation(action, 60, True, 0, boxes={"spark": pulse}))
            continue
        grown = (-36, -36, 72, 72)
        animations.append(animation(action, 30, False, 0, boxes={"spark": [(0,) + spark, (15,) + grown, (25,) + spark]}))
    return export(armature("uef01", bones, animations))


# ---------------------------------------------------------------- battle effects

# Effect animations in the index order UIEffect plays them by, with whether each plays once (its
# completion removes the effect) or loops (it stays until something else removes it).
PICKUP_ACTIONS = [("coin_standby_1", True), ("coin_standby_2", False), ("box_standby_1", True),
                  ("box_standby_2", False), ("hpbonus", True), ("mpbonus", True)]
BOSS_DIE_ACTIONS = [("bossdie", False)]
EFFECT_FRAMES = 40
EFFECT_BOX = (-32, -32, 64, 64)
# The pick-ups' body, tested against the lead hero's.
PICKUP_BLOCK_BOX = (-16, -16, 32, 32)


def effect_set(name, actions, extra_bones=(), frames=EFFECT_FRAMES):
    """One bone per animation, each shown only in its own animation, pulsing; extra bones carry
    no picture."""
    names_only = [action for action, _ in actions]
    bones = [bone(action, EFFECT_BOX, ["%s_%s.png" % (name, action)]) for action in names_only]
    bones += [bone(bone_name, box) for bone_name, box in extra_bones]
    small = tuple(v // 2 for v in EFFECT_BOX)
    animations = [animation(action, frames, loop, 0, boxes=_only(
        {action: [(0,) + small, (frames // 2,) + EFFECT_BOX]}, names_only))
        for action, loop in actions]
    return export(armature(name, bones, animations))


# ---------------------------------------------------------------- treasure chests

# The draws play "box" before each draw and wait for its end; a common ten-draw result rises
# with "iconappear" (also awaited), a rare one glows with "backlight" until the window goes.
CHEST_FRAMES = 60
ICON_APPEAR_FRAMES = 12
# The same chests stand closed ("stand") as the battle rooms' treasure boxes, opened by an
# attack with "box" and hit through their bone "block".
DIAMOND_CHEST_ACTIONS = ["stand", "box"]
GOLD_CHEST_ACTIONS = ["stand", "box", "iconappear", "backlight"]
CHEST_BLOCK = (-60, -40, 120, 90)


def chest(name, actions):
    lid = (-60, -40, 120, 90)
    open_lid = (-70, -30, 140, 110)
    glow = (-40, -40, 80, 80)
    bones = [bone("chest", lid, ["%s_chest.png" % name]), bone("light", glow, ["%s_light.png" % name], display=-1),
             bone("block", CHEST_BLOCK)]
    moves = {
        "box": animation("box", CHEST_FRAMES, False, 0, boxes=_only(
            {"chest": [(0,) + lid, (30,) + open_lid, (50,) + lid]}, ["chest", "light"])),
        "iconappear": animation("iconappear", ICON_APPEAR_FRAMES, False, 0, boxes=_only(
            {"light": [(0, -10, -10, 20, 20), (6,) + glow]}, ["chest", "light"])),
        "backlight": animation("backlight", 40, True, 0, boxes=_only(
            {"light": [(0,) + glow, (20, -48, -48, 96, 96)]}, ["chest", "light"])),
        "stand": animation("stand", 40, True, 0, boxes=_only({"chest": [(0,) + lid, (20,) + lid]}, ["chest", "light"])),
    }
    return export(armature(name, bones, [moves[action] for action in actions]))
# ---------------------------------------------------------------- results, reward boxes, defeat

# (animation, loops) of the results screen's banner and burst and the revive button. The banner's
# grades and the burst play once: their ends move the screen on or remove them. The reward boxes
# are the treasure boxes, built with the battle HUD's content.
BATTLE_CLEAR_ACTIONS = [("level1", False), ("level2", False), ("level3", False), ("back", False)]
LEVELUP_ACTIONS = [("levelup", False), ("levelup2", False)]
REVIVE_ACTIONS = [("standby", True), ("click", False)]


def _names(actions):
    return [action for action, _ in actions]


ARMATURE_FILES = {
    "opening.ExportJson": opening,
    "h00_0.ExportJson": lambda: _hero(0),
    "h01_0.ExportJson": lambda: _hero(1),
    "sword_01.ExportJson": lambda: _skin_sheet("sword_01", names.WEAPON_IMAGE_10, WEAPON_BOXES[0]["1"]),
    "staff_01.ExportJson": lambda: _skin_sheet("staff_01", names.WEAPON_IMAGE_11, WEAPON_BOXES[1]["1"]),
    "hat_01.ExportJson": lambda: _skin_sheet("hat_01", names.WEAPON_IMAGE_20, HAT_BOX),
    "hat_02.ExportJson": lambda: _skin_sheet("hat_02", names.WEAPON_IMAGE_20B, HAT_BRIM_BOX),
    "b0312.ExportJson": fireflies,
    "b0121.ExportJson": scenery_strip,
    "uibattle.ExportJson": touch_marks,
    "mapcloud.ExportJson": clouds,
    "flag.ExportJson": flags,
    "uef03.ExportJson": lambda: banner("uef03"),
    "uef04.ExportJson": lambda: banner("uef04"),
    "rarebossappear.ExportJson": lambda: banner("rarebossappear"),
    "uef01.ExportJson": ui_effects_1,
    "uef02.ExportJson": lambda: effect_set("uef02", PICKUP_ACTIONS, [("block", PICKUP_BLOCK_BOX)]),
    "bossdie.ExportJson": lambda: effect_set("bossdie", BOSS_DIE_ACTIONS),
    "box1_g.ExportJson": lambda: chest("box1_g", DIAMOND_CHEST_ACTIONS),
    "box3_w.ExportJson": lambda: chest("box3_w", GOLD_CHEST_ACTIONS),
    "battleclear.ExportJson": lambda: effect_set("battleclear", BATTLE_CLEAR_ACTIONS),
    "levelup.ExportJson": lambda: effect_set("levelup", LEVELUP_ACTIONS),
    "bu0135.ExportJson": lambda: effect_set("bu0135", REVIVE_ACTIONS),
}

# What the code asks of each armature: (armature, animations, bones, bone -> skins in display order).
REQUIRED = {
    "opening.ExportJson": [("opening", names.OPENING_ACTION_NAME, [], {})],
    "h00_0.ExportJson": [("h00_0", names.HERO_ACTION_NAME, ["block", "hit1"],
                          {"0": names.WEAPON_IMAGE_20, "0_1": names.WEAPON_IMAGE_20B,
                           "1": names.WEAPON_IMAGE_10, "2": names.WEAPON_IMAGE_10,
                           "3": names.WEAPON_IMAGE_10})],
    "h01_0.ExportJson": [("h01_0", names.HERO_ACTION_NAME, ["block", "hit1"],
                          {"0": names.WEAPON_IMAGE_20, "0_1": names.WEAPON_IMAGE_20B,
                           "1": names.WEAPON_IMAGE_11, "2": names.WEAPON_IMAGE_11})],
    "sword_01.ExportJson": [("sword_01", [], [], {"skin": names.WEAPON_IMAGE_10})],
    "staff_01.ExportJson": [("staff_01", [], [], {"skin": names.WEAPON_IMAGE_11})],
    "hat_01.ExportJson": [("hat_01", [], [], {"skin": names.WEAPON_IMAGE_20})],
    "hat_02.ExportJson": [("hat_02", [], [], {"skin": names.WEAPON_IMAGE_20B})],
    "b0312.ExportJson": [("b0312", names.FIREFLY_ACTION_NAME, [], {})],
    "b0121.ExportJson": [("b0121", ["b0121"], [], {})],
    "uibattle.ExportJson": [("uibattle", names.SLIDING_EFFECT_ACTION_NAME, [], {})],
    "mapcloud.ExportJson": [("mapcloud", names.CLOUD_ACTION_NAME, [], {})],
    "flag.ExportJson": [("flag", names.FLAG_ACTION_NAME, [], {})],
    "uef03.ExportJson": [("uef03", BANNER_ACTIONS["uef03"], [], {})],
    "uef04.ExportJson": [("uef04", BANNER_ACTIONS["uef04"], [], {})],
    "rarebossappear.ExportJson": [("rarebossappear", BANNER_ACTIONS["rarebossappear"], [], {})],
    "uef01.ExportJson": [("uef01", UI_EFFECT_1_ACTION_NAME, [], {})],
    "uef02.ExportJson": [("uef02", [action for action, _ in PICKUP_ACTIONS], ["block"], {})],
    "bossdie.ExportJson": [("bossdie", [action for action, _ in BOSS_DIE_ACTIONS], [], {})],
    "box1_g.ExportJson": [("box1_g", DIAMOND_CHEST_ACTIONS, ["block"], {})],
    "box3_w.ExportJson": [("box3_w", GOLD_CHEST_ACTIONS, ["block"], {})],
    "battleclear.ExportJson": [("battleclear", _names(BATTLE_CLEAR_ACTIONS), [], {})],
    "levelup.ExportJson": [("levelup", _names(LEVELUP_ACTIONS), [], {})],
    "bu0135.ExportJson": [("bu0135", _names(REVIVE_ACTIONS), [], {})],
}

# Play-once animations: the code waits for their completion.
MUST_COMPLETE = {
    "opening": ["opening", "click"],
    # From landing on, every hero animation completes into the next state, except the staff
    # fighter's bolt chain.
    "h00_0": names.HERO_ACTION_NAME[7:],
    "h01_0": [a for a in names.HERO_ACTION_NAME[7:] if a != "13_attack2"],
    "uibattle": ["release", "fallow"],
    "mapcloud": ["cloud1", "cloud2"],
    "uef03": BANNER_ACTIONS["uef03"],
    "uef04": BANNER_ACTIONS["uef04"],
    "rarebossappear": BANNER_ACTIONS["rarebossappear"],
    # Each star effect and the "compact" mark remove themselves when they complete.
    "uef01": ["bigstar", "smallstar", "compact"],
    "bossdie": [action for action, _ in BOSS_DIE_ACTIONS],
    "box1_g": ["box"],
    "box3_w": ["box", "iconappear"],
    "battleclear": _names(BATTLE_CLEAR_ACTIONS),
    "levelup": _names(LEVELUP_ACTIONS),
    "bu0135": ["click"],
}


def _add_combat():
    from . import combat
    ARMATURE_FILES.update(combat.armature_files())
    REQUIRED.update(combat.required())
    MUST_COMPLETE.update(combat.must_complete())
    from . import status
    ARMATURE_FILES.update(status.armature_files())
    REQUIRED.update(status.required())
    MUST_COMPLETE.update(status.must_complete())


_add_combat()

# The battle HUD's prompts, the exits and the treasure boxes live with the HUD's layout.
from . import battlehud  # noqa: E402

ARMATURE_FILES.update(battlehud.ARMATURE_FILES)
REQUIRED.update(battlehud.REQUIRED)
MUST_COMPLETE.update(battlehud.MUST_COMPLETE)
