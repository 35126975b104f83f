#include "data/Equip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/DataBase.h"
#include "data/EquipEffectId.h"
#include "data/EquipLoad.h"
#include "data/GameData.h"
#include "data/RecordLookup.h"
#include "data/SaveAccess.h"
#include "data/SharedHelpers.h"
#include "data/StatMath.h"
#include "data/WeaponEffectLoad.h"
#include "engine/platform/Log.h"

namespace {

// The record's statistics in the order of Equip's statistics.
constexpr std::array<int StatBonus::*, 12> RECORD_STAT = {
    &StatBonus::dmg, &StatBonus::mDmg, &StatBonus::pow, &StatBonus::dex, &StatBonus::wis,  &StatBonus::luk,
    &StatBonus::def, &StatBonus::mDef, &StatBonus::hit, &StatBonus::mHit, &StatBonus::avd, &StatBonus::mAvd};

// Record "effect" values: no bonus, or an id rolled between "minValue" and "maxValue".
constexpr int EFFECT_NONE = 0;
constexpr int EFFECT_ROLLED = 1;
// Combat effects that the fighters read: 11..16 take the roll as it is, 17 fifty times it.
constexpr int LAST_PLAIN_COMBAT_EFFECT = 16;
constexpr int COMBAT_EFFECT_FIFTYFOLD = 17;

// The bonus value of an effect id from the roll v of its "weaponEffect.json" row and the piece's
// "useLevel" u. Ids without a rule leave the value as it was (changed stays false).
int64_t effectValueFor(int effectId, int64_t u, int64_t v, bool& changed) {
  changed = true;
  if (effectId >= EQUIP_EFFECT_POW && effectId <= EQUIP_EFFECT_LUK) return u * v / 10 + u / 2;
  if (effectId == EQUIP_EFFECT_MAX_HP) {
    // 100 × v × v can pass the 32-bit range for a large table value; the roll stays within it.
    int hi = StatMath::saturate(100 * v * v);
    return (u / 20 + 1) * int64_t{getRandom(100, hi)};
  }
  if (effectId == EQUIP_EFFECT_MAX_MP || effectId == EQUIP_EFFECT_GOLD_BONUS) return 10 * v;
  if (effectId == COMBAT_EFFECT_FIFTYFOLD) return 50 * v;
  if (effectId == EQUIP_EFFECT_EXP_BONUS) return 20 * v;
  if (effectId >= EQUIP_EFFECT_DMG && effectId <= LAST_PLAIN_COMBAT_EFFECT) return v;
  changed = false;
  return 0;
}

// Keeps one member of the piece's save entry in step and saves; a piece not (yet) owned has no
// entry to keep in step.
void writeSaveMember(int equipId, int markID, const char* key, rapidjson::Value value) {
  rapidjson::Value* entry = SaveAccess::equipEntry(equipId, markID);
  if (!entry) return;
  if (entry->HasMember(key)) {
    (*entry)[key] = value;
  } else {
    entry->AddMember(rapidjson::StringRef(key), value, DataBase::getInstance()->GetAllocator());
  }
  DataBase::getInstance()->upDataDB();
}

}  // namespace

Equip* Equip::create(int equipId) {
  int64_t highest = 0;
  for (Equip* piece : GameData::getInstance()->equipList) {
    if (piece->getID() == equipId) highest = std::max<int64_t>(highest, piece->getMarkID());
  }
  auto* piece = new Equip();
  return engine::autoreleasedOrNull(piece, piece->init(equipId, StatMath::saturate(highest + 1)));
}

Equip* Equip::createEquip(int index) {
  auto* piece = new Equip();
  return engine::autoreleasedOrNull(piece, piece->init(index));
}

// A failed binding keeps the record the piece had, so that a live piece never loses it.
bool Equip::bindRecord(int equipId) {
  const EquipBase* record = findRecordById(*EquipLoad::getInstance(), equipId);
  if (record) record_ = record;
  return record != nullptr;
}

bool Equip::init(int equipId, int markID) {
  engine::log("m_id = %d, m_markId = %d", equipId, markID);
  if (!bindRecord(equipId)) return false;
  markID_ = markID;
  initEffect(*record_);
  updateEquipProperty();
  return true;
}

bool Equip::init(int index) {
  rapidjson::Value* pieces = SaveAccess::gameDataArray("equipVector");
  if (!pieces || index < 0 || static_cast<rapidjson::SizeType>(index) >= pieces->Size()) {
    engine::logError("myDB.json: no equipVector entry %d", index);
    return false;
  }
  rapidjson::Value& entry = (*pieces)[static_cast<rapidjson::SizeType>(index)];
  int equipId = 0;
  int markID = 0;
  if (!SaveAccess::readInt(entry, "ID", equipId) || !SaveAccess::readInt(entry, "markID", markID)) {
    engine::logError("myDB.json: equipVector entry %d has no ID or markID; skipped", index);
    return false;
  }
  if (!bindRecord(equipId)) {
    engine::logWarning("myDB.json: equipVector entry %d names equipment %d, which equip.json lacks; skipped", index,
                       equipId);
    return false;
  }
  markID_ = markID;
  auto visible = entry.FindMember("isVisible");
  if (visible != entry.MemberEnd() && visible->value.IsBool()) isVisible_ = visible->value.GetBool();
  int savedLevel = 0;
  SaveAccess::readInt(entry, "equip_lv", savedLevel);
  SaveAccess::readInt(entry, "equip_num", count_);
  SaveAccess::readInt(entry, "effectID", effectId_);
  SaveAccess::readInt(entry, "effectValue", effectValue_);
  effectDisc_.clear();
  if (savedLevel < 0 || savedLevel > MAX_LEVEL) {
    // No enhancement reaches such a level; the entry is brought to the level the piece gets.
    int kept = std::clamp(savedLevel, 0, MAX_LEVEL);
    engine::logWarning("myDB.json: equipment %d/%d has level %d; it is rebuilt at level %d", equipId, markID_,
                       savedLevel, kept);
    savedLevel = kept;
    entry["equip_lv"].SetInt(kept);
  }
  rebuildToLevel(savedLevel);
  return true;
}

void Equip::rebuildToLevel(int level) {
  level_ = 0;
  updateEquipProperty();
  for (int step = 1; step <= level; ++step) {
    level_ = step;
    updateEquipProperty();
  }
}

void Equip::setLv(int level) {
  level_ = level;
  writeSaveMember(getID(), markID_, "equip_lv", rapidjson::Value(level));
}

void Equip::updateVisible(bool visible) {
  isVisible_ = visible;
  writeSaveMember(getID(), markID_, "isVisible", rapidjson::Value(visible));
}

float Equip::getGrowthRate() const { return growthRateOfLevel(level_); }

float Equip::growthRateOfLevel(int level) {
  if (level <= 6) return 0.1f;
  if (level <= 8) return 0.2f;
  return 0.3f;
}

int Equip::stepGain(int value, int level) {
  // The product is rounded to single precision before its ceiling: 10 × 0.1f is then exactly 1,
  // where a double product would lie a hair above 1 and gain one point more.
  const float product = static_cast<float>(value) * growthRateOfLevel(level);
  return StatMath::truncateCap(std::ceil(product), StatMath::NO_CAP);
}

void Equip::applyGrowth(Stat stat) {
  int& value = stats_[stat];
  if (level_ == 0) {
    value = record_->*RECORD_STAT[stat];
    return;
  }
  if (level_ < 0 || value <= 0) return;
  if (stat == DMG || stat == MDMG) {
    value = StatMath::saturate(int64_t{value} + DMG_GROWTH);
    return;
  }
  value = StatMath::saturate(int64_t{value} + stepGain(value, level_));
}

void Equip::updateEquipProperty() {
  setDmg();
  setMDmg();
  setPow();
  setDex();
  setWis();
  setLuk();
  setDef();
  setMDef();
  setHit();
  setMHit();
  setAvd();
  setMAvd();
}

int Equip::getEffectID() const { return record_->effect == EFFECT_ROLLED ? effectId_ : record_->effect; }

void Equip::initEffect(const EquipBase& record) {
  if (record.effect == EFFECT_NONE) {
    effectValue_ = 0;
    effectDisc_.clear();
    return;
  }
  if (record.effect < EFFECT_NONE) return;
  effectId_ = record.effect == EFFECT_ROLLED ? getRandom(record.minValue, record.maxValue) : record.effect;
  for (const auto& row : *WeaponEffectLoad::getInstance()) {
    if (row->effect != effectId_) continue;
    const int v = getRandom(row->valueMin, row->valueMax);
    bool changed = false;
    const int64_t value = effectValueFor(effectId_, record.useLevel, v, changed);
    if (changed) effectValue_ = StatMath::saturate(value);
    effectDisc_ = row->disc;
    const size_t mark = effectDisc_.find('#');
    if (mark != std::string::npos) {
      effectDisc_.replace(mark, 1, std::to_string(effectValue_));
      break;
    }
  }
}

int Equip::getDungeon(int a, int i) const {
  if (a < 0 || a >= 3 || i < 0 || i >= 3) return 0;
  return record_->dungeonArray[static_cast<size_t>(a)][static_cast<size_t>(i)];
}
