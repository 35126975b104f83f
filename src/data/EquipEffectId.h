#pragma once
// Bonus effect ids of equipment pieces, the "effect" key of "weaponEffect.json". The hero
// statistics count the attribute, HP, MP, damage and critical-bonus ids, the results screen the
// gold and experience bonuses; the ids 11 to 17 act in combat through the hero and its attack
// objects.

enum EquipEffectId {
  EQUIP_EFFECT_POW = 2,
  EQUIP_EFFECT_DEX = 3,
  EQUIP_EFFECT_WIS = 4,
  EQUIP_EFFECT_LUK = 5,
  EQUIP_EFFECT_MAX_HP = 6,
  EQUIP_EFFECT_MAX_MP = 7,
  EQUIP_EFFECT_DMG = 8,
  EQUIP_EFFECT_MDMG = 9,
  EQUIP_EFFECT_CRIT_ADD = 10,
  EQUIP_EFFECT_GOLD_BONUS = 18,  // percent more stage gold
  EQUIP_EFFECT_EXP_BONUS = 19,   // percent more experience
};
