#pragma once
// One row of "skill.json": a hero skill (110001..110012 for hero kind 0, 120001..120012 for
// kind 1) with its active values, passive bonuses and description template.

#include <string>

#include "data/StatBonus.h"

// The twelve statistics are the skill's passive bonuses; the skill book scales some by the level.
struct SkillBase : StatBonus {
  int id = 0;
  std::string name;
  std::string iconId;
  int type = 0;
  int cost = 0;  // MP
  int useLevel = 0;
  int maxLevel = 0;
  int dmgMod = 0;
  int modGrow = 0;
  int maxHp = 0;
  int maxMp = 0;
  int crit = 0;
  int critAdd = 0;
  int ignore = 0;
  int armor = 0;
  int effect = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  std::string disc;  // "#" and "$" stand for numbers of a level
  int upGrade = 0;
};
