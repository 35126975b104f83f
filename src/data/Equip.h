#pragma once
// One owned equipment piece: its identity (equipment id and markID, the serial number among the
// pieces of one id), enhancement level, bonus effect rolled when the piece is made, and its
// twelve current statistics. `GameData::equipList` holds the owned pieces; the hero statistics,
// the results screen, the bag, crafting and hero windows and the fighters read them.

#include <array>
#include <string>

#include "data/EquipBase.h"
#include "engine/base/Ref.h"

class Equip : public engine::Ref {
 public:
  // Highest enhancement level the bag sells (shown as level 10).
  static constexpr int MAX_LEVEL = 9;
  // Flat gain of dmg and mDmg per enhancement step.
  static constexpr int DMG_GROWTH = 3;

  // A new piece of that id, not yet owned: markID one above the highest held of the id in
  // `GameData::equipList` (1 when none is held), effect rolled, statistics at level 0. Null
  // when "equip.json" has no such id.
  static Equip* create(int equipId);
  // The piece of entry index of the save's "gamedata"."equipVector"; null when the entry is
  // missing or names an id the table lacks (the entry is left as it is).
  static Equip* createEquip(int index);

  // False when the table has no such id (or the entry is missing); a piece bound before keeps
  // its record and identity.
  bool init(int equipId, int markID);
  bool init(int index);

  int getID() const { return record_->id; }
  int getMarkID() const { return markID_; }
  // Whether the bag and the hero window list the piece; the node's visibility is not involved.
  bool getVisible() const { return isVisible_; }
  void setVisible(bool visible) { isVisible_ = visible; }
  // The same, also written as "isVisible" into the piece's save entry and saved at once: a piece
  // put on or taken off stays so after a restart.
  void updateVisible(bool visible);
  int getNum() const { return count_; }
  int getLv() const { return level_; }
  // Stores the level and writes it as "equip_lv" into the piece's save entry, saving at once,
  // so that a paid enhancement survives a restart. The statistics change only with
  // updateEquipProperty(), which the bag calls after raising the level.
  void setLv(int level);

  int getDmg() const { return stats_[DMG]; }
  int getMDmg() const { return stats_[MDMG]; }
  int getPow() const { return stats_[POW]; }
  int getDex() const { return stats_[DEX]; }
  int getWis() const { return stats_[WIS]; }
  int getLuk() const { return stats_[LUK]; }
  int getDef() const { return stats_[DEF]; }
  int getMDef() const { return stats_[MDEF]; }
  int getHit() const { return stats_[HIT]; }
  int getMHit() const { return stats_[MHIT]; }
  int getAvd() const { return stats_[AVD]; }
  int getMAvd() const { return stats_[MAVD]; }

  // Each applies the enhancement rule to one statistic: at level 0 it becomes the record's
  // value; above 0 a positive value grows by one step of the current level; otherwise it stays.
  void setDmg() { applyGrowth(DMG); }
  void setMDmg() { applyGrowth(MDMG); }
  void setPow() { applyGrowth(POW); }
  void setDex() { applyGrowth(DEX); }
  void setWis() { applyGrowth(WIS); }
  void setLuk() { applyGrowth(LUK); }
  void setDef() { applyGrowth(DEF); }
  void setMDef() { applyGrowth(MDEF); }
  void setHit() { applyGrowth(HIT); }
  void setMHit() { applyGrowth(MHIT); }
  void setAvd() { applyGrowth(AVD); }
  void setMAvd() { applyGrowth(MAVD); }
  // The twelve setters in statistic order: one enhancement step, or the record's values at 0.
  void updateEquipProperty();
  // Growth of the current level: 0.1 up to level 6, 0.2 at 7 and 8, 0.3 from 9.
  float getGrowthRate() const;
  static float growthRateOfLevel(int level);
  // What one step to `level` adds to a positive statistic other than dmg and mDmg: the ceiling
  // of value × that level's growth rate. The bag previews the next raise with it.
  static int stepGain(int value, int level);
  int getDmgAndMDmgGrowthRate() const { return DMG_GROWTH; }

  // The rolled id for a record whose "effect" is 1, else the record's "effect".
  int getEffectID() const;
  int getEffectValue() const { return effectValue_; }
  // Empty for a piece restored from the save: the text is not kept there.
  std::string getEffectDisc() const { return effectDisc_; }
  void initEffect(const EquipBase& record);

  std::string getName() const { return record_->name; }
  std::string getIconID() const { return record_->iconId; }
  int getType() const { return record_->type; }
  int getImageID() const { return record_->imageId; }
  int getGrade() const { return record_->grade; }
  int getUseLevel() const { return record_->useLevel; }
  int getMinValue() const { return record_->minValue; }
  int getMaxValue() const { return record_->maxValue; }
  std::string getDisc() const { return record_->disc; }
  int getBuy() const { return record_->buy; }
  int getSell() const { return record_->sell; }
  int getBuyType() const { return record_->buyType; }
  // Field i (0 difficulty, 1 chapter, 2 stage) of source a (0..2); 0 outside those ranges.
  int getDungeon(int a, int i) const;
  const EquipBase& getRecord() const { return *record_; }

 private:
  enum Stat { DMG, MDMG, POW, DEX, WIS, LUK, DEF, MDEF, HIT, MHIT, AVD, MAVD, STAT_COUNT };

  Equip() = default;
  bool bindRecord(int equipId);
  void applyGrowth(Stat stat);
  // Statistics of the record followed by one step for each level 1..level.
  void rebuildToLevel(int level);

  bool isVisible_ = true;
  int level_ = 0;
  int count_ = 1;
  int markID_ = 0;
  int effectId_ = 0;
  int effectValue_ = 0;
  std::string effectDisc_;
  std::array<int, STAT_COUNT> stats_{};
  const EquipBase* record_ = nullptr;  // owned by EquipLoad; set by a successful init
};
