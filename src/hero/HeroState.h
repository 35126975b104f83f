#pragma once
// A hero's state 0..34: the index of its animation name in heroActionName (kind 1: the first 35
// names of hero2ndActionName). Each hero changes it only through its kind's state operation.

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "data/CollisionResult.h"

enum HeroState {
  hsStand = 0,
  hsMove,
  hsLadder,
  hsClimb,
  hsJump,
  hsJumpd,
  hsFlydown,
  hsLanding,
  hsHit,
  hsBlast,
  hsDead,
  hsAttack1,
  hsAtpass1,
  hsAttack2,
  hsAtpass2,
  hsAttack3,
  hsAtpass3,
  hsStrike1,
  hsStpass1,
  hsStrike2,
  hsStpass2,
  hsStrike3,
  hsStpass3,
  hsCompact1,
  hsImpact1,
  hsCompact2,
  hsImpact2,
  hsCompact3,
  hsImpact3,
  hsCompact4,
  hsImpact4,
  hsCompact5,
  hsImpact5,
  hsCompact6,
  hsImpact6,
  HERO_STATE_COUNT
};

// The partner's AI states.
enum PartnerAiState { PAI_Standby = 1000, PAI_Follow = 1001, PAI_Fight = 1002, PAI_Die = 1003 };

// Whether `state` is one of `states`: how the hero's rules test a state against their lists.
template <class States>
bool isOneOf(int state, const States& states) {
  return std::find(std::begin(states), std::end(states), state) != std::end(states);
}
inline bool isOneOf(int state, std::initializer_list<int> states) {
  return isOneOf<std::initializer_list<int>>(state, states);
}
