/*
 * Pure arithmetic without state: level 25 at grade 2 costs 5 * 2 * 1000 + 10000 = 20000 gold.
 */
#include "herowindow/SkillUpgradeCost.h"

int SkillUpgradeCost::currency(int level) { return level <= LAST_GOLD_LEVEL ? GOLD : DIAMONDS; }

int SkillUpgradeCost::price(int level, int upGrade) {
  if (level <= 20) return level * upGrade * 500;
  if (level <= 30) return (level - 20) * upGrade * 1000 + 10000;
  if (level <= LAST_GOLD_LEVEL) return (level - 30) * upGrade * 2000 + 20000;
  return (level - 39) * upGrade * 5 + 20;
}
