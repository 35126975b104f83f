/*
 * Supplies fixture rows and a type-erased view of the table loaders, so that one test body can run
 * over many tables. A row constant is a bare JSON object; tableOf puts it in the array brackets of
 * a table, and a LoaderCase pairs it with its file name, error text and loader calls. The loaders
 * are shared singletons, so what one test loads stays until clear or clearAllLoaders is called.
 */
#pragma once
// Shared by the data-table tests: one valid fixture row per table (every key, distinct values),
// a description of each loader for the table-driven loader tests, and a scope that points the
// asset search path at a test folder and puts everything back afterwards.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "support/AssetRootScope.h"

namespace datatest {

// One row of each table, with every key of its table.
inline constexpr const char* HERO_ROW =
    R"({"id": 1, "name": "Staff", "jason": "h01_0", "ele": 3, "eleForce": 4, "initHp": 5, "hpGrow": 6,
        "initMp": 7, "initPow": 8, "initDex": 9, "initWis": 10, "initLuk": 11, "powGrow": 1.5, "dexGrow": 2,
        "wisGrow": 2.25, "lukGrow": 0.5, "wType": 12, "aType": 1, "disc": "雷の杖", "skill": "120001:120002:120003"})";
// These rows are raw strings: the line breaks fall between keys, where JSON ignores them, and the
// text must not contain a closing parenthesis followed by a quote, which would end the literal
// early.
inline constexpr const char* ENEMY_ROW =
    R"({"id": 17, "name": "Bee LV2", "jason": "e07", "ele": 1, "eleForce": 2, "atkType": 1, "type": 1, "aiLv": 3,
        "initHp": 400, "hpGrow": 50, "initAtk": 60, "atkGrow": 7, "def": 8, "mDef": 9, "hit": 10, "mHit": 11,
        "avd": 12, "mAvd": 13, "armor": 14, "drop": 15, "gainGold": 16})";
inline constexpr const char* BOSS_ROW =
    R"({"id": 0, "name": "King", "jason": "eb01", "ele": 2, "eleForce": 20, "atkType": 0, "type": 0, "aiLv": 1,
        "initHp": 6000, "hpGrow": 4000, "initAtk": 120, "atkGrow": 60, "def": 61, "mDef": 50, "hit": 90,
        "mHit": 80, "avd": 11, "mAvd": 10, "armor": 21, "drop": 9, "gainGold": 300})";
inline constexpr const char* SKILL_ROW =
    R"({"id": 110008, "name": "Iron Body", "iconId": "sk110008.png", "type": 1, "cost": 2, "useLevel": 3,
        "maxLevel": 4, "dmgMod": 5, "modGrow": 6, "maxHp": 7, "maxMp": 8, "dmg": 9, "mDmg": 10, "pow": 11,
        "dex": 12, "wis": 13, "luk": 14, "def": 15, "mDef": 16, "hit": 17, "mHit": 18, "avd": 19, "mAvd": 20,
        "crit": 21, "critAdd": 22, "ignore": 23, "armor": 24, "effect": 25, "value1": 26, "value2": 27,
        "value3": 28, "disc": "Power +#, agility +$.", "upGrade": 29})";
// The dungeon text takes a different shape in each row that has one: a single triple here, three
// in the gem row, two in the chip row and a bare 0 in the item row.
inline constexpr const char* EQUIP_ROW =
    R"({"id": 10003, "name": "Steel Sword", "iconId": "eq10003.png", "type": 0, "imageId": 2, "grade": 1,
        "useLevel": 20, "dmg": 1, "mDmg": 2, "pow": 3, "dex": 4, "wis": 5, "luk": 6, "def": 7, "mDef": 8, "hit": 9,
        "mHit": 10, "avd": 11, "mAvd": 12, "effect": 1, "minValue": 2, "maxValue": 7, "disc": "A sword.",
        "buy": 1500, "sell": 300, "buyType": 1, "dungeon": "{1,2,3}"})";
// The # marks where the rolled value goes into the text: a value of 5 turns it into "Damage +5".
inline constexpr const char* WEAPON_EFFECT_ROW = R"({"effect": 8, "valueMin": 2, "valueMax": 6, "disc": "Damage +#"})";
inline constexpr const char* GEM_ROW =
    R"({"id": 9004, "name": "Large Ruby", "iconId": "gem9004.png", "grade": 2, "stock": 99, "dmg": 1, "mDmg": 2,
        "pow": 3, "dex": 4, "wis": 5, "luk": 6, "def": 7, "mDef": 8, "hit": 9, "mHit": 10, "avd": 11, "mAvd": 12,
        "disc": "A gem.", "buy": 300, "sell": 60, "buyType": 0, "useLevel": 31, "dungeon": "{1,2,3},{4,5,6},{7,8,9}"})";
inline constexpr const char* ITEM_ROW =
    R"({"id": 1003, "name": "Star Stone", "iconId": "it1003.png", "grade": 2, "stock": 99, "isUse": 0,
        "effect": 5, "value1": 6, "disc": "A stone.", "buy": 100, "sell": 20, "buyType": 0, "dungeon": "0"})";
inline constexpr const char* CHIP_ROW =
    R"({"id": 5101, "name": "Recipe 1", "iconId": "ch5101.png", "grade": 2, "tpye": 1, "stock": 10,
        "isMake": 1, "makeToType": 0, "makeToId": 10004, "isReady": "{2,1003,5},{3,5001,2}", "disc": "A recipe.",
        "buy": 1000, "sell": 200, "buyType": 0, "dungeon": "{2,1,3},{3,4,5}", "makeCost": 250})";
// The last number of each triple is a running threshold for a roll of 0 to 999, not a chance of
// its own: 100 then 300 gives the first outcome 100 rolls, the second 200, and leaves 700 without
// a drop.
inline constexpr const char* DROP_ROW = R"({"id": 210, "drop": "{1,9001,100},{2,1001,300}"})";
inline constexpr const char* MISSION_ROW =
    R"({"missionId": 3, "name": "Reach star 4.", "missionType": 1, "missionNeed": 4, "nextMission": 3,
        "gainExp": 1000, "gainGold": 6000, "gainDia": 30, "gainItem": "{2,1003,5}"})";
inline constexpr const char* WORLDMAP_ROW =
    R"({"sceneId": 2, "stageId": 3, "name": "Bat Cave", "stageType": 2, "difficulty": 1, "level": 16,
        "capacity": 1300, "scaleX": 400, "scaleY": 160, "reward": "{3,5001},{1,9002},{-1,0}", "type": 0})";
// The per-room lists must agree with "room": with 3 rooms, roomState, roomType, enemyTotal and
// enemyArray hold three entries each. The drop and isBox lists run by box kind instead and hold
// four. The isBox numbers are running thresholds, so 40, 70, 90, 100 means 40, 30, 20 and 10 rolls
// in a hundred.
inline constexpr const char* DUNGEONS_ROW =
    R"({"sceneId": 1, "stageId": 2, "stageType": 1, "difficulty": 3, "room": 3, "zoom": 150, "isHide": 0,
        "rewardGold": 500, "rewardExp": 300, "drop": "{210,211,212,213}", "isBox": "{40,70,90,100}",
        "roomState": "[{map0101}],[{map0102},{map0103}],[{map0104}]", "roomType": "{0,1,2}",
        "enemyTotal": "{3,4,1}", "enemyArray": "[{1,5,1},{2,3,1}],[{3,6,2}],[{-1,0,0}]", "boss": "{0,1,1}",
        "rareBoss": "{0,3,2}"})";

// One loader seen through the operations every loader has.
struct LoaderCase {
  std::string fileName;
  // Kept apart from the file name because it can't be derived from it: the boss table pairs
  // enemyboss.json with a text that says boss.json.
  std::string errorText;
  // A copy of the row constant, still without brackets; pass it through tableOf to get a whole
  // table.
  std::string row;
  // Returns what the loader's loadJson reports.
  std::function<bool()> load;
  std::function<void()> clear;
  std::function<size_t()> size;
  std::function<bool()> isLoaded;
};

const std::vector<LoaderCase>& allLoaders();
void clearAllLoaders();

using testsupport::AssetRootScope;

// "[" + row + "]".
std::string tableOf(const std::string& row);

}  // namespace datatest
