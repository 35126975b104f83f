#!/usr/bin/env python3
"""Writes the thirteen data tables of assets/data/ from the rules below.

The tables are committed; tests/data/ runs this script into a temporary folder and compares
its output with the committed files, so edit the rules here and run it again:

    python3 tools/gen_data_tables.py            # rewrites assets/data/
    python3 tools/gen_data_tables.py --out DIR  # writes elsewhere

Standard library only. The output depends on nothing but this file and tools/stage_maps.txt.
"""

import argparse
import json
import os
import sys

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(TOOLS_DIR)

# GoodsType codes.
EQUIP, GEM, ITEM, CHIP = 0, 1, 2, 3

CHAPTERS = 4
STAGES = 5
DIFFICULTIES = 3

# Room types.
START_ROOM, NORMAL_ROOM, BOSS_ROOM, HIDDEN_BOSS_ROOM = 0, 1, 2, 3


def read_map_names():
    names = []
    with open(os.path.join(TOOLS_DIR, "stage_maps.txt"), encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                names.append(line)
    return names


def group(values):
    return "{" + ",".join(str(v) for v in values) + "}"


def groups(rows):
    return ",".join(group(row) for row in rows)


# --- Heroes and skills -------------------------------------------------------------------------

HEROES = [
    {"id": 0, "name": "Sword Fighter", "jason": "h00_0", "ele": 0, "eleForce": 10, "initHp": 900, "hpGrow": 45,
     "initMp": 200, "initPow": 24, "initDex": 16, "initWis": 8, "initLuk": 10, "powGrow": 2.5, "dexGrow": 1.5,
     "wisGrow": 0.5, "lukGrow": 1.0, "wType": 0, "aType": 0,
     "disc": "A swordsman who fights up close with quick chains of cuts."},
    {"id": 1, "name": "Staff Fighter", "jason": "h01_0", "ele": 3, "eleForce": 10, "initHp": 700, "hpGrow": 35,
     "initMp": 300, "initPow": 10, "initDex": 12, "initWis": 24, "initLuk": 12, "powGrow": 0.5, "dexGrow": 1.0,
     "wisGrow": 2.5, "lukGrow": 1.5, "wType": 1, "aType": 1,
     "disc": "A mage who calls down lightning with a staff."},
]

SKILL_KEYS = ["id", "name", "iconId", "type", "cost", "useLevel", "maxLevel", "dmgMod", "modGrow", "maxHp", "maxMp",
              "dmg", "mDmg", "pow", "dex", "wis", "luk", "def", "mDef", "hit", "mHit", "avd", "mAvd", "crit",
              "critAdd", "ignore", "armor", "effect", "value1", "value2", "value3", "disc", "upGrade"]

# Per hero kind, the twelve skills in skill-book order: name, type (0 active, 1 passive), the
# values that differ from zero, and the description whose "#" and "$" the skill book fills.
SKILLS = {
    0: [
        ("Rising Cut", 0, {"cost": 20, "dmgMod": 120, "modGrow": 10}, "Cuts upward for #% damage."),
        ("Whirlwind", 0, {"cost": 30, "dmgMod": 140, "modGrow": 12}, "Spins through foes for #% damage."),
        ("Ground Split", 0, {"cost": 35, "dmgMod": 160, "modGrow": 14}, "Splits the ground for #% damage."),
        ("Stunning Blow", 0, {"cost": 40, "dmgMod": 150, "modGrow": 12, "value1": 2},
         "Strikes for #% damage and stuns for $ s."),
        ("Blade Storm", 0, {"cost": 50, "dmgMod": 200, "modGrow": 16}, "Calls a storm of blades for #% damage."),
        ("Shadow Clones", 0, {"cost": 60, "value1": 20, "value2": 5, "value3": 8},
         "Four clones fight beside you with #% power for $ s."),
        ("Keen Eye", 1, {"hit": 3, "crit": 1}, "Hit +#, critical chance +$%."),
        ("Iron Body", 1, {"pow": 4, "dex": 2}, "Power +#, agility +$."),
        ("Steady Stance", 1, {"armor": 2}, "Super armour chance +#%."),
        ("Piercing Edge", 1, {"ignore": 2}, "Ignores #% of defence."),
        ("Unyielding", 1, {"armor": 1, "ignore": 1}, "Super armour +#%, ignore +$%."),
        ("Crushing Force", 1, {"value1": 5, "value2": 2}, "Heavy blows stun for #% longer."),
    ],
    1: [
        ("Spark", 0, {"cost": 20, "dmgMod": 120, "modGrow": 10}, "Throws a spark for #% damage."),
        ("Chain Lightning", 0, {"cost": 30, "dmgMod": 140, "modGrow": 12}, "Lightning leaps for #% damage."),
        ("Thunder Pillar", 0, {"cost": 35, "dmgMod": 160, "modGrow": 14}, "A pillar of thunder deals #% damage."),
        ("Static Field", 0, {"cost": 40, "dmgMod": 150, "modGrow": 12}, "Charges the air for #% damage."),
        ("Storm Call", 0, {"cost": 50, "dmgMod": 200, "modGrow": 16}, "Calls a storm for #% damage."),
        ("Meteor", 0, {"cost": 60, "dmgMod": 240, "modGrow": 20}, "Drops a meteor for #% damage."),
        ("Arcane Might", 1, {"mDmg": 3}, "Magic damage +#."),
        ("Deep Mind", 1, {"wis": 4}, "Wisdom +#."),
        ("Mana Well", 1, {"maxMp": 10}, "Maximum MP +#."),
        ("Focus", 1, {"crit": 1, "ignore": 1}, "Critical chance +#%, ignore +$%."),
        ("Overload", 1, {"critAdd": 3}, "Critical damage +#%."),
        ("Shock", 1, {"value1": 5, "value2": 2}, "Lightning paralyses for #% longer."),
    ],
}


def skill_rows():
    rows = []
    for kind in (0, 1):
        for n, (name, stype, values, disc) in enumerate(SKILLS[kind]):
            skill_id = (110001 if kind == 0 else 120001) + n
            row = {key: 0 for key in SKILL_KEYS}
            row.update({"id": skill_id, "name": name, "iconId": "sk%d.png" % skill_id, "type": stype,
                        "useLevel": 1 + 3 * n, "maxLevel": 10, "disc": disc, "upGrade": 100 + 50 * n})
            row.update(values)
            rows.append(row)
    return rows


def hero_rows():
    rows = []
    for hero in HEROES:
        first = 110001 if hero["id"] == 0 else 120001
        row = dict(hero)
        row["skill"] = ":".join(str(first + n) for n in range(12))
        rows.append(row)
    return [{key: row[key] for key in HERO_KEYS} for row in rows]


HERO_KEYS = ["id", "name", "jason", "ele", "eleForce", "initHp", "hpGrow", "initMp", "initPow", "initDex", "initWis",
             "initLuk", "powGrow", "dexGrow", "wisGrow", "lukGrow", "wType", "aType", "disc", "skill"]

# --- Monsters and the boss ---------------------------------------------------------------------

OPPONENT_KEYS = ["id", "name", "jason", "ele", "eleForce", "atkType", "type", "aiLv", "initHp", "hpGrow", "initAtk",
                 "atkGrow", "def", "mDef", "hit", "mHit", "avd", "mAvd", "armor", "drop", "gainGold"]

# Kind: name, flyer, element, base HP, base attack.
MONSTER_KINDS = [
    ("Eagle", True, 1, 220, 40),
    ("Mushroom", False, 2, 260, 36),
    ("Snail", False, 2, 320, 30),
    ("Slime", False, 0, 240, 38),
    ("Pig", False, 0, 360, 44),
    ("Bat", True, 4, 200, 42),
    ("Cactus", False, 2, 300, 46),
    ("Bee", True, 1, 210, 48),
    ("Mouse", False, 3, 250, 50),
    ("Scorpion", False, 4, 380, 54),
]

MONSTER_DROP_BASE = 10  # a monster's drop table is MONSTER_DROP_BASE + its id
BOSS_DROP = 9
MATERIAL_FIRST = 5001  # material chip of monster kind k: MATERIAL_FIRST + k


def monster_id(kind, grade):
    return kind + 10 * (grade - 1)


def enemy_rows():
    rows = []
    for grade in (1, 2, 3):
        for kind, (name, flyer, ele, hp, atk) in enumerate(MONSTER_KINDS):
            mid = monster_id(kind, grade)
            scale = grade * grade
            rows.append({
                "id": mid, "name": "%s LV%d" % (name, grade), "jason": "e%02d" % kind, "ele": ele,
                "eleForce": 5 * grade, "atkType": 1 if kind in (5, 8) else 0, "type": 1 if flyer else 0,
                "aiLv": grade, "initHp": hp * scale, "hpGrow": hp * scale // 2, "initAtk": atk * scale,
                "atkGrow": atk * scale // 4, "def": 10 * scale, "mDef": 8 * scale, "hit": 60 + 10 * grade,
                "mHit": 50 + 10 * grade, "avd": 5 * grade, "mAvd": 4 * grade, "armor": 5 * (grade - 1),
                "drop": MONSTER_DROP_BASE + mid, "gainGold": 10 * grade + kind,
            })
    return rows


def boss_rows():
    return [{
        "id": 0, "name": "Mushroom King", "jason": "eb01", "ele": 2, "eleForce": 20, "atkType": 0, "type": 0,
        "aiLv": 1, "initHp": 6000, "hpGrow": 4000, "initAtk": 120, "atkGrow": 60, "def": 60, "mDef": 50,
        "hit": 90, "mHit": 80, "avd": 10, "mAvd": 10, "armor": 20, "drop": BOSS_DROP, "gainGold": 300,
    }]


# --- Goods -------------------------------------------------------------------------------------

STAT_KEYS = ["dmg", "mDmg", "pow", "dex", "wis", "luk", "def", "mDef", "hit", "mHit", "avd", "mAvd"]

EQUIP_KEYS = ["id", "name", "iconId", "type", "imageId", "grade", "useLevel"] + STAT_KEYS + [
    "effect", "minValue", "maxValue", "disc", "buy", "sell", "buyType", "dungeon"]
GEM_KEYS = ["id", "name", "iconId", "grade", "stock"] + STAT_KEYS + ["disc", "buy", "sell", "buyType", "useLevel",
                                                                     "dungeon"]
ITEM_KEYS = ["id", "name", "iconId", "grade", "stock", "isUse", "effect", "value1", "disc", "buy", "sell", "buyType",
             "dungeon"]
CHIP_KEYS = ["id", "name", "iconId", "grade", "tpye", "stock", "isMake", "makeToType", "makeToId", "isReady", "disc",
             "buy", "sell", "buyType", "dungeon", "makeCost"]

TIERS = 8  # equipment pieces per slot kind, skin index = tier
TIER_NAMES = ["Rusty", "Iron", "Steel", "Silver", "Knight's", "Hero's", "Storm", "Legend"]


def tier_grade(tier):
    return min(4, tier * 5 // TIERS)


def equip_rows():
    rows = []
    # (first id, slot type, noun, main statistics, icon prefix)
    slots = [
        (10001, 0, "Sword", {"dmg": 12, "pow": 6, "hit": 4}, "eq"),
        (11001, 1, "Staff", {"mDmg": 12, "wis": 6, "mHit": 4}, "eq"),
        (20001, 10, "Hat", {"def": 8, "mDef": 8, "avd": 2}, "eq"),
        (30001, 11, "Charm", {"luk": 5, "dex": 5, "mAvd": 2}, "eq"),
    ]
    for first, slot_type, noun, stats, prefix in slots:
        tiers = TIERS if slot_type != 11 else 4
        for tier in range(tiers):
            eid = first + tier
            grade = tier_grade(tier)
            use_level = 1 if tier == 0 else 10 * tier
            row = {key: 0 for key in STAT_KEYS}
            for key, value in stats.items():
                row[key] = value * (tier + 1)
            # Starting pieces carry no effect; the charms give gold or experience; the rest roll
            # one of the statistic effects, the best tiers a fixed damage effect.
            if tier == 0:
                effect, lo, hi = 0, 0, 0
            elif slot_type == 11:
                effect, lo, hi = (18 if tier % 2 else 19), 0, 0
            elif tier >= 6:
                effect, lo, hi = (8 if slot_type != 1 else 9), 0, 0
            else:
                effect, lo, hi = 1, 2, 7
            row.update({
                "id": eid, "name": "%s %s" % (TIER_NAMES[tier], noun), "iconId": "%s%d.png" % (prefix, eid),
                "type": slot_type, "imageId": tier, "grade": grade, "useLevel": use_level,
                "effect": effect, "minValue": lo, "maxValue": hi,
                "disc": "A %s of tier %d." % (noun.lower(), tier + 1),
                "buy": 500 * (tier + 1), "sell": 100 * (tier + 1), "buyType": 0,
            })
            rows.append(row)
    return rows


GEM_FAMILIES = ["pow", "dex", "wis", "luk", "def"]
GEM_NAMES = {"pow": "Ruby", "dex": "Emerald", "wis": "Sapphire", "luk": "Topaz", "def": "Onyx",
             "dmg": "Bloodstone", "mDmg": "Moonstone", "hit": "Opal", "mHit": "Pearl", "avd": "Jade",
             "mAvd": "Amber", "mDef": "Quartz"}
# Gems 9026..9032: one statistic each, the rarest ones last.
RARE_GEMS = [("dmg", 3), ("mDmg", 3), ("hit", 3), ("mHit", 3), ("avd", 4), ("mAvd", 4), ("mDef", 4)]
GEM_SIZES = ["Chipped", "Small", "Clear", "Large", "Perfect"]


def gem_rows():
    rows = []
    specs = []
    for family, stat in enumerate(GEM_FAMILIES):
        for step in range(5):
            grade = [0, 1, 1, 2, 3][step]
            specs.append((9001 + 5 * family + step, stat, step, grade))
    for n, (stat, grade) in enumerate(RARE_GEMS):
        specs.append((9026 + n, stat, 4, grade))
    for gid, stat, step, grade in specs:
        row = {key: 0 for key in STAT_KEYS}
        row[stat] = 4 * (step + 1) * (step + 1)
        row.update({
            "id": gid, "name": "%s %s" % (GEM_SIZES[step], GEM_NAMES[stat]), "iconId": "gem%d.png" % gid,
            "grade": grade, "stock": 99, "disc": "Set in a gem slot: %s +%d." % (stat, row[stat]),
            "buy": 300 * (step + 1), "sell": 60 * (step + 1), "buyType": 0, "useLevel": 1 + 10 * step,
        })
        rows.append(row)
    return rows


ITEMS = [
    # id, name, grade, isUse, effect, value1, description
    (1001, "HP Potion", 0, 1, 1, 300, "Restores 300 HP."),
    (1002, "MP Potion", 0, 1, 2, 100, "Restores 100 MP."),
    (1003, "Star Stone", 2, 0, 0, 0, "Raises a hero's star rank in the hero window."),
    (1004, "Power Tonic", 1, 1, 3, 10, "Attack +10% for one battle."),
    (1005, "Guard Tonic", 1, 1, 4, 10, "Defence +10% for one battle."),
    (1006, "Swift Tonic", 1, 1, 5, 10, "Evasion +10% for one battle."),
    (1007, "Lucky Charm", 1, 1, 6, 20, "Gold found +20% for one battle."),
    (1008, "Wise Charm", 1, 1, 7, 20, "Experience +20% for one battle."),
    (1009, "Life Charm", 2, 1, 8, 20, "Maximum HP +20% for one battle."),
    (1010, "Phoenix Feather", 2, 1, 9, 50, "Revives a fallen hero with half HP."),
]


def item_rows():
    rows = []
    for iid, name, grade, is_use, effect, value1, disc in ITEMS:
        rows.append({"id": iid, "name": name, "iconId": "it%d.png" % iid, "grade": grade, "stock": 99,
                     "isUse": is_use, "effect": effect, "value1": value1, "disc": disc,
                     "buy": 100 * (grade + 1), "sell": 20 * (grade + 1), "buyType": 0})
    return rows


MATERIAL_NAMES = ["Feather", "Spore", "Shell", "Jelly", "Tusk", "Wing", "Thorn", "Stinger", "Whisker", "Claw"]
EXTRA_MATERIALS = [(5011, "Royal Spore", 3), (5012, "Storm Crystal", 4)]

# Recipe chips: id, product (GoodsType, id), ingredients {GoodsType, id, count}, chip kind.
RECIPES = [
    (5101, (EQUIP, 10004), [(CHIP, 5002, 5), (CHIP, 5004, 5)], 1),
    (5102, (EQUIP, 11004), [(CHIP, 5001, 5), (CHIP, 5006, 5)], 1),
    (5103, (EQUIP, 20004), [(CHIP, 5003, 6), (CHIP, 5005, 4)], 1),
    (5104, (EQUIP, 10006), [(CHIP, 5007, 8), (CHIP, 5010, 8), (CHIP, 5011, 1)], 1),
    (5105, (EQUIP, 11006), [(CHIP, 5008, 8), (CHIP, 5009, 8), (CHIP, 5011, 1)], 1),
    (5106, (GEM, 9005), [(GEM, 9004, 2), (ITEM, 1003, 3)], 2),
    (5107, (GEM, 9010), [(GEM, 9009, 2), (ITEM, 1003, 3)], 2),
    (5108, (EQUIP, 30004), [(CHIP, 5012, 2), (EQUIP, 30003, 1), (ITEM, 1003, 5)], 2),
    # Makes an ingredient of recipes 4 and 5, so that a recipe can be followed into another.
    (5109, (CHIP, 5011), [(CHIP, 5001, 3)], 3),
]


def chip_rows():
    rows = []
    for kind, noun in enumerate(MATERIAL_NAMES):
        cid = MATERIAL_FIRST + kind
        rows.append({"id": cid, "name": "%s %s" % (MONSTER_KINDS[kind][0], noun), "iconId": "ch%d.png" % cid,
                     "grade": 0, "tpye": 0, "stock": 999, "isMake": 0, "makeToType": 0, "makeToId": 0,
                     "isReady": "0", "disc": "A crafting material.", "buy": 50, "sell": 10, "buyType": 0,
                     "makeCost": 0})
    for cid, name, grade in EXTRA_MATERIALS:
        rows.append({"id": cid, "name": name, "iconId": "ch%d.png" % cid, "grade": grade, "tpye": 0, "stock": 999,
                     "isMake": 0, "makeToType": 0, "makeToId": 0, "isReady": "0",
                     "disc": "A rare crafting material.", "buy": 500, "sell": 100, "buyType": 0, "makeCost": 0})
    for cid, (make_type, make_id), ingredients, kind in RECIPES:
        rows.append({"id": cid, "name": "Recipe %d" % (cid - 5100), "iconId": "ch%d.png" % cid, "grade": 2,
                     "tpye": kind, "stock": 10, "isMake": 1, "makeToType": make_type, "makeToId": make_id,
                     "isReady": groups(ingredients), "disc": "Crafts a piece from its ingredients.",
                     "buy": 1000, "sell": 200, "buyType": 0, "makeCost": 200})
    return rows


# --- Drop tables -------------------------------------------------------------------------------

def box_drop_id(chapter, stage, kind):
    return 1000 + 100 * chapter + 10 * stage + kind


# The results screen grants a won drop only from the first goods entries of its table (a table's
# gold entries, if any, follow them), so no table holds more goods than that.
WON_GOODS_ENTRIES = 3


def cumulative(outcomes):
    """[(type, id, chance per mille)] -> DropConfig rows with rising thresholds."""
    assert len(outcomes) <= WON_GOODS_ENTRIES
    rows, total = [], 0
    for goods_type, goods_id, chance in outcomes:
        total += chance
        rows.append((goods_type, goods_id, total))
    assert total <= 1000
    return rows


def chapter_box_outcomes(chapter):
    """Everything each box kind of a chapter can yield, by kind 0 wood .. 3 diamond."""
    tier = 2 * (chapter - 1)  # equipment tiers of the chapter: tier and tier + 1
    gem_step = chapter - 1
    return [
        # wood: potions, stones and the chapter's materials
        [(ITEM, 1001, 300), (ITEM, 1002, 250), (ITEM, 1003, 150)] +
        [(CHIP, MATERIAL_FIRST + k, 100) for k in chapter_kinds(chapter)],
        # silver: gems, battle items and recipes
        [(GEM, 9001 + 5 * f + gem_step, 120) for f in range(5)] +
        [(ITEM, 1004 + chapter - 1, 150), (ITEM, 1005 + chapter, 150), (CHIP, 5101 + chapter - 1, 100)],
        # gold: the chapter's equipment
        [(EQUIP, first + tier, 150) for first in (10001, 11001, 20001)] +
        [(EQUIP, first + tier + 1, 100) for first in (10001, 11001, 20001)] +
        [(EQUIP, 30001 + chapter - 1, 100), (ITEM, 1003, 150), (CHIP, 5104 + chapter, 50)],
        # diamond: better gems, recipes and the next tier
        [(GEM, 9001 + 5 * f + min(4, gem_step + 1), 100) for f in range(5)] +
        [(EQUIP, first + min(TIERS - 1, tier + 2), 100) for first in (10001, 11001)] +
        [(GEM, 9025 + chapter, 100), (GEM, 9030 + chapter % 3, 100), (CHIP, 5106 + (chapter - 1) % 3, 100),
         (ITEM, 1009 if chapter < 3 else 1010, 100)],
    ]


def stage_box_outcomes(outcomes, stage):
    """The stages of a chapter share its box goods out in turn, a few to each stage's table."""
    picked = []
    for j in range(WON_GOODS_ENTRIES):
        entry = outcomes[(WON_GOODS_ENTRIES * (stage - 1) + j) % len(outcomes)]
        if entry not in picked:
            picked.append(entry)
    return picked


def drop_tables():
    tables = {}
    for grade in (1, 2, 3):
        for kind in range(len(MONSTER_KINDS)):
            outcomes = [(CHIP, MATERIAL_FIRST + kind, 80 + 40 * grade), (ITEM, 1001, 60)]
            outcomes.append((ITEM, 1002, 40) if grade == 1 else (GEM, 9001 + 5 * (kind % 5), 10 * grade))
            if grade == 3:
                outcomes[1] = (CHIP, 5011, 10)
            tables[MONSTER_DROP_BASE + monster_id(kind, grade)] = cumulative(outcomes)
    # The boss's recipe drops nowhere else.
    tables[BOSS_DROP] = cumulative([(CHIP, 5011, 250), (CHIP, 5012, 100), (CHIP, 5109, 50)])
    for chapter in range(1, CHAPTERS + 1):
        for kind, all_outcomes in enumerate(chapter_box_outcomes(chapter)):
            for stage in range(1, STAGES + 1):
                outcomes = stage_box_outcomes(all_outcomes, stage)
                # A box always yields: the results screen rolls a box's table until it gives something.
                scale = 1000 / sum(chance for _, _, chance in outcomes)
                scaled = [(t, i, int(c * scale)) for t, i, c in outcomes]
                scaled[-1] = (scaled[-1][0], scaled[-1][1], 1000 - sum(c for _, _, c in scaled[:-1]))
                tables[box_drop_id(chapter, stage, kind)] = cumulative(scaled)
    return tables


def drop_rows(tables):
    return [{"id": did, "drop": groups(rows)} for did, rows in sorted(tables.items())]


# --- Stages ------------------------------------------------------------------------------------

def chapter_kinds(chapter):
    """Monster kinds of a chapter: two walkers and one flyer."""
    return {1: [1, 3, 0], 2: [2, 4, 5], 3: [6, 9, 7], 4: [8, 4, 5]}[chapter]


def room_types(stage):
    rooms = {1: 3, 2: 4, 3: 4, 4: 5, 5: 5}[stage]
    types = [START_ROOM] + [NORMAL_ROOM] * (rooms - 2) + [BOSS_ROOM]
    if stage == 5:
        types.append(HIDDEN_BOSS_ROOM)
    return types


def chapter_maps(map_names, chapter):
    prefix = "map%02d" % chapter
    names = [name for name in map_names if name.startswith(prefix)]
    assert names, "no map for chapter %d in stage_maps.txt" % chapter
    return names


def room_spawns(chapter, stage, difficulty, room, room_type):
    if room_type in (BOSS_ROOM, HIDDEN_BOSS_ROOM):
        return [(-1, 0, 0)]
    walker_a, walker_b, flyer = chapter_kinds(chapter)
    grade = difficulty
    count = 2 + stage // 2 + difficulty
    entries = [(monster_id(walker_a, grade), count, difficulty), (monster_id(walker_b, grade), count - 1, difficulty)]
    if room % 2 == 1 or stage >= 3:
        entries.append((monster_id(flyer, grade), 2 + difficulty // 2, difficulty))
    return entries


def dungeon_rows(map_names):
    rows = []
    for chapter in range(1, CHAPTERS + 1):
        maps = chapter_maps(map_names, chapter)
        for stage in range(1, STAGES + 1):
            for difficulty in range(1, DIFFICULTIES + 1):
                types = room_types(stage)
                segments, spawns, totals = [], [], []
                for room, room_type in enumerate(types):
                    if room == 0:
                        segments.append(",".join("{%s}" % name for name in maps))
                    else:
                        segments.append("{%s}" % maps[(stage + room) % len(maps)])
                    spawns.append(groups(room_spawns(chapter, stage, difficulty, room, room_type)))
                    totals.append(1 if room_type >= BOSS_ROOM else 3 + difficulty)
                box_thresholds = {1: (30, 45, 52, 55), 2: (30, 50, 60, 65), 3: (25, 50, 65, 75)}[difficulty]
                rows.append({
                    "sceneId": chapter, "stageId": stage, "stageType": chapter, "difficulty": difficulty,
                    "room": len(types), "zoom": 100, "isHide": 1 if types[-1] == HIDDEN_BOSS_ROOM else 0,
                    "rewardGold": 100 * chapter * difficulty + 20 * stage,
                    "rewardExp": 60 * chapter * difficulty + 15 * stage,
                    "drop": group(box_drop_id(chapter, stage, k) for k in range(4)),
                    "isBox": group(box_thresholds),
                    "roomState": ",".join("[%s]" % s for s in segments),
                    "roomType": group(types),
                    "enemyTotal": group(totals),
                    "enemyArray": ",".join("[%s]" % s for s in spawns),
                    "boss": group((0, 1, 1)),
                    "rareBoss": group((0, 3, 1)),
                })
    return rows


def stage_drop_tables(row):
    """Drop tables a stage can yield from: its monsters, its boss and its boxes."""
    tables = set(int(v) for v in row["drop"].strip("{}").split(","))
    types = [int(v) for v in row["roomType"].strip("{}").split(",")]
    if BOSS_ROOM in types or HIDDEN_BOSS_ROOM in types:
        tables.add(BOSS_DROP)
    for segment in row["enemyArray"].split("],["):
        for entry in segment.strip("[]").split("},{"):
            mid = int(entry.strip("{}").split(",")[0])
            if mid >= 0:
                tables.add(MONSTER_DROP_BASE + mid)
    return tables


def goods_sources(dungeons, tables):
    """(GoodsType, id) -> up to three {difficulty, chapter, stage}, easiest first."""
    sources = {}
    for row in sorted(dungeons, key=lambda r: (r["difficulty"], r["sceneId"], r["stageId"])):
        stage = (row["difficulty"], row["sceneId"], row["stageId"])
        for did in sorted(stage_drop_tables(row)):
            for goods_type, goods_id, _ in tables[did]:
                found = sources.setdefault((goods_type, goods_id), [])
                if stage not in found and len(found) < 3:
                    found.append(stage)
    return sources


def dungeon_text(sources, goods_type, goods_id):
    found = list(sources.get((goods_type, goods_id), []))
    # A group that names no stage is written {0,0,0}.
    found += [(0, 0, 0)] * (3 - len(found))
    return groups(found)


STAGE_NAMES = [
    ["Mushroom Wood", "Mossy Path", "Slime Pond", "Old Oak", "King's Clearing"],
    ["Snail Shore", "Pig Farm", "Bat Cave", "Deep Cave", "Echo Hall"],
    ["Cactus Dunes", "Scorpion Pass", "Bee Canyon", "Sun Temple", "Sandstorm Gate"],
    ["Mouse Sewer", "Rat Market", "Night Bridge", "Bell Tower", "Castle Gate"],
]


def worldmap_rows(tables):
    rows = []
    for chapter in range(1, CHAPTERS + 1):
        for stage in range(1, STAGES + 1):
            gold_box = tables[box_drop_id(chapter, stage, 2)]
            silver_box = tables[box_drop_id(chapter, stage, 1)]
            shown = [gold_box[0][:2], silver_box[0][:2], (CHIP, MATERIAL_FIRST + chapter_kinds(chapter)[0])]
            rows.append({
                "sceneId": chapter, "stageId": stage, "name": STAGE_NAMES[chapter - 1][stage - 1],
                "stageType": chapter, "difficulty": 1, "level": 10 * (chapter - 1) + 2 * stage,
                "capacity": 500 * chapter + 100 * stage, "scaleX": 120 + 140 * (stage - 1),
                "scaleY": 160 + (90 if stage % 2 == 0 else 0),
                "reward": groups(shown + [(-1, 0)]), "type": 1 if stage == 5 else 0,
            })
    return rows


def mission_rows():
    missions = [
        (1, "Raise your hero to star rank 2.", 2, 200, 1000, 10, "{2,1003,5}"),
        (2, "Raise your hero to star rank 3.", 3, 500, 3000, 20, "{2,1001,10}"),
        (3, "Raise your hero to star rank 4.", 4, 1000, 6000, 30, "{1,9005,1}"),
        (4, "Raise your hero to star rank 5.", 5, 2000, 10000, 50, "0"),
    ]
    rows = []
    for position, (mid, name, need, exp, gold, dia, item) in enumerate(missions):
        next_position = position + 1 if position + 1 < len(missions) else 0
        rows.append({"missionId": mid, "name": name, "missionType": 1, "missionNeed": need,
                     "nextMission": next_position, "gainExp": exp, "gainGold": gold, "gainDia": dia,
                     "gainItem": item})
    return rows


WEAPON_EFFECTS = [
    (2, 1, 5, "Power +#"), (3, 1, 5, "Agility +#"), (4, 1, 5, "Wisdom +#"), (5, 1, 5, "Luck +#"),
    (6, 1, 3, "Maximum HP +#"), (7, 1, 5, "Maximum MP +#"), (8, 2, 6, "Damage +#"), (9, 2, 6, "Magic damage +#"),
    (10, 2, 6, "Critical damage +#%"), (11, 1, 5, "Burn chance +#%"), (12, 1, 5, "Freeze chance +#%"),
    (13, 1, 5, "Stun chance +#%"), (14, 1, 5, "Life steal +#%"), (15, 1, 5, "Mana steal +#%"),
    (16, 1, 5, "Damage to bosses +#%"), (17, 1, 3, "Shield +#"), (18, 1, 3, "Gold found +#%"),
    (19, 1, 3, "Experience +#%"),
]


def weapon_effect_rows():
    return [{"effect": e, "valueMin": lo, "valueMax": hi, "disc": disc} for e, lo, hi, disc in WEAPON_EFFECTS]


def ordered(rows, keys):
    for row in rows:
        assert set(row) == set(keys), (sorted(set(row) ^ set(keys)))
    return [{key: row[key] for key in keys} for row in rows]


def build_tables():
    map_names = read_map_names()
    tables = drop_tables()
    dungeons = dungeon_rows(map_names)
    sources = goods_sources(dungeons, tables)

    def with_sources(rows, goods_type):
        for row in rows:
            row["dungeon"] = dungeon_text(sources, goods_type, row["id"])
        return rows

    return {
        "hero.json": hero_rows(),
        "enemy.json": ordered(enemy_rows(), OPPONENT_KEYS),
        "enemyboss.json": ordered(boss_rows(), OPPONENT_KEYS),
        "skill.json": ordered(skill_rows(), SKILL_KEYS),
        "equip.json": ordered(with_sources(equip_rows(), EQUIP), EQUIP_KEYS),
        "weaponEffect.json": weapon_effect_rows(),
        "gem.json": ordered(with_sources(gem_rows(), GEM), GEM_KEYS),
        "item.json": ordered(with_sources(item_rows(), ITEM), ITEM_KEYS),
        "chip.json": ordered(with_sources(chip_rows(), CHIP), CHIP_KEYS),
        "drop.json": drop_rows(tables),
        "mission.json": mission_rows(),
        "worldmap.json": worldmap_rows(tables),
        "dungeons.json": dungeons,
    }


def render(rows):
    lines = [json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    return "[\n" + ",\n".join("  " + line for line in lines) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO_DIR, "assets", "data"), help="folder to write into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, rows in build_tables().items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(render(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
