"""The game's shared constant tables that content must match: skin pictures, tile keys, hero animations."""

WEAPON_IMAGE_10 = ["w%d.png" % (10001 + i) for i in range(27)]
WEAPON_IMAGE_11 = ["w%d.png" % (11001 + i) for i in range(27)]
WEAPON_IMAGE_20 = ["w%d.png" % (20001 + i) for i in range(20)]
WEAPON_IMAGE_20B = ["w%d_1.png" % (20001 + i) for i in range(20)]

MAP_OBJECT_NAME = ["ground", "platform", "ladderup1", "ladderup2", "ladderup3", "ladderdown1",
                   "ladderdown2", "ladderdown3", "mapbox", "mapexit", "mapland", "mapair"]

HERO_ACTION_NAME = [
    "0_stand", "1_move", "2_ladder", "3_climb", "4_jump", "5_jumpd", "6_flydown", "7_landing",
    "8_hit", "9_blast", "10_dead", "11_attack1", "12_atpass1", "13_attack2", "14_atpass2",
    "15_attack3", "16_atpass3", "17_strike1", "18_stpass1", "19_strike2", "20_stpass2",
    "21_strike3", "22_stpass3", "23_compact1", "24_impact1", "25_compact2", "26_impact2",
    "27_compact3", "28_impact3", "29_compact4", "30_impact4", "31_compact5", "32_impact5",
    "33_compact6", "34_impact6"]

OPENING_ACTION_NAME = ["opening", "standby", "click"]
SLIDING_EFFECT_ACTION_NAME = ["release", "draw", "pad", "fallow"]
FIREFLY_ACTION_NAME = ["4", "3", "2", "1"]
FLAG_ACTION_NAME = ["flag-normal", "flag-boss", "flag-special1", "flag-special2",
                    "star3", "star2", "star1", "star0"]
CLOUD_ACTION_NAME = ["cloud1", "cloud2"]
