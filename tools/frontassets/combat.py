"""Armatures of the monsters, the bosses and the combat effects, and the monsters' HP bar pictures.

A monster's boxes are [x, y, w, h] with the origin at its feet, facing right; an effect's are
centred on its origin.
"""

import json
import os

from .armatures import NO_BOX, animation, armature, bone, export

DATA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "data")

ENEMY_ACTION_NAME = ["stand", "move", "attack", "normal", "stay", "blast", "highblast", "pursuit",
                     "flydown", "landing", "die", "bullet"]
ATTACK_RECT_NAME = ["attack_rect", "attack_rect2"]
# Knock-back events by reaction animation: the number of steps of its table.
KNOCKBACK_STEPS = {"normal": ("normaloffsetxy", 6), "blast": ("blastoffsetxy", 11),
                   "highblast": ("highblastoffsetxy", 13), "pursuit": ("pursuitoffsetxy", 8)}
# Frame counts. Every animation plays once: the monster replays stand, move, attack and bullet
# itself and counts their completions, and the reactions' ends move its states on.
ENEMY_FRAMES = {"stand": 40, "move": 36, "attack": 40, "normal": 24, "stay": 24, "blast": 44,
                "highblast": 52, "pursuit": 34, "flydown": 6, "landing": 12, "die": 40, "bullet": 40}
ENEMY_BONES = ["block", "ignore", "hit", "body"]
# The HP bar: the frame and the bar that fills it.
HP_BAR_FRAME = "enemyhp2.png"
HP_BAR = "enemyhp1.png"
HP_BAR_SIZE = (48, 6)


def monster_armature_names():
    with open(os.path.join(DATA_DIR, "enemy.json"), encoding="utf-8") as source:
        return sorted({row["jason"] for row in json.load(source)})


def knockback_events(action):
    if action not in KNOCKBACK_STEPS:
        return []
    prefix, steps = KNOCKBACK_STEPS[action]
    return ["%s%d" % (prefix, i) for i in range(steps)]


def monster(name, size):
    width, height = size
    body = (-width // 2, 0, width, height)
    reach = (0, height // 4, width, height // 2)
    bones = [bone("block", body), bone("ignore", (body[0] - 4, 0, width + 8, height + 4)),
             bone("hit", reach), bone("body", body, ["%s_body.png" % name])]
    animations = []
    for action in ENEMY_ACTION_NAME:
        frames = ENEMY_FRAMES[action]
        events = [(2 + 2 * i, event) for i, event in enumerate(knockback_events(action))]
        boxes = None
        if action in ("attack", "bullet"):
            # The reach shows only while the strike lands.
            events = [(frames // 2, ATTACK_RECT_NAME[0]), (frames // 2 + 6, ATTACK_RECT_NAME[1])]
            boxes = {"hit": [(0, 0, 0, 0, 0), (frames // 2 - 2,) + reach, (frames // 2 + 10, 0, 0, 0, 0)]}
        elif action == "die":
            boxes = {"body": [(0,) + body, (frames - 10, body[0] + width // 4, 0, width // 2, height // 2)]}
        animations.append(animation(action, frames, False, 2, events, boxes))
    return export(armature(name, bones, animations))


def _monster_size(index):
    return (40 + 4 * (index % 5), 36 + 6 * (index % 4))


# ---------------------------------------------------------------- bosses

BOSS_ACTION_NAME = ["stand", "move", "normal", "stay", "blast", "highblast", "pursuit", "flydown", "landing",
                    "die", "fury", "impact", "attack1", "attack2", "attack3", "attack4", "attack5", "attack6",
                    "attack"]
BOSS_KNOCKBACK_STEPS = {"normal": ("normaloffsetxy", 6), "blast": ("blastoffsetxy", 6),
                        "highblast": ("highblastoffsetxy", 8), "pursuit": ("pursuitoffsetxy", 8)}
ATTACK_OFFSET_EVENT = "attack2offsetx"
BOSS_DASH_STEPS = 8
# Walking and falling repeat; the boss counts or waits for the end of every other animation.
BOSS_LOOPS = {"move", "flydown"}
BOSS_FRAMES = {"stand": 40, "move": 36, "normal": 24, "stay": 24, "blast": 30, "highblast": 40, "pursuit": 34,
               "flydown": 6, "landing": 12, "die": 60, "fury": 40, "impact": 30, "attack1": 40, "attack2": 40,
               "attack3": 40, "attack4": 36, "attack5": 24, "attack6": 40, "attack": 40}
# The strike each attack lands: "attack_rect" a hit, "attack_rect2" a blast.
BOSS_STRIKES = {"attack1": ATTACK_RECT_NAME[0], "attack2": ATTACK_RECT_NAME[0], "attack3": ATTACK_RECT_NAME[1],
                "attack4": ATTACK_RECT_NAME[0], "attack5": ATTACK_RECT_NAME[0], "attack6": ATTACK_RECT_NAME[1],
                "attack": ATTACK_RECT_NAME[0]}
BOSS_BONES = ["block", "ignore", "hit", "body"]
BOSS_SIZE = (120, 140)


# The battle world loads these boss armatures into every room, whether or not a row of the boss
# table names them.
ROOM_BOSS_ARMATURES = ["eb01", "eb02", "eb02_1", "eb04"]


def boss_armature_names():
    with open(os.path.join(DATA_DIR, "enemyboss.json"), encoding="utf-8") as source:
        return sorted({row["jason"] for row in json.load(source)} | set(ROOM_BOSS_ARMATURES))


def boss_events(action):
    if action in BOSS_KNOCKBACK_STEPS:
        prefix, steps = BOSS_KNOCKBACK_STEPS[action]
        return [(2 + 2 * i, "%s%d" % (prefix, i)) for i in range(steps)]
    events = []
    if action == "attack2":
        events = [(2 + 2 * i, ATTACK_OFFSET_EVENT) for i in range(BOSS_DASH_STEPS)]
    if action in BOSS_STRIKES:
        events.append((BOSS_FRAMES[action] // 2 + 2, BOSS_STRIKES[action]))
    return events


def boss(name):
    width, height = BOSS_SIZE
    body = (-width // 2, 0, width, height)
    reach = (0, height // 6, width * 3 // 2, height * 2 // 3)
    bones = [bone("block", body), bone("ignore", (body[0] - 6, 0, width + 12, height + 6)),
             bone("hit", reach), bone("body", body, ["%s_body.png" % name])]
    animations = []
    for action in BOSS_ACTION_NAME:
        frames = BOSS_FRAMES[action]
        boxes = None
        if action in BOSS_STRIKES:
            # The reach shows only while the strike lands.
            strike = BOSS_FRAMES[action] // 2 + 2
            boxes = {"hit": [(0, 0, 0, 0, 0), (strike - 2,) + reach, (strike + 4, 0, 0, 0, 0)]}
        animations.append(animation(action, frames, action in BOSS_LOOPS, 2, boss_events(action), boxes))
    return export(armature(name, bones, animations))


# ---------------------------------------------------------------- combat effects

EFFECT_ACTION_NAME = {
    "ef01": ["normal", "critical", "normal2", "critical2"],
    "ef02": ["circle"],
    "ef03": ["ef03", "ef03_2"],
    "ef04": ["horizontal", "vertical", "central"],
    "ef05": ["ef05"],
}
EFFECT_FRAMES = {"ef01": 18, "ef02": 20, "ef03": 30, "ef04": 40, "ef05": 60}
# ef04's speed lines and ef05's transformation light repeat; the others play once and remove
# themselves at their end.
EFFECT_LOOPS = {"ef04", "ef05"}
EFFECT_BOX = {"ef01": (-20, -20, 40, 40), "ef02": (-24, -24, 48, 48), "ef03": (-40, -40, 80, 80),
              "ef04": (-400, -240, 800, 480), "ef05": (-400, -240, 800, 480)}


def effect(name):
    box = EFFECT_BOX[name]
    grown = (box[0] * 3 // 2, box[1] * 3 // 2, box[2] * 3 // 2, box[3] * 3 // 2)
    frames = EFFECT_FRAMES[name]
    animations = [animation(action, frames, name in EFFECT_LOOPS, 0,
                            boxes={"spark": [(0,) + box, (frames // 2,) + grown]})
                  for action in EFFECT_ACTION_NAME[name]]
    return export(armature(name, [bone("spark", box, ["%s_spark.png" % name])], animations))


def armature_files():
    files = {}
    for index, name in enumerate(monster_armature_names()):
        files[name + ".ExportJson"] = (lambda n=name, s=_monster_size(index): monster(n, s))
    for name in boss_armature_names():
        files[name + ".ExportJson"] = (lambda n=name: boss(n))
    for name in EFFECT_ACTION_NAME:
        files[name + ".ExportJson"] = (lambda n=name: effect(n))
    for name, (actions, events, loops) in BULLET_ARMATURES.items():
        files[name + ".ExportJson"] = (lambda n=name, a=actions, e=events, l=loops: bullet(n, a, e, l))
    return files


def required():
    entries = {}
    for name in monster_armature_names():
        entries[name + ".ExportJson"] = [(name, ENEMY_ACTION_NAME, ENEMY_BONES, {})]
    for name in boss_armature_names():
        entries[name + ".ExportJson"] = [(name, BOSS_ACTION_NAME, BOSS_BONES, {})]
    for name, actions in EFFECT_ACTION_NAME.items():
        entries[name + ".ExportJson"] = [(name, actions, [], {})]
    for name, (actions, _, _) in BULLET_ARMATURES.items():
        entries[name + ".ExportJson"] = [(name, actions, BULLET_BONES, {})]
    return entries


def must_complete():
    played_once = {name: list(ENEMY_ACTION_NAME) for name in monster_armature_names()}
    for name in boss_armature_names():
        played_once[name] = [action for action in BOSS_ACTION_NAME if action not in BOSS_LOOPS]
    for name, actions in EFFECT_ACTION_NAME.items():
        if name not in EFFECT_LOOPS:
            played_once[name] = list(actions)
    for name, (actions, _, loops) in BULLET_ARMATURES.items():
        played_once[name] = [action for action in actions if action not in loops]
    return played_once


def register_pictures(images):
    images.need(HP_BAR_FRAME, HP_BAR_SIZE[0] + 2, HP_BAR_SIZE[1] + 2, "frame")
    images.need(HP_BAR, HP_BAR_SIZE[0], HP_BAR_SIZE[1], colour=(200, 40, 40))


# ---------------------------------------------------------------- hero attack objects

# Animations by hero kind, in kind order; the staff fighter's bolt chain (kind 5) and meteor
# (kind 15) repeat until their hero or their fall ends them.
HERO1_BULLET_ACTION_NAME = ["jumpd_1", "attack1_1", "attack2_1", "attack3_1", "strike1_1", "strike2_1",
                            "strike3_1", "impact1_1", "impact2_1", "impact3_1", "impact4_1", "impact5_1",
                            "impact5_2"]
HERO2_BULLET_ACTION_NAME = ["attack1_1", "attack1_2", "attack1_3", "attack1_4", "attack1_5", "attack1_6",
                            "strike1_1", "strike1_2", "strike2_1", "strike3_1", "impact1_1", "impact1_2",
                            "impact2_1", "impact3_1", "impact3_2", "impact3_3", "impact3_4", "impact4_1",
                            "impact4_2", "impact5_1", "impact6_1", "impact6_2", "impact6_3"]
HERO2_BULLET_LOOPS = {"attack1_6", "impact3_3"}
BULLET_BONES = ["hit1", "hit2"]
BULLET_FRAMES = 30
# The staff skill-1 wave steps forward on 45 frame events.
IMPACT1_STEPS = 45
# The hit boxes, in front of the origin (the hero's feet when bound).
BULLET_HIT1 = (0, 0, 160, 120)
BULLET_HIT2 = (-60, 0, 120, 120)
# Which hit event each animation carries, with the events that follow a landed hit.
SWORD_BULLET_EVENTS = {
    "jumpd_1": [(8, "at1_hit3")],
    "attack1_1": [(8, "at1_hit1"), (9, "at_slow")],
    "attack2_1": [(8, "at1_hit1"), (9, "at_slow")],
    "attack3_1": [(8, "at1_hit3"), (9, "at_slow"), (10, "at_shake")],
    "strike1_1": [(6, "at1_hit2"), (12, "at1_hit2")],
    "strike2_1": [(6, "at1_hit4")],
    "strike3_1": [(8, "at2_hit3"), (9, "at_shake")],
    "impact1_1": [(6, "at1_hit2"), (14, "at1_hit3"), (15, "at_slow")],
    "impact2_1": [(8, "at1_hit4")],
    "impact3_1": [(4, "at_alwaysshake"), (10, "at2_hit5")],
    "impact4_1": [(4, "at2_hit1"), (16, "at2_hit1")],
    "impact5_1": [(8, "at2_hit2"), (20, "at2_hit3")],
    "impact5_2": [(4, "at1_hit1"), (16, "at1_hit1")],
}
STAFF_BULLET_EVENTS = {
    "attack1_1": [(10, "at1_hit1")],
    "attack1_2": [(10, "at1_hit1")],
    "attack1_3": [(10, "at1_hit1")],
    "attack1_4": [(8, "at1_hit3")],
    "attack1_5": [(8, "at1_hit3")],
    "attack1_6": [(10, "at1_hit2")],
    "strike1_1": [(8, "at1_hit1")],
    "strike1_2": [(8, "at1_hit3")],
    "strike2_1": [(8, "at1_hit4")],
    "strike3_1": [(8, "at2_hit3"), (9, "at_shake")],
    "impact1_1": [(8, "at1_hit2")],
    "impact1_2": [(i, "impact1offsetx%d" % i) for i in range(IMPACT1_STEPS)] + [(10, "at1_hit1"), (30, "at1_hit3")],
    "impact2_1": [(8, "at1_hit4")],
    "impact3_1": [(8, "at1_hit2")],
    "impact3_2": [(8, "at1_hit2")],
    "impact3_3": [(10, "at1_hit1")],
    "impact3_4": [(2, "at_alwaysshake"), (4, "at2_hit3")],
    "impact4_1": [(8, "at2_hit2")],
    "impact4_2": [(8, "at1_hit5")],
    "impact5_1": [(8, "at2_hit4"), (9, "at_slow")],
    "impact6_1": [(8, "at2_hit1")],
    "impact6_2": [(6, "at_bullet_h2_impact6")],
    "impact6_3": [(8, "at1_hit3"), (9, "at_shake")],
}


def bullet_frames(action):
    return BULLET_FRAMES + 20 if action == "impact1_2" else BULLET_FRAMES


def bullet(name, actions, events, loops):
    # The frame events hang on "block", which shows nothing.
    bones = [bone("block", NO_BOX), bone("hit1", BULLET_HIT1), bone("hit2", BULLET_HIT2),
             bone("slash", BULLET_HIT1, ["%s_slash.png" % name])]
    animations = [animation(action, bullet_frames(action), action in loops, 0, sorted(events[action]))
                  for action in actions]
    return export(armature(name, bones, animations))


BULLET_ARMATURES = {
    "h00_1": (HERO1_BULLET_ACTION_NAME, SWORD_BULLET_EVENTS, set()),
    "h01_1": (HERO2_BULLET_ACTION_NAME, STAFF_BULLET_EVENTS, HERO2_BULLET_LOOPS),
    "h01_2": (HERO2_BULLET_ACTION_NAME, STAFF_BULLET_EVENTS, HERO2_BULLET_LOOPS),
}
