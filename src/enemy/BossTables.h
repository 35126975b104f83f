#pragma once
// The boss's states and the constant tables of its body and AI. The AI tables have one row per
// boss kind, found with bossTableRow: the id for ids 0..14, id - 486 for ids 501..510. Only
// rows 0, 3 and 15..24 hold values; the others are zero.

#include <array>

#include "enemy/KnockbackStep.h"

// Index of bossActionName: the animation each state plays.
enum BossState {
  bsStand = 0,
  bsMove = 1,
  bsNormal = 2,
  bsStay = 3,
  bsBlast = 4,
  bsHighblast = 5,
  bsPursuit = 6,
  bsFlydown = 7,
  bsLanding = 8,
  bsDie = 9,
  bsFury = 10,
  bsImpact = 11,
  bsAttack1 = 12,
  bsAttack2 = 13,
  bsAttack3 = 14,
  bsAttack4 = 15,
  bsAttack5 = 16,
  bsAttack6 = 17,
  bsAttack = 18,
};

enum BossAIState {
  BAI_Approach = 0,
  BAI_Standby = 1,
  BAI_Movement = 2,
  BAI_Attack = 3,
  BAI_Blow = 4,
  BAI_Death = 5,
  BAI_Fury = 6,
};

inline constexpr int BOSS_TABLE_ROWS = 25;
inline constexpr int FIRST_GREAT_BOSS_ID = 501;
inline constexpr int LAST_GREAT_BOSS_ID = 510;

// The table row of a boss id; -1 for an id without one.
constexpr int bossTableRow(int id) {
  if (id >= 0 && id <= 14) return id;
  if (id >= FIRST_GREAT_BOSS_ID && id <= LAST_GREAT_BOSS_ID) return id - 486;
  return -1;
}

// Inclusive ranges drawn with getRandom(lo, hi).
struct BossRange {
  int lo;
  int hi;
};
// The hero is inside a window when |dx| <= dx and |dy| <= dy, px.
struct BossWindow {
  int dx;
  int dy;
};

namespace bosstables {
// A table whose row 0 (id 0), row 3 (id 3) and rows 15..24 (ids 501..510) hold these values.
template <class T>
constexpr std::array<T, BOSS_TABLE_ROWS> rows(T row0, T row3, T greatRows) {
  std::array<T, BOSS_TABLE_ROWS> table{};
  table[0] = row0;
  table[3] = row3;
  for (int row = 15; row < BOSS_TABLE_ROWS; ++row) table[static_cast<size_t>(row)] = greatRows;
  return table;
}

constexpr std::array<std::array<int, 2>, BOSS_TABLE_ROWS> movePercent() {
  std::array<std::array<int, 2>, BOSS_TABLE_ROWS> table{};
  table[0] = {50, 50};
  table[3] = {50, 50};
  for (int k = 0; k < 10; ++k) table[static_cast<size_t>(15 + k)] = {51 + k, 49 - k};
  return table;
}
}  // namespace bosstables

// Approach: walk in when farther than this, px.
inline constexpr auto bossEngageDistance = bosstables::rows(140, 140, 140);
inline constexpr auto bossStopDistance = bosstables::rows(BossRange{120, 160}, BossRange{120, 160}, BossRange{120, 160});
inline constexpr auto bossStandbyLoops = bosstables::rows(BossRange{2, 3}, BossRange{2, 3}, BossRange{1, 1});
inline constexpr auto bossMoveOffset = bosstables::rows(BossRange{120, 160}, BossRange{120, 160}, BossRange{120, 160});
// HP percent bands of the attack levels 4, 3, 2, 1, 0.
inline constexpr auto bossHpBands = bosstables::rows(std::array<float, 5>{20, 40, 60, 80, 100}, std::array<float, 5>{},
                                                     std::array<float, 5>{20, 40, 60, 80, 100});
inline constexpr auto bossImpactLoops = bosstables::rows(BossRange{15, 15}, BossRange{0, 0}, BossRange{15, 15});
inline constexpr auto bossAttack4Loops = bosstables::rows(BossRange{5, 8}, BossRange{0, 0}, BossRange{5, 8});
inline constexpr auto bossFarWindow = bosstables::rows(BossWindow{400, 210}, BossWindow{0, 0}, BossWindow{400, 210});
inline constexpr auto bossMidWindow = bosstables::rows(BossWindow{200, 110}, BossWindow{0, 0}, BossWindow{200, 110});
inline constexpr auto bossNearWindow = bosstables::rows(BossWindow{180, 110}, BossWindow{0, 0}, BossWindow{180, 110});
// Percent chance of walking past the hero after standing; only the first column is read.
inline constexpr auto bossMovePercent = bosstables::movePercent();
inline constexpr auto bossWalkSpeed = bosstables::rows(120.0f, 120.0f, 120.0f);  // px/s
inline constexpr BossRange bossFuryLoops = {1, 2};

// Share of the attack a strike deals, by state - bsAttack1 for bsAttack1..bsAttack; every other
// state deals 0.
inline constexpr std::array<float, 7> bossActionFactor = {0.6f, 1.0f, 0.0f, 1.0f, 1.0f, 1.5f, 1.0f};

// A roll r of 0..99 picks the first choice it is below.
struct BossRoll {
  int below;
  int state;
  bool looped;  // bsAttack4 repeats bossAttack4Loops times
};
// The rolls of each attack level by the windows the hero is inside.
inline constexpr struct {
  std::array<BossRoll, 3> inFar;
  std::array<BossRoll, 2> outsideFar;
} bossLevel4Rolls = {{{{40, bsAttack3, false}, {90, bsAttack4, true}, {100, bsImpact, false}}},
                     {{{83, bsAttack4, false}, {100, bsImpact, false}}}};
inline constexpr struct {
  std::array<BossRoll, 2> inFar;
} bossLevel3Rolls = {{{{80, bsAttack3, false}, {100, bsAttack4, true}}}};
inline constexpr struct {
  std::array<BossRoll, 3> inNearMidFar;
  std::array<BossRoll, 2> inMidFar;
} bossLevel2Rolls = {{{{20, bsAttack1, false}, {80, bsAttack2, false}, {100, bsAttack3, false}}},
                     {{{75, bsAttack2, false}, {100, bsAttack3, false}}}};
inline constexpr struct {
  std::array<BossRoll, 2> inNearMid;
} bossLevel1Rolls = {{{{30, bsAttack1, false}, {100, bsAttack2, false}}}};

// The lunge of the "attack" of ids 503, 505, 506 and 510 by HP percent: the first band the
// percent is at most gives the reach and the duration.
struct BossLunge {
  float hpPercent;
  float reach;    // px
  float seconds;
};
inline constexpr std::array<BossLunge, 5> bossLungeTable = {
    {{20, 300, 0.5f}, {40, 260, 0.8f}, {60, 240, 1.0f}, {80, 220, 1.2f}, {100, 200, 1.5f}}};

// Knock-back of the reactions, one step per frame event "normaloffsetxy0".. and so on.
inline constexpr std::array<KnockbackStep, 6> bossKnockbackNormal = {{{14, 0}, {28, 0}, {13, 0}, {3, 0}, {1, 0}, {0, 0}}};
inline constexpr std::array<KnockbackStep, 6> bossKnockbackBlast = {
    {{20, 14}, {88, 58}, {67, 33}, {33, 3}, {17, 1}, {5, 0}}};
inline constexpr std::array<KnockbackStep, 8> bossKnockbackHighblast = {
    {{14, 30}, {58, 44}, {33, 144}, {23, 47}, {13, 16}, {3, 5}, {1, 1}, {0, 0}}};
inline constexpr std::array<KnockbackStep, 8> bossKnockbackPursuit = {
    {{14, 30}, {58, 44}, {33, 14}, {23, 12}, {13, 5}, {3, 1}, {1, 0}, {0, 0}}};
