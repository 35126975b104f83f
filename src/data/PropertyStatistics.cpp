// The derived statistics of a hero: the formulas with their caps, and HP and MP.

#include <functional>

#include "data/Equip.h"
#include "data/EquipEffectId.h"
#include "data/GameData.h"
#include "data/Gem.h"
#include "data/Property.h"
#include "data/Skill.h"
#include "data/StatMath.h"
#include "engine/platform/Log.h"

namespace {

constexpr int ATTRIBUTE_CAP = StatMath::ATTRIBUTE_CAP;
constexpr int DAMAGE_CAP = StatMath::DAMAGE_CAP;
constexpr int ATTACK_CAP = StatMath::ATTACK_CAP;
constexpr int PERCENT_CAP = StatMath::PERCENT_CAP;
constexpr int CRIT_ADD_CAP = StatMath::CRIT_ADD_CAP;
// Held as int64_t so that the product with the badge level is formed in 64 bits; a badge level
// near the int maximum times 20 would not fit an int.
constexpr int64_t BADGE_ATTRIBUTE_BONUS = 20;
constexpr int64_t BASE_CRIT = 15;
constexpr int64_t BASE_CRIT_ADD = 50;
constexpr int64_t BASE_DAMAGE_PERCENT = 100;
constexpr int64_t BASE_CAPACITY = 120;
// Passive skills stand at these positions of the hero record's skill list.
constexpr size_t FIRST_PASSIVE = 6;
constexpr size_t LAST_PASSIVE = 11;
// Share of the maximum that a potion and a pick-up restore, in percent.
constexpr int64_t ITEM_REFILL_PERCENT = 50;
constexpr int64_t POINT_REFILL_PERCENT = 3;

// A float holds every whole number only up to 16,777,216, so larger sums may be rounded here,
// before a cap is applied.
float asFloat(int64_t value) { return static_cast<float>(value); }

}  // namespace

// An id of -1 marks an empty slot. Both the id and the mark id must agree, so two pieces with the
// same id stay distinct as long as their marks differ.
bool Property::wears(const Equip& piece, int slot) const {
  return equipIDs_[slot] != -1 && piece.getID() == equipIDs_[slot] && piece.getMarkID() == equipMarkIDs_[slot];
}

// Walks the whole equipment list and adds the statistic once for each slot a piece matches, so
// pieces that are not worn add nothing. std::invoke lets callers pass a member function such as
// &Equip::getPow or a lambda, as effectTerm does.
template <class Getter>
int64_t Property::equipTerm(Getter stat) const {
  int64_t sum = 0;
  for (Equip* piece : GameData::getInstance()->equipList) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
      if (wears(*piece, slot)) sum += std::invoke(stat, piece);
    }
  }
  return sum;
}

// Goes through equipTerm, so an effect value counts only for worn pieces whose effect id matches.
// Equal effects add up: two worn pieces with values 5 and 8 give 13.
int64_t Property::effectTerm(int effectId) const {
  return equipTerm([effectId](const Equip* piece) { return piece->getEffectID() == effectId ? piece->getEffectValue() : 0; });
}

bool Property::holdsGem(const Gem& stack, int slot) const {
  return gemIDs_[slot] != -1 && stack.getID() == gemIDs_[slot];
}

// A gem counts once per slot that holds its id, so the same id in two slots adds its statistic
// twice. The size of the stack plays no part.
template <class Getter>
int64_t Property::gemTerm(Getter stat) const {
  int64_t sum = 0;
  for (Gem* stack : GameData::getInstance()->gemList) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
      if (holdsGem(*stack, slot)) sum += std::invoke(stat, stack);
    }
  }
  return sum;
}

// A skill counts when the hero has reached its use level and its id stands at one of the positions
// 6 to 11, both ends included; skillIDArray therefore needs at least 12 entries. Without a skill
// list the term is 0.
template <class Getter>
int64_t Property::skillTerm(Getter stat) const {
  const engine::Vector<Skill*>* skills = ownSkills();
  if (!skills) return 0;
  int64_t sum = 0;
  for (Skill* skill : *skills) {
    if (level_ < skill->getUseLevel()) continue;
    for (size_t position = FIRST_PASSIVE; position <= LAST_PASSIVE; ++position) {
      if (skill->getID() == record_->skillIDArray[position]) sum += std::invoke(stat, skill);
    }
  }
  return sum;
}

// Unlike skillTerm, this adds the level of every skill in the list, whatever its position or use
// level.
int64_t Property::skillLevelSum() const {
  const engine::Vector<Skill*>* skills = ownSkills();
  if (!skills) return 0;
  int64_t sum = 0;
  for (Skill* skill : *skills) sum += skill->getLv();
  return sum;
}

// The answer points into GameData's own list, so callers must not delete it. Null stands for an
// unbound hero or a record id other than 0 and 1, and both callers turn it into a sum of 0.
const engine::Vector<Skill*>* Property::ownSkills() const {
  if (!record_) return nullptr;
  GameData* data = GameData::getInstance();
  if (record_->id == 0) return &data->hero1SkillList;
  if (record_->id == 1) return &data->hero2SkillList;
  return nullptr;
}

// The sum stays in double so that a fractional growth is cut only once, by the caller. With base
// 10, growth 1.5, level 10, star 2 and badge 3, and no other bonus, it is 10 + 30 + 60 = 100.
double Property::attributeSum(int base, double grow, int64_t equip, int effectId, int64_t skill, int64_t gem) const {
  return static_cast<double>(base) + static_cast<double>(level_) * grow * static_cast<double>(starLevel_) +
         static_cast<double>(equip) + static_cast<double>(effectTerm(effectId)) + static_cast<double>(skill) +
         static_cast<double>(gem) + static_cast<double>(BADGE_ATTRIBUTE_BONUS * badgeLevel_);
}

void Property::updatePow() {
  if (!record_) {
    pow_ = 0;
    return;
  }
  // This reads the record directly, which is why the unbound case has to return first.
  double value = attributeSum(record_->initPow, record_->powGrow, equipTerm(&Equip::getPow), EQUIP_EFFECT_POW,
                              skillTerm(&Skill::getPow), gemTerm(&Gem::getPow));
  engine::log("111 currentpow = %d", StatMath::truncateCap(value, StatMath::NO_CAP));
  pow_ = StatMath::truncateCap(value, ATTRIBUTE_CAP);
  engine::log("222 currentpow = %d", pow_);
}

void Property::updateDex() {
  // The conditional operator evaluates only the chosen branch, so the record is not touched when
  // it is null. The same holds for updateWis and updateLuk.
  dex_ = record_ ? StatMath::truncateCap(attributeSum(record_->initDex, record_->dexGrow, equipTerm(&Equip::getDex),
                                                      EQUIP_EFFECT_DEX, skillTerm(&Skill::getDex),
                                                      gemTerm(&Gem::getDex)),
                                         ATTRIBUTE_CAP)
                 : 0;
}

void Property::updateWis() {
  wis_ = record_ ? StatMath::truncateCap(attributeSum(record_->initWis, record_->wisGrow, equipTerm(&Equip::getWis),
                                                      EQUIP_EFFECT_WIS, skillTerm(&Skill::getWis),
                                                      gemTerm(&Gem::getWis)),
                                         ATTRIBUTE_CAP)
                 : 0;
}

void Property::updateLuk() {
  luk_ = record_ ? StatMath::truncateCap(attributeSum(record_->initLuk, record_->lukGrow, equipTerm(&Equip::getLuk),
                                                      EQUIP_EFFECT_LUK, skillTerm(&Skill::getLuk),
                                                      gemTerm(&Gem::getLuk)),
                                         ATTRIBUTE_CAP)
                 : 0;
}

// The statistics below read no record field, only the attributes and the inventory sums, so
// they may be evaluated unbound; whenBound turns the result into 0 there.
int Property::whenBound(int value) const { return record_ ? value : 0; }

void Property::updateDmg() {
  // The result is a percentage: without bonuses it is 100, and updateAtk then leaves the attack
  // unscaled.
  dmg_ = whenBound(StatMath::cap(equipTerm(&Equip::getDmg) + effectTerm(EQUIP_EFFECT_DMG) +
                                     gemTerm(&Gem::getDmg) + skillTerm(&Skill::getDmg) + BASE_DAMAGE_PERCENT,
                                 DAMAGE_CAP));
}

void Property::updateMDmg() {
  mDmg_ = whenBound(StatMath::cap(equipTerm(&Equip::getMDmg) + effectTerm(EQUIP_EFFECT_MDMG) +
                                      gemTerm(&Gem::getMDmg) + skillTerm(&Skill::getMDmg) + BASE_DAMAGE_PERCENT,
                                  DAMAGE_CAP));
}

// Each of the five divisions truncates on its own.
void Property::updateCapacity() {
  // Reads the attributes, both damage percentages and maxHp_, so those must be current first. With
  // level 10, skill levels summing to 20, 2500 HP, pow 100, dex 50, wis 29, luk 30 and both
  // percentages at 100, it is 50 + 80 + 2 + 3 + 1 + 0 + 1 + 200 + 120 = 457.
  int64_t value = 5 * int64_t{level_} + 4 * skillLevelSum() + maxHp_ / 1000 + pow_ / 30 + dex_ / 30 + wis_ / 30 +
                  luk_ / 30 + dmg_ + mDmg_ + BASE_CAPACITY;
  capacity_ = whenBound(StatMath::cap(value, ATTRIBUTE_CAP));
}

// The product is formed in 64 bits and divided last, so the percentage loses nothing early: pow
// 100, dex 50 and damage 150 give 450 * 150 / 100 = 675.
void Property::updateAtk() { atk_ = whenBound(StatMath::cap((4 * int64_t{pow_} + dex_) * dmg_ / 100, ATTACK_CAP)); }

// Mirrors updateAtk with wis in place of pow, luk in place of dex and the magic percentage mDmg_.
void Property::updateMAtk() {
  mAtk_ = whenBound(StatMath::cap((4 * int64_t{wis_} + luk_) * mDmg_ / 100, ATTACK_CAP));
}

// A hero with no qualifying skill still gets the base of 15.
void Property::updateCrit() { crit_ = whenBound(StatMath::cap(skillTerm(&Skill::getCrit) + BASE_CRIT, PERCENT_CAP)); }

void Property::updateCritAdd() {
  critAdd_ = whenBound(
      StatMath::cap(skillTerm(&Skill::getCritAdd) + effectTerm(EQUIP_EFFECT_CRIT_ADD) + BASE_CRIT_ADD, CRIT_ADD_CAP));
}

void Property::updateIgnore() { ignore_ = whenBound(StatMath::cap(skillTerm(&Skill::getIgnore), PERCENT_CAP)); }

void Property::updateArmor() { armor_ = whenBound(StatMath::cap(skillTerm(&Skill::getArmor), PERCENT_CAP)); }

// The defensive statistics are single-precision sums taken left to right, then truncated.
void Property::updateDef() {
  // With dex 10, pow 20, wis 5, luk 4 and no equipment or gems, this is 5 + 24 + 2 + 2 = 33.
  // Reordering the terms or moving to double can shift a result by one, because the fraction is
  // cut afterwards.
  float value = 0.5f * asFloat(dex_) + 1.2f * asFloat(pow_) + 0.4f * asFloat(wis_) + 0.5f * asFloat(luk_) +
                asFloat(equipTerm(&Equip::getDef)) + asFloat(gemTerm(&Gem::getDef));
  def_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

// Same form as updateDef with the weights of pow and wis exchanged.
void Property::updateMDef() {
  float value = 0.5f * asFloat(dex_) + 0.4f * asFloat(pow_) + 1.2f * asFloat(wis_) + 0.5f * asFloat(luk_) +
                asFloat(equipTerm(&Equip::getMDef)) + asFloat(gemTerm(&Gem::getMDef));
  mDef_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

void Property::updateHit() {
  float value = asFloat(luk_) + 1.2f * asFloat(dex_) + asFloat(equipTerm(&Equip::getHit)) + asFloat(gemTerm(&Gem::getHit));
  hit_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

void Property::updateMHit() {
  float value =
      asFloat(wis_) + 1.2f * asFloat(luk_) + asFloat(equipTerm(&Equip::getMHit)) + asFloat(gemTerm(&Gem::getMHit));
  mHit_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

void Property::updateAvd() {
  float value = 2.0f * asFloat(luk_) + asFloat(dex_) + asFloat(equipTerm(&Equip::getAvd)) + asFloat(gemTerm(&Gem::getAvd));
  avd_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

void Property::updateMAvd() {
  float value =
      2.0f * asFloat(luk_) + asFloat(wis_) + asFloat(equipTerm(&Equip::getMAvd)) + asFloat(gemTerm(&Gem::getMAvd));
  mAvd_ = whenBound(StatMath::truncateCap(value, ATTRIBUTE_CAP));
}

void Property::initHp() {
  if (!record_) {
    maxHp_ = currentHp_ = 0;
    return;
  }
  // The level product is an integer; the star factor is formed first, in single precision.
  int64_t levelGrowth = int64_t{level_} * record_->hpGrow;
  // Star 1 gives a factor of 1.0 and each further star adds 0.2. With initial HP 100, level 10,
  // growth 20 and star 3, the result is 100 + 200 * 1.4 = 380 before bonuses.
  float starFactor = 0.8f + 0.2f * static_cast<float>(starLevel_);
  float value = asFloat(record_->initHp) + asFloat(levelGrowth) * starFactor +
                asFloat(effectTerm(EQUIP_EFFECT_MAX_HP)) + asFloat(skillTerm(&Skill::getMaxHp));
  maxHp_ = StatMath::truncateCap(value, ATTACK_CAP);
  // Each call also refills the hero, so calling this in the middle of a fight would heal fully.
  // initMp does the same for MP.
  currentHp_ = maxHp_;
}

void Property::initMp() {
  if (!record_) {
    maxMp_ = currentMp_ = 0;
    return;
  }
  // MP has no level or star growth; only worn effects and passive skills raise it above the
  // record's value.
  maxMp_ = StatMath::cap(int64_t{record_->initMp} + effectTerm(EQUIP_EFFECT_MAX_MP) + skillTerm(&Skill::getMaxMp),
                         DAMAGE_CAP);
  currentMp_ = maxMp_;
}

// The attributes come first because the combat statistics are computed from the stored results. HP
// and MP are not refreshed here; updateCapacity uses whatever maxHp_ initHp last left.
void Property::updateHeroProperty() {
  computeAttributes();
  updateCurrentSkillPoints(0);
  computeCombatStatistics();
}

// updateCapacity must stay last, since it reads the six values set before it.
void Property::computeAttributes() {
  updatePow();
  updateDex();
  updateWis();
  updateLuk();
  updateDmg();
  updateMDmg();
  updateCapacity();
}

// These steps read only attributes, damage percentages and inventory sums, not each other's
// results, so their order among themselves is free.
void Property::computeCombatStatistics() {
  updateAtk();
  updateMAtk();
  updateCrit();
  updateCritAdd();
  updateIgnore();
  updateArmor();
  updateDef();
  updateMDef();
  updateHit();
  updateMHit();
  updateAvd();
  updateMAvd();
}

void Property::addHp(int n) { currentHp_ = StatMath::addUpTo(currentHp_, n, maxHp_); }
void Property::subHp(int n) { currentHp_ = StatMath::subDownToZero(currentHp_, n); }
void Property::addMp(int n) { currentMp_ = StatMath::addUpTo(currentMp_, n, maxMp_); }
void Property::subMp(int n) { currentMp_ = StatMath::subDownToZero(currentMp_, n); }

// The maximum is widened before multiplying so that the product cannot overflow an int. The
// division truncates: a maximum of 1001 restores 500.
void Property::addHpByItem() { currentHp_ = StatMath::saturate(currentHp_ + int64_t{maxHp_} * ITEM_REFILL_PERCENT / 100); }
void Property::addMpByItem() { currentMp_ = StatMath::saturate(currentMp_ + int64_t{maxMp_} * ITEM_REFILL_PERCENT / 100); }
// Small maxima round down to nothing: 3 percent of 33 is 0, while 34 gives 1.
void Property::addHpByPoint() { currentHp_ = StatMath::saturate(currentHp_ + int64_t{maxHp_} * POINT_REFILL_PERCENT / 100); }
void Property::addMpByPoint() { currentMp_ = StatMath::saturate(currentMp_ + int64_t{maxMp_} * POINT_REFILL_PERCENT / 100); }

// Returns the stored value without recomputing it, so a change of level or equipment shows only
// after updatePow has run.
int Property::getPow() const {
  engine::log("333 curpow = %d", pow_);
  return pow_;
}
