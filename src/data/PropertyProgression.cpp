// Hero progression and the hero save record: slots, star rank and badges, level and experience,
// skill points. Every change of a saved value is written into the record and saved at once.

#include <algorithm>
#include <array>

#include "data/DataBase.h"
#include "data/Equip.h"
#include "data/GameData.h"
#include "data/Gem.h"
#include "data/Property.h"
#include "data/SaveAccess.h"
#include "data/StatMath.h"
#include "engine/platform/Log.h"

namespace {

// Badges (item 1003) for the next star, by star level; every badge level after star 5 costs the same.
constexpr std::array<int, 5> UpgradeBadgeTable = {0, 10, 20, 50, 80};
constexpr int BADGE_LEVEL_PRICE = 50;
constexpr int MAX_SKILL_POINTS = 999;

constexpr const char* EQUIP_IDS_KEY = "equipIDArray";
constexpr const char* EQUIP_MARKS_KEY = "equipMarkIDArray";
constexpr const char* GEM_IDS_KEY = "gemIDArray";

int readInt(const rapidjson::Value& record, const char* key, int fallback) {
  SaveAccess::readInt(record, key, fallback);
  return fallback;
}

// Each slot is judged alone: a missing key, a value that is no array, a short array or an entry
// that is no int gives -1 for the slots concerned. A saved [12, "x"] becomes 12, -1, -1.
void readSlots(const rapidjson::Value& record, const char* key, std::array<int, Property::SLOT_COUNT>& slots) {
  auto member = record.FindMember(key);
  for (size_t i = 0; i < slots.size(); ++i) {
    bool present = member != record.MemberEnd() && member->value.IsArray() && i < member->value.Size() &&
                   member->value[static_cast<rapidjson::SizeType>(i)].IsInt();
    slots[i] = present ? member->value[static_cast<rapidjson::SizeType>(i)].GetInt() : -1;
  }
}

}  // namespace

// Changes the document in memory only; the caller follows with save(), after its last write.
// Without a hero record the write is logged and dropped, while the member variable keeps its new
// value.
void Property::writeSaveInt(const char* key, int value) {
  rapidjson::Value* record = getSaveRecord();
  if (!record) {
    engine::logError("myDB.json: no hero record \"%s\" to write %s into", saveKey_.c_str(), key);
    return;
  }
  auto member = record->FindMember(key);
  if (member != record->MemberEnd()) {
    member->value.SetInt(value);
  } else {
    // StringRef stores the pointer and copies no text, so key must outlive the document; pass
    // string literals only.
    record->AddMember(rapidjson::StringRef(key), value, DataBase::getInstance()->GetAllocator());
  }
}

void Property::writeSaveSlots(const char* key, const std::array<int, SLOT_COUNT>& slots) {
  rapidjson::Value* record = getSaveRecord();
  if (!record) {
    engine::logError("myDB.json: no hero record \"%s\" to write %s into", saveKey_.c_str(), key);
    return;
  }
  auto& allocator = DataBase::getInstance()->GetAllocator();
  // Built with the document's own allocator because the array becomes part of the document.
  rapidjson::Value array(rapidjson::kArrayType);
  for (int id : slots) array.PushBack(id, allocator);
  auto member = record->FindMember(key);
  if (member != record->MemberEnd()) {
    // RapidJSON assignment moves: the old array is replaced and the local one is left null, so do
    // not use it afterwards.
    member->value = array;
  } else {
    record->AddMember(rapidjson::StringRef(key), array, allocator);
  }
}

void Property::save() { DataBase::getInstance()->upDataDB(); }

bool Property::heroPropertyExtraInit() {
  if (!record_) {
    engine::logError("heroPropertyExtraInit: the hero is bound to no hero.json record");
    // Statistics left from an earlier binding would outlive it; unbound they all compute to 0.
    initLevel(level_);
    computeAttributes();
    computeCombatStatistics();
    return false;
  }
  const rapidjson::Value* saved = getSaveRecord();
  if (!saved) {
    engine::logError("myDB.json: no hero record \"%s\"", saveKey_.c_str());
    return false;
  }
  // The order matters. Slots and star level come back before initLevel, which recomputes maximum
  // HP and MP, and the level comes before initExp, which derives the experience needed from it:
  // level 7 needs 700.
  readSlots(*saved, EQUIP_IDS_KEY, equipIDs_);
  readSlots(*saved, EQUIP_MARKS_KEY, equipMarkIDs_);
  readSlots(*saved, GEM_IDS_KEY, gemIDs_);
  initStarLevel(readInt(*saved, "currentStarLevel", 1), readInt(*saved, "currentBadgeLevel", 0));
  int level = readInt(*saved, "currentLevel", 1);
  engine::log("当前等级%d", level);
  initLevel(level);
  initExp(readInt(*saved, "currentExp", 0));
  // This step also writes the points back and saves, so loading a hero touches the save; a record
  // without the key gains it with 0.
  initCurrentSkillPoints(readInt(*saved, "currentSkillPoints", 0));
  computeAttributes();
  computeCombatStatistics();
  return true;
}

void Property::initStarLevel(int star, int badge) {
  starLevel_ = star;
  badgeLevel_ = badge;
  updateUpgradeBadge();
}

void Property::updateUpgradeBadge() {
  // The table covers star levels 0..4 only, so level 5 and above must leave before the lookup.
  // Star 3 costs 50 badges, and a negative level is read as 0.
  if (starLevel_ >= MAX_STAR_LEVEL) {
    upgradeBadge_ = BADGE_LEVEL_PRICE;
    return;
  }
  upgradeBadge_ = UpgradeBadgeTable[static_cast<size_t>(std::max(starLevel_, 0))];
}

void Property::updateStarLevel() {
  if (starLevel_ < MAX_STAR_LEVEL) {
    ++starLevel_;
  } else {
    badgeLevel_ = StatMath::saturate(int64_t{badgeLevel_} + 1);
  }
  // Runs after the increment so that the price is for the next step: going from star 2 to 3
  // changes it from 20 to 50.
  updateUpgradeBadge();
  writeSaveInt("currentStarLevel", starLevel_);
  writeSaveInt("currentBadgeLevel", badgeLevel_);
  save();
  engine::log("currentStarLevel === %d", starLevel_);
  engine::log("currentBadgeLevel === %d", badgeLevel_);
}

// Star 5 alone is not enough: at least one badge level must have been added on top.
bool Property::isMaxStarLevel() const {
  if (starLevel_ != MAX_STAR_LEVEL || badgeLevel_ < 1) return false;
  engine::log("222 currentStarLevel === %d", starLevel_);
  engine::log("222 currentBadgeLevel === %d", badgeLevel_);
  return true;
}

// Takes the level as given, with no range check, and fills current HP and MP to the new maximum.
// raiseLevel does not come through here, so levelling up refills neither.
void Property::initLevel(int level) {
  level_ = level;
  initHp();
  initMp();
}

void Property::initExp(int exp) {
  exp_ = exp;
  upgradeExp_ = StatMath::saturate(int64_t{EXP_PER_LEVEL} * level_);
}

// At the top level nothing happens at all, not even a skill point. Below it the level goes up
// before initExp, which computes the next need from level_: from 4 to 5 the need becomes 500.
void Property::raiseLevel() {
  if (level_ >= MAX_LEVEL) return;
  levelUp_ = false;
  ++level_;
  initExp(0);
  addSkillPoints(1);
}

void Property::writeProgress() {
  writeSaveInt("currentLevel", level_);
  writeSaveInt("currentExp", exp_);
  writeSaveInt("currentSkillPoints", skillPoints_);
}

void Property::updateLevel() {
  raiseLevel();
  writeProgress();
  save();
}

// The whole gain is applied first and saved once: a gain across many levels would otherwise
// rewrite the save several times per level.
void Property::updateExp(int gain) {
  if (gain < 0) {
    engine::logWarning("updateExp(%d): experience is never taken away; ignored", gain);
    return;
  }
  int64_t rest = gain;
  for (;;) {
    // Taken before raiseLevel, which resets both values. At level 1 with 50 of 100, a gain of 300
    // uses 50 to reach level 2, then 200 to reach level 3, and leaves 50 of 300.
    int64_t need = int64_t{upgradeExp_} - exp_;
    if (rest < need) {
      exp_ = StatMath::saturate(exp_ + rest);
      break;
    }
    raiseLevel();
    // Also ends the loop for a hero already at level 200 with a full bar, where need is 0 and
    // raiseLevel changes nothing.
    if (level_ >= MAX_LEVEL) {
      exp_ = upgradeExp_;  // a full bar; the rest is dropped
      break;
    }
    rest -= need;
  }
  writeProgress();
  save();
}

void Property::setCurrentExp(int exp) {
  exp_ = exp;
  // Raises the flag only; the level stays until raiseLevel, which clears the flag again.
  if (exp_ == upgradeExp_) {
    engine::log("升级");
    levelUp_ = true;
  }
  writeSaveInt("currentExp", exp_);
  save();
}

void Property::initCurrentSkillPoints(int points) {
  skillPoints_ = points;
  writeSaveInt("currentSkillPoints", skillPoints_);
  save();
}

// The limit is applied only in the direction of the change: 998 plus 5 gives 999, but a stored
// 1200 minus 1 gives 1199 and is not pulled down to 999.
void Property::addSkillPoints(int delta) {
  int64_t points = int64_t{skillPoints_} + delta;
  if (delta > 0 && points >= MAX_SKILL_POINTS) points = MAX_SKILL_POINTS;
  if (delta < 0 && points <= 0) points = 0;
  skillPoints_ = StatMath::saturate(points);
}

void Property::updateCurrentSkillPoints(int delta) {
  addSkillPoints(delta);
  writeSaveInt("currentSkillPoints", skillPoints_);
  save();
}

bool Property::validSlot(int slot, const char* operation) {
  if (slot >= 0 && slot < SLOT_COUNT) return true;
  engine::logWarning("%s: slot %d is not 0..2; nothing changed", operation, slot);
  return false;
}

// The id and the markID of a slot describe one piece, so both arrays change together and are
// written before the single save.
void Property::updateEquip(int slot, int equipId, int markID) {
  if (!validSlot(slot, "updateEquip")) return;
  equipIDs_[static_cast<size_t>(slot)] = equipId;
  equipMarkIDs_[static_cast<size_t>(slot)] = markID;
  writeSaveSlots(EQUIP_IDS_KEY, equipIDs_);
  writeSaveSlots(EQUIP_MARKS_KEY, equipMarkIDs_);
  save();
}

Equip* Property::getEquip(int slot) const {
  if (slot < 0 || slot >= SLOT_COUNT) return nullptr;
  for (Equip* piece : GameData::getInstance()->equipList) {
    if (wears(*piece, slot)) return piece;
  }
  return nullptr;
}

void Property::updateGem(int slot, int gemId) {
  if (!validSlot(slot, "updateGem")) return;
  gemIDs_[static_cast<size_t>(slot)] = gemId;
  writeSaveSlots(GEM_IDS_KEY, gemIDs_);
  save();
}

// Searches the owned stacks on each call, so a slot can hold an id while this answers null;
// getGemID reports the stored id either way.
Gem* Property::getGem(int slot) const {
  if (slot < 0 || slot >= SLOT_COUNT) return nullptr;
  for (Gem* stack : GameData::getInstance()->gemList) {
    if (holdsGem(*stack, slot)) return stack;
  }
  return nullptr;
}

int Property::getGemID(int slot) const {
  return slot < 0 || slot >= SLOT_COUNT ? -1 : gemIDs_[static_cast<size_t>(slot)];
}

// Goes through getEquip, so -1 also covers a stored weapon that is no longer in the equipment
// list.
int Property::getCurrentWeaponImageID() const {
  const Equip* piece = getEquip(WEAPON_SLOT);
  return piece ? piece->getImageID() : -1;
}

int Property::getCurrentHatImageID() const {
  const Equip* piece = getEquip(HAT_SLOT);
  return piece ? piece->getImageID() : -1;
}
