// The hero attack objects: the hit roll and damage, the hit test against the treasure box, the
// monsters and the boss, the hit-stop and shake events, the flying kinds, the meteor, the bolts' MP and the
// attacker's snapshot.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/world/Box.h"
#include "data/DataBase.h"
#include "data/GameData.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "enemy/Bullet.h"
#include "enemy/EnemyFixture.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/platform/FileUtils.h"
#include "front/common/GameMap.h"
#include "support/TempDir.h"

namespace enemytest {
namespace {

class BulletFixture : public EnemyFixture {
 protected:
  void SetUp() override {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    previousWritable_ = files.getWritablePath();
    files.setWritablePath(writable_.path());
    DataBase::getInstance()->initDB();
    ASSERT_TRUE(TownDataStartup::run());
    auto& cache = engine::ArmatureDataCache::getInstance();
    for (const char* file : {"h00_1.ExportJson", "h01_1.ExportJson", "h01_2.ExportJson", "box0_d.ExportJson"}) {
      ASSERT_TRUE(cache.addArmatureFile(file));
    }
    BulletLinks links;
    links.boxes = [this] { return boxes_; };
    links.monsters = [this] { return monsters_; };
    links.leadHeroPosition = [this] { return lead_; };
    links.leadHeroUpdateState = [this](int state) { calls_.push_back("lead state " + std::to_string(state)); };
    links.createBullet = [this](int owner, int kind, int, const engine::Vec2& position, float rotation) {
      made_.push_back({owner, kind, position, rotation});
    };
    links.createAtSlow = [this] { calls_.push_back("at_slow"); };
    links.appendHitEffect = [this](bool big, const engine::Rect&, const engine::Vec2&) {
      calls_.push_back(big ? "critical spark" : "spark");
    };
    links.initScreenShake = [this] { calls_.push_back("shake"); };
    links.playEffect = [this](const std::string& sound) { calls_.push_back(sound); };
    Bullet::setLinks(std::move(links));
  }

  void TearDown() override {
    Bullet::setLinks({});
    EnemyFixture::TearDown();
    engine::ArmatureDataCache::getInstance().removeAll();
    GameData::getInstance()->clearVector();
    if (!previousWritable_.empty()) engine::FileUtils::getInstance().setWritablePath(previousWritable_);
  }

  // An unbound object on the map at `position`.
  Bullet* place(int owner, int kind, engine::Vec2 position, int direction = 1) {
    Bullet* bullet = Bullet::createHeroBullet(owner, kind, 0, direction);
    if (bullet == nullptr) return nullptr;
    bullet->setBornCoord(position);
    bullet->setPosition(position);
    map_->addChild(bullet, 11);
    return bullet;
  }
  // A closed treasure box on the map at `position`; its block box is 120 x 90 from (-60, -40).
  Box* placeBox(engine::Vec2 position) {
    Box* box = Box::createBox(0);
    if (box == nullptr) return nullptr;
    box->setPosition(position);
    map_->addChild(box, 10);
    boxes_.push_back(box);
    return box;
  }
  // The boss at (300, 192) with this body box, inside a 60 x 100 ignore box.
  void setBoss(engine::Rect block, BulletTarget values, std::function<void(int kind, int damage)> blow) {
    BulletLinks links = Bullet::links();
    links.boss = [=]() -> std::optional<BulletLinks::BossTarget> {
      BulletLinks::BossTarget boss;
      boss.block = block;
      boss.ignore = engine::Rect(270, 192, 60, 100);
      boss.position = {300, 192};
      boss.values = values;
      boss.updateBlowState = blow;
      return boss;
    };
    Bullet::setLinks(std::move(links));
  }
  // Two-digit rolls: units first, then tens.
  void roll(int value) {
    random().push(static_cast<uint32_t>(value % 10));
    random().push(static_cast<uint32_t>(value / 10));
  }
  static void event(Bullet* bullet, const std::string& name) { bullet->onFrameEvent(nullptr, name, 0, 0); }
  static void complete(Bullet* bullet, const std::string& name) {
    bullet->animationEvent(bullet->getArmature(), engine::MovementEventType::COMPLETE, name);
  }

  struct Made {
    int owner;
    int kind;
    engine::Vec2 position;
    float rotation;
  };
  std::vector<Box*> boxes_;
  std::vector<Enemy*> monsters_;
  std::optional<engine::Vec2> lead_ = engine::Vec2(100, 192);
  std::vector<Made> made_;

 private:
  testsupport::TempDir writable_;
  std::string previousWritable_;
};

using BulletRolls = testsupport::HeadlessFixture;

TEST_F(BulletRolls, HitRollHasAFloorOfFive) {
  // A target far above the attacker: the chance would be negative.
  const BulletAttack attack{.level = 1, .hit = 0};
  const BulletTarget target{.level = 60, .avd = 10000};
  struct Case {
    int roll;
    bool hits;
  };
  for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{99, false}}) {
    random().push(static_cast<uint32_t>(c.roll % 10));
    random().push(static_cast<uint32_t>(c.roll / 10));
    EXPECT_EQ(Bullet::hitRoll(attack, target), c.hits) << c.roll;
  }
}

TEST(BulletDamage, MonsterAndBossDamageByElement) {
  struct Case {
    int ele;        // attacker
    int targetEle;  // 2 is beaten by 0, 1 beats 0, 3 is neutral to 0
    int monster;
    int boss;
  };
  // atk 100, ignore 0, defence 100: 100 × ((0 + 100) − 10) / 100 = 90 before the factors.
  for (const Case c : {Case{0, 3, 117, 135},   // neutral: 90 × 1.3, 90 × 1.5
                       Case{0, 2, 140, 135},   // strong, forces 10 + 10: × 1.2; the boss takes × 1
                       Case{0, 1, 105, 0}}) {  // weak, target force 10: × 0.9; the boss takes nothing
    const BulletAttack attack{.atk = 100, .ele = c.ele, .eleForce = 10, .ignore = 0};
    const BulletTarget target{.ele = c.targetEle, .eleForce = 10, .def = 100};
    EXPECT_EQ(Bullet::monsterDamage(attack, target), c.monster) << c.targetEle;
    EXPECT_EQ(Bullet::bossDamage(attack, target), c.boss) << c.targetEle;
  }
  // Magic attacks meet the magic defence.
  const BulletAttack magic{.aType = 1, .atk = 100, .ele = 0, .ignore = 0};
  EXPECT_EQ(Bullet::monsterDamage(magic, BulletTarget{.ele = 3, .def = 100, .mDef = 0}), 130);
  // A critical scales by critAdd in single precision: 50 halves, 150 adds half.
  EXPECT_EQ(Bullet::criticalDamage(BulletAttack{.critAdd = 50}, 117), 58);
  EXPECT_EQ(Bullet::criticalDamage(BulletAttack{.critAdd = 150}, 117), 175);
}

TEST_F(BulletFixture, AHitBoxDamagesTheFirstMonsterWhoseRollHits) {
  // Far above the hero's level, the first is hit only on a roll under 5.
  Enemy* first = spawn(1, {300, 192}, 60);
  Enemy* second = spawn(1, {310, 192});
  monsters_ = {first, second};
  Bullet* bullet = place(0, 1, {250, 192});
  ASSERT_NE(bullet, nullptr);
  const int firstHp = first->getEnemyProperty()->getCurrentHp();
  const int secondHp = second->getEnemyProperty()->getCurrentHp();
  roll(99);  // the first misses
  roll(0);   // the second is hit
  roll(99);  // no critical
  event(bullet, "at1_hit1");
  EXPECT_EQ(first->getEnemyProperty()->getCurrentHp(), firstHp);
  EXPECT_LT(second->getEnemyProperty()->getCurrentHp(), secondHp);
  EXPECT_TRUE(bullet->getHitLanded());
  // The lead stands left of the monster: it turns to face it.
  EXPECT_EQ(second->getDirection(), 0);

  // Both hit: only the first takes damage.
  const int before = first->getEnemyProperty()->getCurrentHp();
  const int secondNow = second->getEnemyProperty()->getCurrentHp();
  roll(0);
  roll(99);
  event(bullet, "at1_hit1");
  EXPECT_LT(first->getEnemyProperty()->getCurrentHp(), before);
  EXPECT_EQ(second->getEnemyProperty()->getCurrentHp(), secondNow);
}

TEST_F(BulletFixture, UntouchableAndDeadMonstersAreSkipped) {
  Enemy* dead = spawn(1, {300, 192});
  dead->setDead(true);
  monsters_ = {dead};
  Bullet* bullet = place(0, 1, {250, 192});
  calls_.clear();
  event(bullet, "at1_hit1");
  EXPECT_FALSE(bullet->getHitLanded());
  // Names that begin with neither at1 nor at2 test nothing.
  event(bullet, "xt1_hit1");
  EXPECT_TRUE(calls_.empty());
}

TEST_F(BulletFixture, AHitOpensTheClosedBoxItMeetsAndStillStrikesTheMonster) {
  // The slash's hit box spans (250, 192) to (410, 312).
  Box* met = placeBox({300, 230});
  Box* apart = placeBox({700, 230});
  ASSERT_NE(met, nullptr);
  ASSERT_NE(apart, nullptr);
  Enemy* monster = spawn(1, {300, 192});
  monsters_ = {monster};
  const int hp = monster->getEnemyProperty()->getCurrentHp();
  Bullet* bullet = place(0, 1, {250, 192});
  roll(0);
  roll(99);
  event(bullet, "at1_hit1");
  EXPECT_TRUE(met->getOpen());
  EXPECT_EQ(met->getArmature()->getAnimation()->getCurrentMovementID(), "box");
  EXPECT_FALSE(apart->getOpen());
  EXPECT_LT(monster->getEnemyProperty()->getCurrentHp(), hp);
  // Only the meteor bursts on a box.
  EXPECT_TRUE(made_.empty());
  EXPECT_NE(bullet->getParent(), nullptr);
}

TEST_F(BulletFixture, AMeteorBurstsOnTheBoxItMeetsAndItsEventStillStrikesTheMonster) {
  random().push(120);  // launch x 0
  random().push(0);
  Bullet* meteor = place(1, 15, {250, 192});
  ASSERT_NE(meteor, nullptr);
  Box* box = placeBox({300, 230});
  ASSERT_NE(box, nullptr);
  Enemy* monster = spawn(1, {300, 192});
  monsters_ = {monster};
  const int hp = monster->getEnemyProperty()->getCurrentHp();
  roll(0);
  roll(99);
  event(meteor, "at1_hit1");
  EXPECT_TRUE(box->getOpen());
  ASSERT_EQ(made_.size(), 1u);
  EXPECT_EQ(made_[0].owner, 1);
  EXPECT_EQ(made_[0].kind, 16);
  EXPECT_EQ(made_[0].position, box->getPosition());
  EXPECT_EQ(meteor->getParent(), nullptr);
  // The burst does not end the event: the monster behind the box is struck by it.
  EXPECT_LT(monster->getEnemyProperty()->getCurrentHp(), hp);
  EXPECT_TRUE(meteor->getHitLanded());
}

TEST_F(BulletFixture, HitStopAndShakeFollowALandedHitAndAlwaysShakeAlwaysShakes) {
  Bullet* bullet = place(0, 1, {250, 192});
  calls_.clear();
  event(bullet, "at_slow");
  event(bullet, "at_shake");
  EXPECT_TRUE(calls_.empty());
  event(bullet, "at_alwaysshake");
  EXPECT_EQ(calls_, std::vector<std::string>{"shake"});

  monsters_ = {spawn(1, {300, 192})};
  roll(0);
  roll(99);
  event(bullet, "at1_hit1");
  ASSERT_TRUE(bullet->getHitLanded());
  calls_.clear();
  event(bullet, "at_slow");
  event(bullet, "at_shake");
  EXPECT_EQ(calls_, (std::vector<std::string>{"at_slow", "shake"}));
}

TEST_F(BulletFixture, BossIsHitAfterTheMonstersWithWholeElementFactors) {
  int blowKind = -1;
  int blowDamage = -1;
  const BulletTarget values{.level = 1, .ele = 1, .eleForce = 100, .def = 0};
  setBoss(engine::Rect(280, 192, 40, 90), values, [&](int kind, int damage) {
    blowKind = kind;
    blowDamage = damage;
  });
  Bullet* bullet = place(1, 10, {250, 192});
  roll(0);
  roll(0);  // a critical: the boss's damage stays the normal one
  calls_.clear();
  event(bullet, "at1_hit2");
  EXPECT_EQ(blowKind, 3);
  EXPECT_EQ(blowDamage, Bullet::bossDamage(bullet->getAttack(), values));
  EXPECT_TRUE(bullet->getHitLanded());
  if (bullet->getAttack().crit > 0) {
    EXPECT_EQ(calls_, (std::vector<std::string>{"hit001.mp3", "at_slow", "shake", "critical spark"}));
  }
}

// A body box that is empty (its bone missing, or its display hidden by the animation) is a point
// inside the slash's reach, yet it is nothing to strike.
TEST_F(BulletFixture, AnEmptyBodyBoxIsNeverStruck) {
  bool struck = false;
  setBoss(engine::Rect(300, 230, 0, 0), {}, [&](int, int) { struck = true; });
  Bullet* bullet = place(0, 1, {250, 192});
  roll(0);
  roll(99);
  const size_t pending = random().pending();
  event(bullet, "at1_hit1");
  EXPECT_FALSE(struck);
  EXPECT_FALSE(bullet->getHitLanded());
  // Not even rolled for.
  EXPECT_EQ(random().pending(), pending);
}

TEST_F(BulletFixture, FlyingSlashLeavesOnlyOnceWhollyPastTheEdge) {
  const float mapWidth = map_->getMapSizeInPixels().width;
  Bullet* bullet = place(0, 10, {mapWidth - 20, 300});
  bullet->retain();
  const float half = bullet->getArmature()->getBoundingBox().size.width / 2;
  ASSERT_GT(half, 0);
  int frames = 0;
  while (bullet->getParent() != nullptr && frames < 100) {
    const float before = bullet->getBornCoord().x;
    bullet->update(1.0f / 60);
    ++frames;
    if (bullet->getParent() == nullptr) EXPECT_GT(before + bullet->getStep().x - half, mapWidth);
    else EXPECT_LE(bullet->getPositionX() - half, mapWidth);
  }
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_FLOAT_EQ(bullet->getStep().x, 800.0f / 60);
  bullet->release();
}

TEST_F(BulletFixture, MeteorBlowsUpAtTheEdgeWhileRisingAndLandsOnTheFloor) {
  // Launch (-120 + 0, 810 + 0): rising, it crosses x = 0 and explodes there.
  random().push(0);
  random().push(0);
  Bullet* edge = place(1, 15, {1, 192});
  ASSERT_FALSE(edge->getFalling());
  edge->update(1.0f / 60);
  ASSERT_EQ(made_.size(), 1u);
  EXPECT_EQ(made_[0].kind, 16);
  EXPECT_LE(made_[0].position.x, 0);
  EXPECT_TRUE(logs_.contains("越界消除"));

  made_.clear();
  random().push(120);  // launch x 0
  random().push(0);
  Bullet* meteor = place(1, 15, {800, 400});
  for (int i = 0; i < 600 && made_.empty(); ++i) meteor->update(1.0f / 60);
  ASSERT_EQ(made_.size(), 1u);
  EXPECT_EQ(made_[0].kind, 16);
  // The floor of map0101 is the top of row 50: y 192.
  EXPECT_FLOAT_EQ(made_[0].position.y, 192);
  EXPECT_TRUE(logs_.contains("落地消除"));
}

TEST_F(BulletFixture, StaffBoltsCostMpOnlyWhenTheStaffFighterIsControlled) {
  Property& staff = *Global::getInstance()->heroProperty2;
  staff.initMp();
  const int mp = staff.getCurrentMp();
  ASSERT_GT(mp, 0);
  Global::getInstance()->currentHeroIndex = 0;
  complete(place(1, 0, {400, 192}), "attack1_1");
  EXPECT_EQ(staff.getCurrentMp(), mp);
  Global::getInstance()->currentHeroIndex = 1;
  Bullet* bolt = place(1, 1, {400, 192});
  bolt->retain();
  complete(bolt, "attack1_2");
  EXPECT_EQ(staff.getCurrentMp(), mp - 1);
  EXPECT_EQ(bolt->getParent(), nullptr);
  bolt->release();
  staff.subMp(staff.getCurrentMp());
  calls_.clear();
  complete(place(1, 2, {400, 192}), "attack1_3");
  EXPECT_EQ(calls_, std::vector<std::string>{"lead state 12"});
  // The chain and the meteor outlive their animation.
  Bullet* chain = place(1, 5, {400, 192});
  complete(chain, "attack1_6");
  EXPECT_NE(chain->getParent(), nullptr);
  Global::getInstance()->currentHeroIndex = 0;
}

TEST_F(BulletFixture, SnapshotIsTakenAtCreation) {
  Property& sword = *Global::getInstance()->heroProperty1;
  Bullet* bullet = place(0, 1, {400, 192});
  const BulletAttack taken = bullet->getAttack();
  EXPECT_EQ(taken.atk, sword.getAtk());
  EXPECT_EQ(taken.level, sword.getCurrentLevel());
  sword.setCurrentExp(sword.getUpgradeExp() * 5);
  EXPECT_EQ(bullet->getAttack().atk, taken.atk);
  EXPECT_EQ(bullet->getAttack().level, taken.level);
}

TEST_F(BulletFixture, LightningFanMakesThreeTiltedBolts) {
  random().push(0);
  random().push(60);
  random().push(120);
  Bullet* bullet = place(1, 21, {400, 192});
  event(bullet, "at_bullet_h2_impact6");
  ASSERT_EQ(made_.size(), 3u);
  for (const Made& m : made_) EXPECT_EQ(m.kind, 22);
  // Box (0, 0, 160, 120) at y 192: bottom edge, centre, top edge.
  EXPECT_FLOAT_EQ(made_[0].rotation, 10);
  EXPECT_FLOAT_EQ(made_[1].rotation, 0);
  EXPECT_FLOAT_EQ(made_[2].rotation, -10);
}

TEST_F(BulletFixture, UnknownKindsMakeNothing) {
  EXPECT_EQ(Bullet::createHeroBullet(0, 13, 0, 1), nullptr);
  EXPECT_EQ(Bullet::createHeroBullet(1, 23, 0, 1), nullptr);
  EXPECT_EQ(Bullet::createHeroBullet(2, 0, 0, 1), nullptr);
}

}  // namespace
}  // namespace enemytest
