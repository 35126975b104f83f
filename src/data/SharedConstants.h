#pragma once
// The constant name tables that tie the game to its armatures, room maps, skins and save keys,
// and the few fixed points and texts shared by every screen. Index meanings are fixed: the hero,
// monster and boss state numbers index the action tables, chapter - 1 indexes mapVectorKey and
// difficulty - 1 indexes difficultyName.

#include <array>

#include "engine/base/Vec2.h"

inline constexpr std::array<const char*, 4> mapVectorKey = {"map1Vector", "map2Vector", "map3Vector", "map4Vector"};

inline constexpr std::array<const char*, 3> difficultyName = {"normal", "hard", "hell"};

inline constexpr const char* tipsFontName = "Arial-BoldMT";

// Bones whose display boxes are the attack boxes of monsters and bosses.
inline constexpr std::array<const char*, 2> attackRectName = {"attack_rect", "attack_rect2"};

// Frame event on which the first boss kind applies its attack move.
inline constexpr const char* attackOffsetEventName = "attack2offsetx";

inline constexpr std::array<const char*, 4> boxActionName = {"box", "stand", "iconappear", "backlight"};

// Tile-property keys of the room maps' block layer; the index is the kind of tile.
inline constexpr std::array<const char*, 12> mapObjectName = {
    "ground",      "platform",    "ladderup1",   "ladderup2", "ladderup3", "ladderdown1",
    "ladderdown2", "ladderdown3", "mapbox",      "mapexit",   "mapland",   "mapair"};

// Index = monster state.
inline constexpr std::array<const char*, 12> enemyActionName = {
    "stand", "move", "attack", "normal", "stay", "blast", "highblast", "pursuit", "flydown", "landing", "die", "bullet"};

// ---- Monster AI, index = monster id 0..29 (kind = id % 10, grade = id / 10 + 1) unless said.

// Move speed of each kind and grade, px/s; also its speed while launched high or pursued.
inline constexpr std::array<std::array<float, 3>, 10> enemyMoveSpeed = {{{120, 130, 150},
                                                                         {80, 130, 150},
                                                                         {50, 50, 50},
                                                                         {120, 130, 150},
                                                                         {110, 130, 130},
                                                                         {110, 110, 110},
                                                                         {120, 130, 150},
                                                                         {120, 130, 150},
                                                                         {120, 130, 150},
                                                                         {80, 100, 100}}};
// Speed while blasted, px/s.
inline constexpr std::array<std::array<float, 3>, 10> enemyBlastSpeed = {{{240, 260, 300},
                                                                          {160, 260, 300},
                                                                          {100, 100, 100},
                                                                          {240, 260, 300},
                                                                          {220, 260, 360},
                                                                          {220, 220, 220},
                                                                          {240, 260, 300},
                                                                          {240, 260, 300},
                                                                          {240, 260, 300},
                                                                          {160, 200, 200}}};
// A charging bat moves this many times faster.
inline constexpr float enemyChargeFactor = 3;
// Speed of a runner's run by grade 2 and 3, px/s.
inline constexpr std::array<float, 2> enemyRunSpeed = {130, 150};

// How a monster moves: flies, walks, or walks and runs through the hero.
enum EnemyMover { emFlyer, emWalker, emRunner };
// What a monster does once an approach arrives.
enum EnemyArrival { eaRollAttack, eaRun, eaByFlag, eaAttack };
// What follows the end of its attack loops.
enum EnemyAfterAttack { eoWait, eoRun, eoRepeat };
struct EnemyStepRule {
  EnemyMover mover;
  int wanderWaitMin, wanderWaitMax;  // stand loops of a wander wait
  int wanderMoveMin, wanderMoveMax;  // move loops of a wander move
  bool alwaysMoveAfterWait;
  int huntWaitMin, huntWaitMax;  // stand loops of a hunt wait
  EnemyArrival arrival;
  EnemyAfterAttack afterAttack;
  int attackRepeats;    // eoRepeat: attacks in a row
  bool strikeBackRolls; // after a hit reaction: attack on r < 51 only
};
inline constexpr std::array<EnemyStepRule, 30> enemyStepRule = {{
    {emFlyer, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},   // 0 eagle
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},  // 1 mushroom
    {emWalker, 5, 10, 2, 5, false, 2, 4, eaRollAttack, eoWait, 0, false},  // 2 snail
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},  // 3 slime
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},  // 4 pig
    {emFlyer, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},   // 5 bat
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, true},   // 6 cactus
    {emFlyer, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},   // 7 bee
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, true},   // 8 mouse
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},  // 9 scorpion
    {emFlyer, 3, 6, 4, 6, true, 1, 2, eaRollAttack, eoWait, 0, false},     // 10 eagle
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, false},          // 11 mushroom
    {emWalker, 5, 10, 2, 5, false, 2, 3, eaByFlag, eoWait, 0, false},      // 12 snail
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, false},          // 13 slime
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaByFlag, eoWait, 0, false},      // 14 pig
    {emFlyer, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},   // 15 bat
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, true},           // 16 cactus
    {emFlyer, 3, 6, 4, 6, true, 1, 2, eaRollAttack, eoWait, 0, false},     // 17 bee
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRepeat, 2, true},        // 18 mouse
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaByFlag, eoWait, 0, false},      // 19 scorpion
    {emFlyer, 5, 10, 2, 5, false, 1, 1, eaAttack, eoWait, 0, false},       // 20 eagle
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, false},          // 21 mushroom
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaByFlag, eoWait, 0, false},      // 22 snail
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, false},          // 23 slime
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaByFlag, eoWait, 0, false},      // 24 pig
    {emFlyer, 5, 10, 2, 5, false, 1, 2, eaRollAttack, eoWait, 0, false},   // 25 bat
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRun, 0, false},          // 26 cactus
    {emFlyer, 5, 10, 2, 5, false, 1, 1, eaAttack, eoWait, 0, false},       // 27 bee
    {emRunner, 5, 10, 2, 5, false, 1, 2, eaRun, eoRepeat, 3, false},       // 28 mouse
    {emWalker, 5, 10, 2, 5, false, 1, 2, eaByFlag, eoWait, 0, false},      // 29 scorpion
}};

// The per-frame switch between wander and hunt.
enum EnemyModeKind {
  emkSight,     // hunts within sight, gives up beyond giveUpDx
  emkBat,       // as emkSight, and charges every frame in range
  emkHitOnly,   // hunts only after a hit, for huntSeconds
  emkTimedSight,// hunts on the same level within 600 px, for huntSeconds
  emkAlways,    // hunts from creation
};
struct EnemyModeRule {
  EnemyModeKind kind;
  float giveUpDx;     // |dx| at which the hunt ends, px
  float sightDist2;   // dx² + dy² at which the hunt starts, px²
  float rangeDist2;   // bats: dx² + dy² of the charge, px²
  float huntSeconds;
  const char* giveUpLog;
  const char* rangeLog;
};
inline constexpr float enemySightDx = 600;
inline constexpr float enemySightDy = 15;
inline constexpr std::array<EnemyModeRule, 30> enemyModeRule = {{
    {emkSight, 400, 40000, 0, 0, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkBat, 400, 40000, 10000, 0, "蝙蝠555回到了游荡状态", "蝙蝠555只要在攻击范围内就攻击"},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkSight, 400, 40000, 0, 0, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkHitOnly, 0, 0, 0, 8, "", ""},
    {emkSight, 1000, 40000, 0, 0, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkBat, 1000, 360000, 22500, 0, "蝙蝠2323回到了游荡状态", "蝙蝠2323只要在攻击范围内就攻击"},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkSight, 1000, 40000, 0, 0, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkTimedSight, 0, 0, 0, 5, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkBat, 10000, 3600000, 22500, 0, "蝙蝠2424回到了游荡状态", "蝙蝠2424只要在攻击范围内就攻击"},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
    {emkAlways, 0, 0, 0, 0, "", ""},
}};

// Where a monster strikes: |dy| <= y and |dx| <= x, or for the bats dx² + dy² <= radius2.
struct EnemyWindow {
  float y, x, radius2;
};
struct EnemyWindows {
  EnemyWindow find;
  EnemyWindow attack;
};
inline constexpr std::array<EnemyWindows, 30> enemyWindow = {{
    {{55, 60, 0}, {55, 60, 0}},    {{15, 40, 0}, {15, 60, 0}},   {{15, 240, 0}, {15, 240, 0}},
    {{15, 40, 0}, {15, 70, 0}},    {{15, 450, 0}, {15, 450, 0}}, {{0, 0, 10000}, {0, 0, 10000}},
    {{15, 170, 0}, {15, 170, 0}},  {{25, 60, 0}, {25, 80, 0}},   {{15, 200, 0}, {15, 200, 0}},
    {{15, 350, 0}, {15, 350, 0}},  {{55, 60, 0}, {55, 60, 0}},   {{15, 60, 0}, {15, 40, 0}},
    {{15, 300, 0}, {15, 300, 0}},  {{15, 70, 0}, {15, 60, 0}},   {{15, 600, 0}, {15, 600, 0}},
    {{0, 0, 22500}, {0, 0, 22500}}, {{15, 170, 0}, {15, 170, 0}}, {{25, 60, 0}, {25, 80, 0}},
    {{15, 600, 0}, {15, 200, 0}},  {{15, 400, 0}, {15, 400, 0}}, {{55, 60, 0}, {55, 60, 0}},
    {{30, 70, 0}, {30, 70, 0}},    {{15, 600, 0}, {15, 600, 0}}, {{30, 70, 0}, {30, 70, 0}},
    {{15, 600, 0}, {15, 600, 0}},  {{0, 0, 22500}, {0, 0, 22500}}, {{30, 170, 0}, {30, 170, 0}},
    {{25, 60, 0}, {25, 80, 0}},    {{30, 230, 0}, {30, 230, 0}}, {{15, 600, 0}, {15, 600, 0}},
}};

// How the find step closes in when the hero is outside the find window.
enum EnemyFinder {
  efFlyer,   // flies up to the hero
  efBat,     // flies up to the hero, slowly
  efWalker,  // walks up on the same level, backs off from another level
  efRunner,  // walks up from beyond holdDx, waits closer
  efDasher,  // walks up to dash, or to wait below or above the hero
};
struct EnemyApproach {
  EnemyFinder finder;
  int stopMin, stopMax;  // stopDistanceX drawn for the approach, px
  float holdDx;          // runners: |dx| up to which they wait instead
};
inline constexpr int enemyApproachStopYMin = 15, enemyApproachStopYMax = 25;
inline constexpr int enemyRetreatLoopsMin = 1, enemyRetreatLoopsMax = 2;
inline constexpr int enemyApproachLoopsMin = 10, enemyApproachLoopsMax = 15;
// A dasher that approaches a hero within its window but on another level stops this near.
inline constexpr int enemyWaitStopMin = 40, enemyWaitStopMax = 80;
// The bats' approach splits this speed, whatever they move at.
inline constexpr float enemyBatApproachSpeed = 110;
inline constexpr std::array<EnemyApproach, 30> enemyApproach = {{
    {efFlyer, 20, 40, 0},   {efWalker, 20, 40, 0},  {efWalker, 120, 240, 0}, {efWalker, 20, 40, 0},
    {efWalker, 120, 240, 0}, {efBat, 120, 140, 0},  {efWalker, 20, 40, 0},  {efFlyer, 20, 40, 0},
    {efWalker, 120, 140, 0}, {efWalker, 60, 80, 0}, {efFlyer, 20, 40, 0},   {efRunner, 20, 40, 40},
    {efDasher, 120, 240, 0}, {efRunner, 20, 40, 60}, {efDasher, 120, 240, 0}, {efBat, 120, 140, 0},
    {efRunner, 60, 80, 170}, {efFlyer, 20, 40, 0},  {efRunner, 120, 140, 200}, {efDasher, 120, 240, 0},
    {efFlyer, 20, 40, 0},   {efRunner, 20, 60, 60}, {efDasher, 120, 240, 0}, {efRunner, 20, 60, 60},
    {efDasher, 120, 240, 0}, {efBat, 120, 140, 0},  {efRunner, 60, 80, 170}, {efFlyer, 20, 40, 0},
    {efRunner, 60, 80, 170}, {efDasher, 120, 240, 0},
}};

// How far a runner runs past the hero, drawn per run (px); 0 for the others.
struct EnemyRunPast {
  int min, max;
};
inline constexpr int enemyRunLoopsMin = 4, enemyRunLoopsMax = 5;
inline constexpr std::array<EnemyRunPast, 30> enemyRunPast = {{
    {0, 0}, {0, 0},   {0, 0}, {0, 0},   {0, 0}, {0, 0}, {0, 0},   {0, 0}, {0, 0},   {0, 0},
    {0, 0}, {20, 40}, {0, 0}, {20, 40}, {0, 0}, {0, 0}, {20, 40}, {0, 0}, {40, 80}, {0, 0},
    {0, 0}, {20, 60}, {0, 0}, {20, 60}, {0, 0}, {0, 0}, {20, 60}, {0, 0}, {40, 80}, {0, 0},
}};

// The attack's move: a ground dash (speed > 0), a bat's flying charge, or none (loopLimit 0).
struct EnemyDash {
  float speed;        // ground dash, px/s
  bool turnsInHunt;   // a refused step turns the hunting dasher around
  float turnBack;     // hero this far behind turns it to face him; 0 never
  float loopLimit;    // attack loops of one attack
};
inline constexpr std::array<EnemyDash, 30> enemyDash = {{
    {0, false, 0, 0},     {0, false, 0, 0},     {210, false, 0, 0.8f}, {0, false, 0, 0},     {240, true, 0, 1.0f},
    {0, false, 0, 2.0f},  {0, false, 0, 0},     {0, false, 0, 0},      {0, false, 0, 0},     {240, true, 0, 1.5f},
    {0, false, 0, 0},     {0, false, 0, 0},     {240, true, 0, 1.5f},  {0, false, 0, 0},     {320, true, 160, 2.0f},
    {0, false, 300, 3.0f}, {0, false, 0, 0},    {0, false, 0, 0},      {0, false, 0, 0},     {240, true, 0, 2.0f},
    {0, false, 0, 0},     {0, false, 0, 0},     {240, true, 0, 2.5f},  {0, false, 0, 0},     {320, true, 96, 3.0f},
    {0, false, 720, 5.0f}, {0, false, 0, 0},    {0, false, 0, 0},      {0, false, 0, 0},     {270, true, 135, 2.5f},
}};

// Index = boss state.
inline constexpr std::array<const char*, 19> bossActionName = {
    "stand", "move",   "normal", "stay",    "blast",   "highblast", "pursuit", "flydown", "landing", "die",
    "fury",  "impact", "attack1", "attack2", "attack3", "attack4",  "attack5", "attack6", "attack"};

// Index = hero state 0..34.
inline constexpr std::array<const char*, 35> heroActionName = {
    "0_stand",     "1_move",      "2_ladder",    "3_climb",     "4_jump",      "5_jumpd",     "6_flydown",
    "7_landing",   "8_hit",       "9_blast",     "10_dead",     "11_attack1",  "12_atpass1",  "13_attack2",
    "14_atpass2",  "15_attack3",  "16_atpass3",  "17_strike1",  "18_stpass1",  "19_strike2",  "20_stpass2",
    "21_strike3",  "22_stpass3",  "23_compact1", "24_impact1",  "25_compact2", "26_impact2",  "27_compact3",
    "28_impact3",  "29_compact4", "30_impact4",  "31_compact5", "32_impact5",  "33_compact6", "34_impact6"};

// Animations of hero kind 0's attack objects.
inline constexpr std::array<const char*, 13> hero1BulletActionName = {
    "jumpd_1",   "attack1_1", "attack2_1", "attack3_1", "strike1_1", "strike2_1", "strike3_1",
    "impact1_1", "impact2_1", "impact3_1", "impact4_1", "impact5_1", "impact5_2"};

// Animations of hero kind 1's attack objects.
inline constexpr std::array<const char*, 23> hero2BulletActionName = {
    "attack1_1", "attack1_2", "attack1_3", "attack1_4", "attack1_5", "attack1_6", "strike1_1", "strike1_2",
    "strike2_1", "strike3_1", "impact1_1", "impact1_2", "impact2_1", "impact3_1", "impact3_2", "impact3_3",
    "impact3_4", "impact4_1", "impact4_2", "impact5_1", "impact6_1", "impact6_2", "impact6_3"};

namespace shared_constants_detail {
constexpr std::array<const char*, 58> joinHero2ndActions() {
  std::array<const char*, 58> names{};
  for (size_t i = 0; i < heroActionName.size(); ++i) names[i] = heroActionName[i];
  for (size_t i = 0; i < hero2BulletActionName.size(); ++i) names[heroActionName.size() + i] = hero2BulletActionName[i];
  return names;
}
}  // namespace shared_constants_detail

// Hero kind 1's armature holds the hero's animations (0..34) followed by its attack objects' (35..57).
inline constexpr std::array<const char*, 58> hero2ndActionName = shared_constants_detail::joinHero2ndActions();

inline constexpr std::array<const char*, 22> frameEventName = {
    "at1_hit1",      "at1_hit2",           "at1_hit3",           "at1_hit4",             "at1_hit5",
    "at2_hit1",      "at2_hit2",           "at2_hit3",           "at2_hit4",             "at2_hit5",
    "at_slow",       "at_resume",          "at_shake",           "at_alwaysshake",       "at_bullet_h1_impact4",
    "at_bullet_h2_jumpd", "at_bullet_h2_attack2", "at_bullet_h2_strike2", "at_bullet_h2_impact2",
    "at_bullet_h2_impact3", "at_bullet_h2_impact5", "at_bullet_h2_impact6"};

// Skin image tables: the display index of a skin is its position. Built from their number rule
// ("w" + first number + i, then the suffix) so that the texts cannot drift from their indices.
template <size_t Count>
struct SkinImageTable {
  std::array<std::array<char, 16>, Count> texts{};

  constexpr SkinImageTable(int firstNumber, const char* suffix) {
    for (size_t i = 0; i < Count; ++i) {
      std::array<char, 16>& text = texts[i];
      int number = firstNumber + static_cast<int>(i);
      size_t at = 0;
      text[at++] = 'w';
      for (int divisor = 10000; divisor > 0; divisor /= 10) text[at++] = static_cast<char>('0' + number / divisor % 10);
      for (const char* c = suffix; *c != '\0'; ++c) text[at++] = *c;
      text[at] = '\0';
    }
  }
  constexpr size_t size() const { return Count; }
  const char* operator[](size_t i) const { return texts[i].data(); }
};

inline constexpr SkinImageTable<27> weaponImage10(10001, ".png");
inline constexpr SkinImageTable<27> weaponImage11(11001, ".png");
inline constexpr SkinImageTable<20> weaponImage20(20001, ".png");
inline constexpr SkinImageTable<20> weaponImage20b(20001, "_1.png");

// Fall acceleration, px/s^2.
inline constexpr engine::Vec2 gravityVec{0.0f, -1200.0f};

// Walk-in tiles of a room: the lead hero is placed at 1 and walks to 2 (1 s); the partner is
// placed at 3 and walks to 4 (2 s).
inline constexpr engine::Vec2 bunshinOffset1{-5.0f, 50.0f};
inline constexpr engine::Vec2 bunshinOffset2{10.0f, 50.0f};
inline constexpr engine::Vec2 bunshinOffset3{-10.0f, 50.0f};
inline constexpr engine::Vec2 bunshinOffset4{5.0f, 50.0f};
