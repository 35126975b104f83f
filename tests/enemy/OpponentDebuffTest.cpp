// The status effects of monsters and the boss: how long stun, burn and freeze last, the pulse of
// their tints, when they ask for a new mark and a burn tick; a monster's burn that costs HP to the
// death, the marks a status shows, the hit flash held back while a status tints the fighter;
// the boss's aura and its bounds correction.

#include <gtest/gtest.h>

#include "enemy/BossFixture.h"
#include "enemy/OpponentDebuff.h"
#include "engine/armature/ArmatureDataCache.h"
#include "front/common/GameMap.h"
#include "hero/Buff.h"
#include "hero/Debuff.h"

namespace {

TEST(OpponentDebuff, EachStatusLastsItsTimeThenEndsWhite) {
  struct Case {
    int type;
    int32_t lifeMs;
    bool (OpponentDebuff::*flag)() const;
  };
  for (const Case& c : {Case{0, 5000, &OpponentDebuff::getStun}, Case{1, 10000, &OpponentDebuff::getBurn},
                        Case{2, 15000, &OpponentDebuff::getFreeze}}) {
    SCOPED_TRACE(c.type);
    OpponentDebuff status;
    ASSERT_TRUE(status.start(c.type, 1000));
    // The last millisecond still belongs to the status. A stun started at 1000 is on at 6000 and
    // gone at 6001, which the two steps check from both sides of the limit.
    status.step(1000 + c.lifeMs);
    EXPECT_TRUE((status.*c.flag)());
    EXPECT_TRUE(status.any());
    status.step(1001 + c.lifeMs);
    EXPECT_FALSE((status.*c.flag)());
    EXPECT_FALSE(status.any());
    EXPECT_EQ(status.color().r, 255);
    EXPECT_EQ(status.color().g, 255);
    EXPECT_EQ(status.color().b, 255);
  }
  // The known types are 0 to 2. The numbers just outside that range are refused by the return
  // value, and nothing is left running.
  OpponentDebuff none;
  EXPECT_FALSE(none.start(3, 0));
  EXPECT_FALSE(none.start(-1, 0));
  EXPECT_FALSE(none.any());
}

TEST(OpponentDebuff, BurnPulsesGreenAndBlueFreezeRedAndGreenTurningAtBothEnds) {
  OpponentDebuff burn;
  burn.start(1, 0);
  EXPECT_EQ(burn.color().g, 150);
  for (int frame = 1; frame <= 35; ++frame) burn.step(frame);  // 150 + 35 x 3 = 255
  EXPECT_EQ(burn.color().g, 255);
  EXPECT_EQ(burn.color().b, 255);
  // At 255 the direction turns, so the value falls to 252. The 34 further steps take off 34 x 3 =
  // 102 and reach 150, where it turns again and step 71 gives 153.
  burn.step(36);
  EXPECT_EQ(burn.color().g, 252);
  for (int frame = 37; frame <= 70; ++frame) burn.step(frame);
  EXPECT_EQ(burn.color().g, 150);
  burn.step(71);
  EXPECT_EQ(burn.color().g, 153);
  EXPECT_EQ(burn.color().r, 255);

  OpponentDebuff freeze;
  freeze.start(2, 0);
  freeze.step(1);
  EXPECT_EQ(freeze.color().r, 153);
  EXPECT_EQ(freeze.color().g, 153);
  EXPECT_EQ(freeze.color().b, 255);
}

TEST(OpponentDebuff, MarksAndBurnTicksComeAtTheirIntervals) {
  OpponentDebuff status;
  status.start(1, 0);
  // The caller reports each mark it shows, and the next one is counted from that time: shown at 0,
  // due at 500 and not at 499.
  status.markShown(1, 0);
  EXPECT_FALSE(status.step(499).burnMark);
  EXPECT_TRUE(status.step(500).burnMark);
  status.markShown(1, 500);
  // Burn ticks have an interval of their own, 1000 ms from the start, which the mark reported at
  // 500 does not shift.
  EXPECT_FALSE(status.step(999).burnTick);
  EXPECT_TRUE(status.step(1000).burnTick);
  EXPECT_FALSE(status.step(1001).burnTick);  // the next tick counts from this one
  EXPECT_TRUE(status.step(2000).burnTick);

  // The burn from time 0 lasts until 10000, so the freeze begins beside it. Its marks are twice as
  // far apart: shown at 3000, due at 4000.
  status.start(2, 3000);
  status.markShown(2, 3000);
  EXPECT_FALSE(status.step(3999).freezeMark);
  EXPECT_TRUE(status.step(4000).freezeMark);
}

class OpponentStatus : public enemytest::BossFixture {
 protected:
  OpponentStatus() {
    engine::ArmatureDataCache::getInstance().addArmatureFile("debuff.ExportJson");
    engine::ArmatureDataCache::getInstance().addArmatureFile("bufflist.ExportJson");
  }

  // Collects the marks among the direct children, in child order. The cast passes over children of
  // other types, such as the armature, so the size of the result is the number of marks on show.
  static std::vector<Debuff*> marks(engine::Node* fighter) {
    std::vector<Debuff*> found;
    for (engine::Node* child : fighter->getChildren()) {
      if (auto* mark = dynamic_cast<Debuff*>(child)) found.push_back(mark);
    }
    return found;
  }
};

TEST_F(OpponentStatus, EachStatusShowsItsMarkAndBurnAndFreezeAddMoreAtTheirIntervals) {
  Enemy* enemy = spawn(1);
  const engine::Size body = enemy->getBlockCollision(enemy->getPosition()).size;
  // Starting a status shows its first mark at once, without waiting for an update.
  enemy->initEnemyDebuff(0);
  ASSERT_EQ(marks(enemy).size(), 1u);
  EXPECT_EQ(marks(enemy)[0]->getType(), DEBUFF_STUN);
  EXPECT_FLOAT_EQ(marks(enemy)[0]->getPositionY(), body.height);  // above the head

  Boss* boss = spawnBoss();
  boss->initBossDebuff(1);
  ASSERT_EQ(marks(boss).size(), 1u);
  // The mark shown at the start counts as the first of the series. At 499 ms the update adds
  // nothing, and one millisecond later the second mark joins the first, which is still there.
  clock().advanceMicros(499 * 1000);
  boss->updateBossDebuff();
  EXPECT_EQ(marks(boss).size(), 1u);
  clock().advanceMicros(1000);
  boss->updateBossDebuff();
  EXPECT_EQ(marks(boss).size(), 2u);

  Enemy* frozen = spawn(2);
  frozen->initEnemyDebuff(2);
  // A freeze waits 1000 ms for its second mark where the burn above waited 500.
  clock().advanceMicros(999 * 1000);
  frozen->updateEnemyDebuff();
  EXPECT_EQ(marks(frozen).size(), 1u);
  clock().advanceMicros(1000);
  frozen->updateEnemyDebuff();
  EXPECT_EQ(marks(frozen).size(), 2u);
}

TEST_F(OpponentStatus, BossHasOnlyTheFourthAuraUnderItsTagAndANewOneReplacesIt) {
  Boss* boss = spawnBoss();
  // Types 0 to 2 are accepted without effect on a boss. The next line looks up all four tags, the
  // fourth included, to show that nothing is there before type 3 is asked for.
  for (int type : {0, 1, 2}) boss->createBossBuff(type);
  for (int type : {0, 1, 2, 3}) EXPECT_EQ(boss->getChildByTag(Boss::BUFF_TAG_BASE + type), nullptr);
  boss->createBossBuff(3);
  // The second call must replace the first aura. If it were merely added, the count below would be
  // 2, while the lookup by tag would still find one and notice nothing.
  boss->createBossBuff(3);
  size_t auras = 0;
  for (engine::Node* child : boss->getChildren()) auras += dynamic_cast<Buff*>(child) != nullptr ? 1 : 0;
  EXPECT_EQ(auras, 1u);
  auto* aura = dynamic_cast<Buff*>(boss->getChildByTag(2003));
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->getType(), 3);
  boss->removeBossBuff(3);
  EXPECT_EQ(boss->getChildByTag(2003), nullptr);
}

TEST_F(OpponentStatus, BurnTakesFivePercentASecondWithANumberAndKillsAtZero) {
  Enemy* enemy = spawn(1);
  EnemyProperty* statistics = enemy->getEnemyProperty();
  // Brings the monster to exactly 100 HP whatever its table gives it, so that 5 % is 5 and one
  // tick leaves 95.
  statistics->subHp(statistics->getCurrentHp() - 100);
  enemy->initEnemyDebuff(1);
  EXPECT_EQ(enemy->getArmature()->getColor().g, 150);
  clock().advanceMicros(1000 * 1000);
  enemy->updateEnemyDebuff();
  EXPECT_EQ(statistics->getCurrentHp(), 95);
  ASSERT_EQ(numbers_.size(), 1u);
  EXPECT_EQ(numbers_[0].value, 5);

  statistics->subHp(94);  // 1 HP left: 5 % of it is 0, and 0 HP is still dead
  clock().advanceMicros(1000 * 1000);
  enemy->updateEnemyDebuff();
  EXPECT_EQ(statistics->getCurrentHp(), 1);
  // This takes the HP to 0 without any change of state. The next tick has nothing left to take,
  // yet it still finds 0 HP and turns the monster to esDie.
  statistics->subHp(1);
  clock().advanceMicros(1000 * 1000);
  enemy->updateEnemyDebuff();
  EXPECT_EQ(enemy->getCurrentState(), esDie);
  // Death ends the burn as well: the flag is cleared and the tint goes back to white, so the dead
  // monster does not keep a half-pulsed colour.
  EXPECT_FALSE(enemy->getBurn());
  EXPECT_EQ(enemy->getArmature()->getColor().g, 255);
}

TEST_F(OpponentStatus, HitFlashWaitsWhileAStatusTintsTheFighter) {
  Enemy* enemy = spawn(1);
  enemy->initEnemyDebuff(2);
  // A hit would normally start the flash. The freeze already owns the armature's colour, and two
  // writers would overwrite each other frame by frame.
  enemy->hitSetState(ht_stay, 1);
  EXPECT_FALSE(enemy->getBlowColorRunning());
  EXPECT_EQ(enemy->getArmature()->getColor().b, 255);  // the ice tint, not the red flash

  Boss* boss = spawnBoss();
  // Here the order is reversed: the flash is already running when the stun begins. The colour is
  // read after both have started, so any change over the next five frames would come from the
  // flash.
  boss->initBossBlowColor();
  boss->initBossDebuff(0);
  const engine::Color3B before = boss->getArmature()->getColor();
  step(5);
  EXPECT_EQ(boss->getArmature()->getColor().g, before.g);  // the running flash holds still
  boss->initBossDebuff(1);
  const int hp = boss->getBossProperty()->getCurrentHp();
  // Two seconds cover two burn ticks, so a burn that cost HP would show it here. They are also
  // well inside the 5 s of the stun, which is why both flags are still set at the end.
  clock().advanceMicros(2000 * 1000);
  boss->updateBossDebuff();
  EXPECT_EQ(boss->getBossProperty()->getCurrentHp(), hp);  // a boss's burn only shows
  EXPECT_TRUE(boss->getStun());
  EXPECT_TRUE(boss->getBurn());
}

TEST_F(OpponentStatus, BossCorrectionMovesAPointBackInsideByItsBlockBox) {
  Boss* boss = spawnBoss();
  const engine::Rect box = boss->getBlockCollision(boss->getPosition());
  // The point is the middle of the box's bottom edge: the box reaches half its width to either
  // side and its full height upwards. The allowed x therefore runs from half to the map width less
  // half, and the highest y is the map height less the box height.
  const float half = box.size.width / 2;
  const engine::Size map = map_->getMapSizeInPixels();
  struct Case {
    engine::Vec2 point;
    engine::Vec2 corrected;
  };
  // One call mends one axis. The point at x = -50 on the top edge comes back with x = half and its
  // y still at the map height, so a caller needs a second call to bring the height in too.
  for (const Case& c : {Case{{half - 5, 100}, {half, 100}},
                        Case{{map.width - half + 5, 100}, {map.width - half, 100}},
                        Case{{500, map.height}, {500, map.height - box.size.height}},
                        Case{{-50, map.height}, {half, map.height}},  // the side is mended first
                        Case{{500, 100}, {500, 100}}}) {
    const engine::Vec2 corrected = boss->moveCollisionDetectionCorrection(map, c.point);
    EXPECT_FLOAT_EQ(corrected.x, c.corrected.x) << c.point.x << "," << c.point.y;
    EXPECT_FLOAT_EQ(corrected.y, c.corrected.y) << c.point.x << "," << c.point.y;
  }
}

}  // namespace
