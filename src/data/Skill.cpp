/*
 * Turns a skill's table record and a level into damage figures and description text, and writes
 * level changes to the save data. Objects have to come from create, since the other methods use
 * record_ without a null check. Values grow linearly with the level in 64 bits and pass through
 * StatMath::saturate last.
 */
#include "data/Skill.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/DataBase.h"
#include "data/RecordLookup.h"
#include "data/SaveAccess.h"
#include "data/SkillLoad.h"
#include "data/StatMath.h"
#include "engine/platform/Log.h"

namespace {

using Number = std::optional<int64_t>;

// The numbers that stand for "#" and "$" in a description; an empty one leaves its mark.
struct DiscNumbers {
  Number hash;
  Number dollar;
};

// The level is already 64 bits wide, so the product is too. perLevel(3, 5) is 15 and starts from
// nothing, while base(100, 3, 20) is 160 and starts from 100.
int64_t perLevel(int64_t level, int value) { return level * value; }
int64_t base(int start, int64_t level, int growth) { return start + level * growth; }

// The id decides what the value fields mean: 110004 shows value1 as a fixed number, while 110006
// uses value1 as start, value2 as growth and value3 as the fixed number. An id without a case
// leaves both marks in the text, so a new skill with marks needs one.
DiscNumbers hero1stNumbers(const SkillBase& s, int64_t l) {
  switch (s.id) {
    case 110001:
    case 110002:
    case 110003:
    case 110005:
      return {base(s.dmgMod, l, s.modGrow), std::nullopt};
    case 110004:
      return {base(s.dmgMod, l, s.modGrow), s.value1};
    case 110006:
      return {base(s.value1, l, s.value2), s.value3};
    case 110007:
      return {perLevel(l, s.hit), perLevel(l, s.crit)};
    case 110008:
      return {perLevel(l, s.pow), perLevel(l, s.dex)};
    case 110009:
      return {perLevel(l, s.armor), std::nullopt};
    case 110010:
      return {perLevel(l, s.ignore), std::nullopt};
    case 110011:
      return {perLevel(l, s.armor), perLevel(l, s.ignore)};
    case 110012:
      return {base(s.value1, l, s.value2), std::nullopt};
    default:
      return {};
  }
}

DiscNumbers hero2ndNumbers(const SkillBase& s, int64_t l) {
  switch (s.id) {
    case 120001:
    case 120002:
    case 120003:
    case 120004:
    case 120005:
    case 120006:
      return {base(s.dmgMod, l, s.modGrow), std::nullopt};
    case 120007:
      return {perLevel(l, s.mDmg), std::nullopt};
    case 120008:
      return {perLevel(l, s.wis), std::nullopt};
    case 120009:
      return {perLevel(l, s.maxMp), std::nullopt};
    case 120010:
      return {perLevel(l, s.crit), perLevel(l, s.ignore)};
    case 120011:
      return {perLevel(l, s.critAdd), std::nullopt};
    case 120012:
      return {base(s.value1, l, s.value2), std::nullopt};
    default:
      return {};
  }
}

void replaceFirst(std::string& text, char mark, const Number& number) {
  if (!number) return;
  size_t at = text.find(mark);
  // Only the first mark is replaced. The inserted digits contain neither mark, so filling "#"
  // cannot disturb the later search for "$".
  if (at != std::string::npos) text.replace(at, 1, std::to_string(StatMath::saturate(*number)));
}

std::string fillDisc(const std::string& disc, const DiscNumbers& numbers) {
  std::string text = disc;
  replaceFirst(text, '#', numbers.hash);
  replaceFirst(text, '$', numbers.dollar);
  return text;
}

// The first entry [id, level] of a skill array whose id is skillId, or null.
rapidjson::Value* skillEntry(const char* key, int skillId) {
  rapidjson::Value* entries = SaveAccess::gameDataArray(key);
  if (!entries) return nullptr;
  for (auto& entry : entries->GetArray()) {
    // The pair test must come first, as GetInt needs an integer; other entries are skipped. The
    // result points into the save data itself, which lets setLv write through it, so do not keep
    // it once the array may have changed.
    if (SaveAccess::isIntPair(entry) && entry[0].GetInt() == skillId) return &entry;
  }
  return nullptr;
}

}  // namespace

Skill* Skill::create(int id) {
  auto* skill = new Skill();
  skill->record_ = findRecordById(*SkillLoad::getInstance(), id);
  // An unknown id leaves record_ null, so callers must be ready for a null result.
  return engine::autoreleasedOrNull(skill, skill->record_ != nullptr);
}

void Skill::setLv(int level) {
  // The lower bound is applied last, so the level is at least 1 even if maxLevel is 0. With
  // maxLevel 10, 12 becomes 10 and 0 becomes 1.
  level_ = std::max(1, std::min(level, record_->maxLevel));
  rapidjson::Value* entry = skillEntry("hero1stSkillVector", getID());
  // The second array is searched only when the first lacks the id. If neither has it, only level_
  // changes, and no entry is added.
  if (!entry) entry = skillEntry("hero2ndSkillVector", getID());
  if (entry) (*entry)[1].SetInt(level_);
  DataBase::getInstance()->upDataDB();
}

int Skill::scaled(int value) const { return StatMath::saturate(perLevel(level_, value)); }

// With dmgMod 120 and modGrow 10, level 1 already gives 130 and level 3 gives 150. The "#" of the
// damage skills uses the same formula, so change both together.
int Skill::getHurtValue() const { return StatMath::saturate(base(record_->dmgMod, level_, record_->modGrow)); }

int Skill::getExtraHurtValue() const { return StatMath::saturate(base(record_->value1, level_, record_->value2)); }

// The level is used as passed, neither clamped nor taken from level_, so a text for another level
// can be asked for. heroKind must match the skill's id range, or the marks stay unfilled.
std::string Skill::getDisc(int heroKind, int level) const {
  if (heroKind == 0) {
    std::string text = getHero1stDisc(level);
    engine::log("strdisc = %s", text.c_str());
    return text;
  }
  if (heroKind == 1) return getHero2ndDisc(level);
  return std::string();
}

std::string Skill::getHero1stDisc(int level) const { return fillDisc(record_->disc, hero1stNumbers(*record_, level)); }

std::string Skill::getHero2ndDisc(int level) const { return fillDisc(record_->disc, hero2ndNumbers(*record_, level)); }
