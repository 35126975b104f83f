#pragma once
// One row of "hero.json": a playable hero kind (id 0 sword, 1 staff), its base values and
// growth, and its twelve skill ids parsed from "skill".

#include <array>
#include <string>

struct HeroBase {
  int id = 0;
  std::string name;
  std::string jason;
  int ele = 0;
  int eleForce = 0;
  int initHp = 0;
  int hpGrow = 0;
  int initMp = 0;
  int initPow = 0;
  int initDex = 0;
  int initWis = 0;
  int initLuk = 0;
  double powGrow = 0.0;
  double dexGrow = 0.0;
  double wisGrow = 0.0;
  double lukGrow = 0.0;
  int wType = 0;
  int aType = 0;
  std::string disc;
  std::string skill;

  // Parsed from "skill"; positions 6..11 are the passive skills.
  std::array<int, 12> skillIDArray{};
};
