#pragma once
// The 21 keys that a monster row of "enemy.json" and a boss row of "enemyboss.json" both hold.

#include <string>

struct OpponentBase {
  int id = 0;
  std::string name;
  std::string jason;  // armature name
  int ele = 0;
  int eleForce = 0;
  int atkType = 0;  // 0 physical, 1 magic
  int type = 0;     // monsters: 0 ground, 1 air
  int aiLv = 0;
  int initHp = 0;
  int hpGrow = 0;
  int initAtk = 0;
  int atkGrow = 0;
  int def = 0;
  int mDef = 0;
  int hit = 0;
  int mHit = 0;
  int avd = 0;
  int mAvd = 0;
  int armor = 0;
  int drop = 0;  // "drop.json" id
  int gainGold = 0;
};
