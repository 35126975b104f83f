#pragma once
// The older form of one hero's statistics, kept beside `Property`: a single live instance holding
// a copy of one "hero.json" record, whose statistics are read and written by type and held at or
// below the cap of their kind, with three equipment and three gem slots. No screen or fight
// creates it; they all read `Property`.

#include <array>

#include "data/HeroBase.h"
#include "engine/base/Ref.h"

class HeroProperty : public engine::Ref {
 public:
  // The statistics a query names, by index into the statistics held.
  enum PropertyType {
    PROPERTY_MAX_HP,
    PROPERTY_MAX_MP,
    PROPERTY_POW,
    PROPERTY_DEX,
    PROPERTY_WIS,
    PROPERTY_LUK,
    PROPERTY_DMG,
    PROPERTY_MDMG,
    PROPERTY_CAPACITY,
    PROPERTY_ATK,
    PROPERTY_MATK,
    PROPERTY_CRIT,
    PROPERTY_CRIT_ADD,
    PROPERTY_IGNORE,
    PROPERTY_ARMOR,
    PROPERTY_DEF,
    PROPERTY_MDEF,
    PROPERTY_HIT,
    PROPERTY_MHIT,
    PROPERTY_AVD,
    PROPERTY_MAVD,
    PROPERTY_TYPE_COUNT
  };
  static constexpr int SLOT_COUNT = 3;

  // Makes a copy of the first "hero.json" record with that id the live instance, replacing any
  // earlier one. Maximum HP and MP and the four attributes start at the record's initial values
  // (capped), every other statistic at 0, and all slots empty. Null, and logged, when the table
  // has no such hero; the live instance then stays as it was.
  static HeroProperty* create(int heroId);
  // The live instance, or null before the first create and after releaseProperty.
  static HeroProperty* sharedDataRead();
  // Lets the live instance go.
  static void releaseProperty();

  // The statistic of that type; 0 for a type outside the list.
  int getHeroProperty(int type) const;
  // Stores the value, a value at or above its kind's cap becoming the cap (there is no lower
  // bound). A type outside the list is refused and logged.
  void setHeroProperty(int type, int value);

  // Equipment and gem id of a slot 0..2; -1 for an empty slot or a slot outside 0..2.
  int getHeroEquip(int slot) const;
  int getHeroGem(int slot) const;
  // Id -1 empties the slot; a slot outside 0..2 is refused and logged.
  void setHeroEquip(int slot, int equipId);

  // The i-th (0..11) id of the record's skill list; 0 for i outside it.
  int getSkillId(int i) const;

 private:
  HeroProperty() = default;
  bool init(int heroId);
  static bool knownType(int type);
  static bool validSlot(int slot);

  HeroBase record_;  // a copy, untouched when the loader lets its records go
  std::array<int, PROPERTY_TYPE_COUNT> values_{};
  std::array<int, SLOT_COUNT> equipIDs_{-1, -1, -1};
  std::array<int, SLOT_COUNT> gemIDs_{-1, -1, -1};
};
