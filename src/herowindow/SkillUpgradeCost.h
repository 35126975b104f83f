#pragma once
// The price of raising a skill from one level to the next: gold while the level is at most 40,
// diamonds above, growing with the level in four bands and with the skill's upgrade grade.

class SkillUpgradeCost {
 public:
  SkillUpgradeCost() = delete;

  static constexpr int GOLD = 0;
  static constexpr int DIAMONDS = 1;
  // Gold pays while the level is at most this.
  static constexpr int LAST_GOLD_LEVEL = 40;

  // What raising a skill from level to level + 1 costs, with that upgrade grade.
  static int price(int level, int upGrade);
  // GOLD or DIAMONDS.
  static int currency(int level);
};
