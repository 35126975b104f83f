#pragma once
// One of a hero's twelve skills: a level bound to its "skill.json" record. It answers the active
// values the fighters use when the skill is cast, the passive bonuses the hero statistics sum,
// and the skill book's description with its numbers filled in for a level. `GameData` holds the
// twelve skills of each hero kind and restores their levels from the save.

#include <string>

#include "data/SkillBase.h"
#include "engine/base/Ref.h"

class Skill : public engine::Ref {
 public:
  // A new auto-released skill at level 1; null when "skill.json" has no such id.
  static Skill* create(int id);

  int getLv() const { return level_; }
  bool getIsLvMax() const { return level_ == record_->maxLevel; }
  // The level becomes min(level, "maxLevel"), and at least 1; it is written into the first
  // entry of "hero1stSkillVector", failing that of "hero2ndSkillVector", that names this skill,
  // and the save is written (also when no entry names it).
  void setLv(int level);

  int getID() const { return record_->id; }
  std::string getName() const { return record_->name; }
  std::string getIconID() const { return record_->iconId; }
  int getType() const { return record_->type; }
  int getCost() const { return record_->cost; }
  int getUseLevel() const { return record_->useLevel; }
  int getMaxLevel() const { return record_->maxLevel; }
  int getDmgMod() const { return record_->dmgMod; }
  int getModGrow() const { return record_->modGrow; }
  int getEffect() const { return record_->effect; }
  int getValue1() const { return record_->value1; }
  int getValue2() const { return record_->value2; }
  int getValue3() const { return record_->value3; }
  int getUpGrade() const { return record_->upGrade; }

  // Passive bonuses scaled by the current level.
  int getMaxMp() const { return scaled(record_->maxMp); }
  int getMDmg() const { return scaled(record_->mDmg); }
  int getPow() const { return scaled(record_->pow); }
  int getDex() const { return scaled(record_->dex); }
  int getWis() const { return scaled(record_->wis); }
  int getHit() const { return scaled(record_->hit); }
  int getCrit() const { return scaled(record_->crit); }
  int getCritAdd() const { return scaled(record_->critAdd); }
  int getIgnore() const { return scaled(record_->ignore); }
  int getArmor() const { return scaled(record_->armor); }
  // Passive bonuses that do not grow with the level.
  int getMaxHp() const { return record_->maxHp; }
  int getDmg() const { return record_->dmg; }
  int getLuk() const { return record_->luk; }
  int getDef() const { return record_->def; }
  int getMDef() const { return record_->mDef; }
  int getMHit() const { return record_->mHit; }
  int getAvd() const { return record_->avd; }
  int getMAvd() const { return record_->mAvd; }

  // Damage modifier of an attack skill: "dmgMod" + level × "modGrow".
  int getHurtValue() const;
  // "value1" + level × "value2".
  int getExtraHurtValue() const;
  int getHero1stSkill12thVertigoValue() const { return getExtraHurtValue(); }
  int getHero2ndSkill12thValue() const { return getExtraHurtValue(); }
  int getHero1stSkill4thVertigoValue() const { return record_->value1; }
  int getHero1stSkill6thDuration() const { return record_->value3; }

  // The description for a level (not necessarily the current one) of hero kind 0 or 1; the
  // empty text for any other kind.
  std::string getDisc(int heroKind, int level) const;
  // The record's "disc" with its first "#" and then its first "$" replaced by the numbers of
  // the level; a mark that this skill has no number for is left as written.
  std::string getHero1stDisc(int level) const;
  std::string getHero2ndDisc(int level) const;

  const SkillBase& getRecord() const { return *record_; }

 private:
  Skill() = default;
  int scaled(int value) const;

  int level_ = 1;
  const SkillBase* record_ = nullptr;  // owned by SkillLoad
};
