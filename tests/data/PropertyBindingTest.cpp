/*
 * Checks how Property attaches a hero to its two sources, the row in the hero table and the record
 * in the save document, and what remains when the hero kind is unknown. Binding stores pointers
 * into both sources and copies neither, so a hero must be bound again after the tables or the
 * document are replaced.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "data/DataBase.h"
#include "data/HeroLoad.h"
#include "data/Property.h"

namespace {

using inventorytest::InventoryFixture;

class PropertyBinding : public InventoryFixture {};

TEST_F(PropertyBinding, EachHeroBindsItsRecordAndSaveRecord) {
  for (int kind = 0; kind <= 1; ++kind) {
    Property hero;
    ASSERT_TRUE(hero.heroPropertyInit(kind));
    // The kind is also the position of the hero's row in the table.
    const HeroBase& record = *HeroLoad::getInstance()->at(static_cast<size_t>(kind));
    // Compares addresses, not contents: the hero must refer to the loader's own row.
    EXPECT_EQ(hero.getRecord(), &record);
    EXPECT_EQ(hero.getHeroKind(), kind);
    EXPECT_EQ(hero.getSaveKey(), kind == 0 ? "property1" : "property2");
    EXPECT_EQ(hero.getSaveRecord(), &(*DataBase::getInstance())["property"][hero.getSaveKey().c_str()]);
    EXPECT_EQ(hero.getName(), record.name);
    EXPECT_EQ(hero.getJason(), record.jason);
    EXPECT_EQ(hero.getDisc(), record.disc);
    EXPECT_EQ(hero.getEle(), record.ele);
    EXPECT_EQ(hero.getEleForce(), record.eleForce);
    EXPECT_EQ(hero.getWType(), record.wType);
    EXPECT_EQ(hero.getAType(), record.aType);
    for (int i = 0; i < Property::SKILL_COUNT; ++i) {
      EXPECT_EQ(hero.getSkillID(i), record.skillIDArray[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(hero.getSkillID(-1), 0);
    EXPECT_EQ(hero.getSkillID(12), 0);
  }
  EXPECT_TRUE(logs_.contains("heroPropertyInit(1)"));
}

TEST_F(PropertyBinding, AnUnknownHeroLeavesTheHeroUnbound) {
  Property unbound;
  EXPECT_FALSE(unbound.heroPropertyInit(7));
  EXPECT_EQ(unbound.getRecord(), nullptr);
  EXPECT_EQ(unbound.getHeroKind(), -1);
  EXPECT_EQ(unbound.getSaveRecord(), nullptr);
  EXPECT_EQ(unbound.getName(), "");
  EXPECT_EQ(unbound.getAType(), 0);
  EXPECT_EQ(unbound.getSkillID(0), 0);
  EXPECT_TRUE(logs_.contains("no hero 7"));

  // A failed binding does not keep an earlier record: that record may be gone with its table.
  Property bound;
  ASSERT_TRUE(bound.heroPropertyInit(1));
  // The object was bound to hero 1, so this shows that failure resets the kind and the save key
  // too.
  EXPECT_FALSE(bound.heroPropertyInit(7));
  EXPECT_EQ(bound.getHeroKind(), -1);
  EXPECT_EQ(bound.getSaveKey(), "");
}

}  // namespace
