#pragma once
// One hero kind's statistics; `Global` owns the two of them (kind 0 and kind 1). It is bound to
// the hero's "hero.json" record and to its record in the save document's "property" object, and
// holds the three equipment and three gem slots, the progression values and the derived
// statistics that every fight and hero screen reads. Property.cpp binds, PropertyStatistics.cpp
// computes the statistics, PropertyProgression.cpp keeps the progression and the save record.
// While no record is bound every query answers a neutral value (empty text, 0, null) and nothing
// is written into the save, so nothing reads through a null record.

#include <array>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "data/HeroBase.h"
#include "engine/base/Vector.h"

class Equip;
class Gem;
class Skill;

class Property {
 public:
  static constexpr int SKILL_COUNT = 12;
  static constexpr int SLOT_COUNT = 3;
  static constexpr int WEAPON_SLOT = 0;
  static constexpr int HAT_SLOT = 1;
  static constexpr int MAX_STAR_LEVEL = 5;
  static constexpr int MAX_LEVEL = 200;
  // Experience a level needs is this times the level.
  static constexpr int EXP_PER_LEVEL = 100;

  Property() = default;
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  // Binds the first "hero.json" record whose "id" is heroId; hero 0 saves under "property1",
  // hero 1 under "property2" (other ids keep the key). False, and logged, when no record has
  // the id: the hero is then unbound (no record, no save key) until a binding succeeds.
  bool heroPropertyInit(int heroId);

  // The bound record, or null before a successful binding.
  const HeroBase* getRecord() const { return record_; }
  // The hero kind, the record's "id"; -1 while unbound.
  int getHeroKind() const { return record_ ? record_->id : -1; }
  // "property1" or "property2"; empty while unbound.
  const std::string& getSaveKey() const { return saveKey_; }
  // This hero's record in the save document ("property" -> save key), or null when the
  // document has none.
  rapidjson::Value* getSaveRecord() const;

  std::string getName() const { return record_ ? record_->name : std::string(); }
  std::string getJason() const { return record_ ? record_->jason : std::string(); }
  std::string getDisc() const { return record_ ? record_->disc : std::string(); }
  int getEle() const { return record_ ? record_->ele : 0; }
  int getEleForce() const { return record_ ? record_->eleForce : 0; }
  int getWType() const { return record_ ? record_->wType : 0; }
  int getAType() const { return record_ ? record_->aType : 0; }
  // The i-th (0..11) id of the record's skill list; 0 when unbound or i is out of range.
  int getSkillID(int i) const;

  // ---- Statistics. Each update recomputes one statistic from level, star and badge levels,
  // the worn pieces, the set gems and the passive skills, then applies its cap. An unbound
  // object computes 0 for every statistic.
  void updatePow();
  void updateDex();
  void updateWis();
  void updateLuk();
  void updateDmg();
  void updateMDmg();
  void updateCapacity();
  void updateAtk();
  void updateMAtk();
  void updateCrit();
  void updateCritAdd();
  void updateIgnore();
  void updateArmor();
  void updateDef();
  void updateMDef();
  void updateHit();
  void updateMHit();
  void updateAvd();
  void updateMAvd();
  // Maximum HP / MP, and the current value filled to it.
  void initHp();
  void initMp();
  // The nineteen statistics in their order (the attributes first: the others read them), with a
  // re-save of the skill points between combat power and attack; maximum HP and MP stay.
  void updateHeroProperty();

  // ---- HP and MP. add/sub stop at the maximum and at 0; the item and pick-up refills add a
  // share of the maximum and may pass it.
  void addHp(int n);
  void subHp(int n);
  void addMp(int n);
  void subMp(int n);
  void addHpByItem();
  void addMpByItem();
  void addHpByPoint();
  void addMpByPoint();
  int getCurrentHp() const { return currentHp_; }
  int getMaxHp() const { return maxHp_; }
  int getCurrentMp() const { return currentMp_; }
  int getMaxMp() const { return maxMp_; }

  int getPow() const;
  int getDex() const { return dex_; }
  int getWis() const { return wis_; }
  int getLuk() const { return luk_; }
  int getDmg() const { return dmg_; }
  int getMDmg() const { return mDmg_; }
  int getCapacity() const { return capacity_; }
  int getAtk() const { return atk_; }
  int getMAtk() const { return mAtk_; }
  int getCrit() const { return crit_; }
  int getCritAdd() const { return critAdd_; }
  int getIgnore() const { return ignore_; }
  int getArmor() const { return armor_; }
  int getDef() const { return def_; }
  int getMDef() const { return mDef_; }
  int getHit() const { return hit_; }
  int getMHit() const { return mHit_; }
  int getAvd() const { return avd_; }
  int getMAvd() const { return mAvd_; }
  int getHasBoughtSkillPoints() const { return boughtSkillPoints_; }

  // The hero's attack-raising skill sets the skill flag around its duration; the flags are
  // reported as stored.
  void setSkillAtkAdd(bool on) { skillAtkAdd_ = on; }
  void setItemAtkAdd(bool on) { itemAtkAdd_ = on; }
  bool getSkillAtkAdd() const { return skillAtkAdd_; }
  bool getItemAtkAdd() const { return itemAtkAdd_; }

  // ---- Progression and the hero save record ("property" -> save key of the save document).
  // Reads the record and computes everything; false (logged, nothing changed) when the object
  // is unbound or the save holds no record for it.
  bool heroPropertyExtraInit();

  void initStarLevel(int star, int badge);
  void updateUpgradeBadge();
  // One star up, or one badge level at star 5; saved. The caller takes the badges before and
  // recomputes the statistics after.
  void updateStarLevel();
  bool isMaxStarLevel() const;
  int getCurrentStarLevel() const { return starLevel_; }
  int getMaxStarLevel() const { return MAX_STAR_LEVEL; }
  int getCurrentUpgradeBadge() const { return upgradeBadge_; }

  void initLevel(int level);
  void initExp(int exp);
  // One level up (below 200) with a skill point; saved. Statistics wait for the next town entry.
  void updateLevel();
  // Adds experience with every level-up it reaches (the rest carries into the next level); at
  // level 200 the bar stays full. Saved once.
  void updateExp(int gain);
  void setCurrentExp(int exp);
  bool isLevelup() const { return levelUp_; }
  int getCurrentLevel() const { return level_; }
  int getMaxLevel() const { return MAX_LEVEL; }
  int getCurrentExp() const { return exp_; }
  int getUpgradeExp() const { return upgradeExp_; }

  void initCurrentSkillPoints(int points);
  // Adds a signed delta, kept within 0..999 in the direction of the change; saved.
  void updateCurrentSkillPoints(int delta);
  int getCurrentSkillPoints() const { return skillPoints_; }

  // Slot 0 is the weapon, 1 the hat; id -1 empties a slot. Saved; statistics are not
  // recomputed (the caller calls updateHeroProperty). A slot outside 0..2 is refused.
  void updateEquip(int slot, int equipId, int markID);
  // The owned piece in a slot, or null (empty slot, or the piece is no longer owned).
  Equip* getEquip(int slot) const;
  void updateGem(int slot, int gemId);
  Gem* getGem(int slot) const;
  // The gem id set in a slot, -1 for an empty slot or one outside 0..2.
  int getGemID(int slot) const;
  // The worn weapon's / hat's skin number, -1 when none is worn.
  int getCurrentWeaponImageID() const;
  int getCurrentHatImageID() const;

 private:
  // The sums over the inventory, in 64 bits: E (a statistic of the worn pieces), F (the worn
  // pieces' bonus effect of one id), G (a statistic of the set gems, once per slot), S (a
  // statistic of the passive skills unlocked at the hero's level) and L (all twelve skill levels).
  template <class Getter>
  int64_t equipTerm(Getter stat) const;
  int64_t effectTerm(int effectId) const;
  template <class Getter>
  int64_t gemTerm(Getter stat) const;
  template <class Getter>
  int64_t skillTerm(Getter stat) const;
  int64_t skillLevelSum() const;
  // This hero kind's skill list in GameData; null while unbound or for another kind.
  const engine::Vector<Skill*>* ownSkills() const;
  bool wears(const Equip& piece, int slot) const;
  bool holdsGem(const Gem& stack, int slot) const;
  double attributeSum(int base, double grow, int64_t equip, int effectId, int64_t skill, int64_t gem) const;
  int whenBound(int value) const;
  // pow .. capacity, then atk .. mAvd: the statistics before and after the skill-point re-save.
  void computeAttributes();
  void computeCombatStatistics();

  // One level up below the top level (experience 0, one skill point), and the skill-point rule,
  // without saving; writeProgress puts level, experience and skill points into the save record.
  void raiseLevel();
  void addSkillPoints(int delta);
  void writeProgress();
  void writeSaveInt(const char* key, int value);
  void writeSaveSlots(const char* key, const std::array<int, SLOT_COUNT>& slots);
  static void save();
  static bool validSlot(int slot, const char* operation);

  const HeroBase* record_ = nullptr;  // owned by HeroLoad
  std::string saveKey_;
  bool skillAtkAdd_ = false;
  bool itemAtkAdd_ = false;

  // Equipment id and markID, and gem id, per slot; -1 is an empty slot.
  std::array<int, SLOT_COUNT> equipIDs_{-1, -1, -1};
  std::array<int, SLOT_COUNT> equipMarkIDs_{-1, -1, -1};
  std::array<int, SLOT_COUNT> gemIDs_{-1, -1, -1};
  int starLevel_ = 1;
  int badgeLevel_ = 0;
  int level_ = 1;
  int exp_ = 0;
  int upgradeExp_ = 100;
  bool levelUp_ = false;
  int upgradeBadge_ = 10;
  int skillPoints_ = 0;
  int boughtSkillPoints_ = 0;  // nothing buys skill points

  int pow_ = 0, dex_ = 0, wis_ = 0, luk_ = 0;
  int dmg_ = 0, mDmg_ = 0;  // percent, 100 is no bonus
  int capacity_ = 0;
  int currentHp_ = 0, maxHp_ = 0, currentMp_ = 0, maxMp_ = 0;
  int atk_ = 0, mAtk_ = 0;
  int crit_ = 0, critAdd_ = 0;  // percent
  int ignore_ = 0, armor_ = 0;  // percent
  int def_ = 0, mDef_ = 0, hit_ = 0, mHit_ = 0, avd_ = 0, mAvd_ = 0;
};
