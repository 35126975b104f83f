/*
 * Keeps the capped statistics, worn equipment ids and gem ids of one hero, started from the hero's
 * table record. create builds an object and makes it the shared one that sharedDataRead hands out
 * until another create succeeds or releaseProperty drops it. Statistic writes pass through
 * setHeroProperty, which applies the cap of the type, and accessors check their index before
 * touching an array.
 */
#include "data/HeroProperty.h"

#include <utility>

#include "data/HeroLoad.h"
#include "data/RecordLookup.h"
#include "data/StatMath.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Log.h"

namespace {

// The cap of each type, in the order of PropertyType.
constexpr std::array<int, HeroProperty::PROPERTY_TYPE_COUNT> TYPE_CAP = {
    StatMath::ATTACK_CAP,    StatMath::DAMAGE_CAP,    StatMath::ATTRIBUTE_CAP, StatMath::ATTRIBUTE_CAP,
    StatMath::ATTRIBUTE_CAP, StatMath::ATTRIBUTE_CAP, StatMath::DAMAGE_CAP,    StatMath::DAMAGE_CAP,
    StatMath::ATTRIBUTE_CAP, StatMath::ATTACK_CAP,    StatMath::ATTACK_CAP,    StatMath::PERCENT_CAP,
    StatMath::CRIT_ADD_CAP,  StatMath::PERCENT_CAP,   StatMath::PERCENT_CAP,   StatMath::ATTRIBUTE_CAP,
    StatMath::ATTRIBUTE_CAP, StatMath::ATTRIBUTE_CAP, StatMath::ATTRIBUTE_CAP, StatMath::ATTRIBUTE_CAP,
    StatMath::ATTRIBUTE_CAP};

// The statistics that start at a value of the record.
constexpr std::pair<HeroProperty::PropertyType, int HeroBase::*> RECORD_START[] = {
    {HeroProperty::PROPERTY_MAX_HP, &HeroBase::initHp}, {HeroProperty::PROPERTY_MAX_MP, &HeroBase::initMp},
    {HeroProperty::PROPERTY_POW, &HeroBase::initPow},   {HeroProperty::PROPERTY_DEX, &HeroBase::initDex},
    {HeroProperty::PROPERTY_WIS, &HeroBase::initWis},   {HeroProperty::PROPERTY_LUK, &HeroBase::initLuk}};

// The reference held here keeps the latest hero property alive after the autorelease made in
// create has run out.
engine::RefPtr<HeroProperty>& liveInstance() {
  static engine::RefPtr<HeroProperty> instance;
  return instance;
}

}  // namespace

HeroProperty* HeroProperty::create(int heroId) {
  auto* made = new HeroProperty();
  made = engine::autoreleasedOrNull(made, made->init(heroId));
  // Replaced only on success: a create with an unknown hero id returns null and leaves the earlier
  // shared object in place.
  if (made) liveInstance() = made;
  return made;
}

// Null before the first successful create and after releaseProperty.
HeroProperty* HeroProperty::sharedDataRead() { return liveInstance().get(); }

void HeroProperty::releaseProperty() { liveInstance().reset(); }

bool HeroProperty::init(int heroId) {
  const HeroBase* record = findRecordById(*HeroLoad::getInstance(), heroId);
  if (!record) {
    engine::logError("hero.json has no hero %d; no hero property made", heroId);
    return false;
  }
  // A copy, so getSkillId reads this object's own record and not the loader's.
  record_ = *record;
  // Goes through the setter so that a starting value above its cap is stored as the cap.
  for (const auto& [type, field] : RECORD_START) setHeroProperty(type, record_.*field);
  return true;
}

bool HeroProperty::knownType(int type) { return type >= 0 && type < PROPERTY_TYPE_COUNT; }

bool HeroProperty::validSlot(int slot) { return slot >= 0 && slot < SLOT_COUNT; }

// An unknown type reads as 0, the same as a statistic that is really 0.
int HeroProperty::getHeroProperty(int type) const { return knownType(type) ? values_[type] : 0; }

void HeroProperty::setHeroProperty(int type, int value) {
  if (!knownType(type)) {
    engine::logWarning("setHeroProperty: no statistic of type %d; nothing stored", type);
    return;
  }
  // The check above must come first, because type indexes both arrays.
  values_[type] = StatMath::cap(value, TYPE_CAP[type]);
}

// A bad slot gives -1 and not 0, unlike the statistics and skill ids.
int HeroProperty::getHeroEquip(int slot) const { return validSlot(slot) ? equipIDs_[slot] : -1; }

int HeroProperty::getHeroGem(int slot) const { return validSlot(slot) ? gemIDs_[slot] : -1; }

void HeroProperty::setHeroEquip(int slot, int equipId) {
  if (!validSlot(slot)) {
    engine::logWarning("setHeroEquip: no equipment slot %d; nothing stored", slot);
    return;
  }
  equipIDs_[slot] = equipId;
}

int HeroProperty::getSkillId(int i) const {
  // Valid positions are 0 to 11; for example, i = 12 equals the array size and gives 0.
  if (i < 0 || static_cast<size_t>(i) >= record_.skillIDArray.size()) return 0;
  return record_.skillIDArray[static_cast<size_t>(i)];
}
