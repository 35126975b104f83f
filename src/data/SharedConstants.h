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
