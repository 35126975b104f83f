// The partner's AI in a scripted battle room (stage 1-1, normal room 1, or the boss room 2): its
// waiting, following and teleport to the lead, the target search, the choice and the end of its
// attacks, a target that dies mid-attack and the revival 10 s after its death. The monsters are
// FakeMonsters that only the room holds, so a monster taken off the map is destroyed; they start
// parked below the heroes, where the partner never targets them, and each test moves the ones
// it needs.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "engine/base/WeakRef.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

using battletest::BattleFixture;
using battletest::FakeMonster;

constexpr float FLOOR_ROW = 50;

struct MadeBullet {
  int heroKind;
  int bulletKind;
  engine::Vec2 position;
};

class PartnerAi : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
    GameLayer::setEnemyFactory([this](int enemyId, int level) {
      FakeMonster* monster = FakeMonster::create(enemyId, level);
      monsters_.emplace_back(monster);
      return GameLayer::SpawnedEnemy{monster, 0};
    });
    GameLayer::setBulletFactory(
        [this](int heroKind, int bulletKind, int /*variant*/, int /*facing*/, const engine::Vec2& position) {
          bullets_.push_back({heroKind, bulletKind, position});
          engine::Node* node = engine::Node::create();
          node->setPosition(position);
          return node;
        });
  }
  void TearDown() override {
    GameLayer::setBulletFactory(nullptr);
    BattleFixture::TearDown();
  }

  // The room with its heroes placed on the floor at these columns, the walk-in over, every
  // monster parked and the partner's AI fresh in standby.
  Hero* enter(int leadKind, float leadColumn, float partnerColumn, int room = 1) {
    Global* global = Global::getInstance();
    global->currentHeroIndex = leadKind;
    global->partnerHeroIndex = 1 - leadKind;
    chooseStage(1, 1, 1);
    monsters_.clear();
    if (enterRoom(room) == nullptr) return nullptr;
    Hero* lead = world()->getLeadHero();
    Hero* partner = world()->getPartnerHero();
    if (lead == nullptr || partner == nullptr) return nullptr;
    for (Hero* hero : {lead, partner}) {
      hero->stopAllActions();
      hero->updateState(hsStand);
    }
    lead->setPosition(floor(leadColumn));
    partner->setPosition(floor(partnerColumn));
    for (const engine::WeakRef<FakeMonster>& monster : monsters_) {
      if (FakeMonster* live = monster.get()) live->setPosition(live->getPositionX(), -1000);
    }
    partner->initPartnerAi();
    return partner;
  }
  engine::Vec2 floor(float column) const {
    return world()->getGameMap()->positionForTileCoord(engine::Vec2(column, FLOOR_ROW));
  }
  Hero* lead() const { return world()->getLeadHero(); }
  Hero* partner() const { return world()->getPartnerHero(); }
  // The n-th monster of the room, put at this offset from the partner.
  FakeMonster* monsterAt(size_t n, const engine::Vec2& offset) {
    if (n >= monsters_.size() || monsters_[n].get() == nullptr) return nullptr;
    FakeMonster* monster = monsters_[n].get();
    monster->setPosition(partner()->getPosition() + offset);
    return monster;
  }
  // A boss standing in for the boss subsystem's, on the map under the boss tag.
  FakeMonster* addBoss(const engine::Vec2& offset) {
    FakeMonster* boss = FakeMonster::create(-1, 1);
    boss->setPosition(partner()->getPosition() + offset);
    world()->getGameMap()->addChild(boss, GameLayer::ENEMY_Z, GameLayer::BOSS_TAG);
    return boss;
  }
  static Property& property(int kind) {
    Global* global = Global::getInstance();
    return kind == 0 ? *global->heroProperty1 : *global->heroProperty2;
  }
  // Every attack the choice can give for the target as it stands: one call per draw 0..9.
  std::set<int> choices(bool skills) {
    std::set<int> picked;
    for (uint32_t draw = 0; draw < 10; ++draw) {
      random().push(draw);
      const int attack = skills ? partner()->getSkillAttack() : partner()->getCommonAttack();
      if (attack != 0) picked.insert(attack);
    }
    while (random().pending() > 0) random().next();
    return picked;
  }
  // Steps until the partner's AI is in `state`; the frames stepped, or -1.
  int stepUntilAi(int state, int maxFrames) {
    for (int frames = 0; frames <= maxFrames; ++frames) {
      if (partner()->getAiState() == state) return frames;
      step();
    }
    return -1;
  }
  // Enters the fight and makes the next decision pick the common attack at `index` of the
  // candidates.
  void decideCommonAttack(uint32_t index) {
    partner()->setAiState(PAI_Fight);
    random().push(99);  // the roll 100: a common attack
    random().push(index);
    step();
  }

  std::vector<engine::WeakRef<FakeMonster>> monsters_;
  std::vector<MadeBullet> bullets_;
};

TEST_F(PartnerAi, WaitsThenWalksToTheLeadAndStandsWhereItMeetsItOnTheSameHeight) {
  Hero* hero = enter(0, 12, 5);
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->getAiState(), PAI_Standby);
  stepSeconds(1.5);
  EXPECT_EQ(hero->getAiState(), PAI_Standby);
  const int toFollow = stepUntilAi(PAI_Follow, 10);
  ASSERT_GE(toFollow, 0);
  EXPECT_TRUE(logs_.contains("FollowFollow!!!!!!!!"));
  step();
  EXPECT_EQ(hero->getState(), hsMove);
  EXPECT_TRUE(hero->getIsMove());
  EXPECT_EQ(hero->getDirection(), 1);
  const float startX = hero->getPositionX();
  ASSERT_GE(stepUntilAi(PAI_Standby, 180), 0);
  EXPECT_GT(hero->getPositionX(), startX);
  EXPECT_EQ(hero->getPositionY(), lead()->getPositionY());
  EXPECT_TRUE(
      hero->getBlockCollision(hero->getPosition()).intersectsRect(lead()->getBlockCollision(lead()->getPosition())));
  EXPECT_FALSE(hero->getIsMove());
  EXPECT_EQ(hero->getState(), hsStand);
  EXPECT_FALSE(hero->getIsCalling());
}

TEST_F(PartnerAi, BesideTheLeadItFightsAMonsterNearOrWaitsOnWithoutWalking) {
  struct Case {
    const char* name;
    bool monsterNear;
    int expected;
  };
  for (const Case& c : {Case{"a monster near", true, PAI_Fight}, Case{"none", false, PAI_Standby}}) {
    SCOPED_TRACE(c.name);
    Hero* hero = enter(0, 5, 5);
    ASSERT_NE(hero, nullptr);
    if (c.monsterNear) {
      ASSERT_NE(monsterAt(0, {100, 0}), nullptr);
    }
    logs_.clear();
    stepSeconds(1.7);
    EXPECT_EQ(hero->getAiState(), c.expected);
    EXPECT_FALSE(logs_.contains("FollowFollow!!!!!!!!"));
    EXPECT_EQ(logs_.contains("寻找到主角的情况下发现怪物靠近，进入战斗"), c.monsterNear);
    if (!c.monsterNear) {
      EXPECT_EQ(hero->getPositionX(), floor(5).x);
    }
  }
}

TEST_F(PartnerAi, TeleportsToTheLeadWhenFarOrAfterThreeSecondsOfWalking) {
  // The staff partner walks 120 px/s and follows within 400 px on x.
  struct Case {
    const char* name;
    float leadColumn;
    bool stunned;
    double walkSecondsAtLeast;
  };
  // A stunned partner presses the pad in vain, so it never reaches a lead 320 px away.
  for (const Case& c :
       {Case{"beyond the follow range", 40, false, 0}, Case{"within it, not reaching it", 15, true, 3}}) {
    SCOPED_TRACE(c.name);
    Hero* hero = enter(0, c.leadColumn, 5);
    ASSERT_NE(hero, nullptr);
    hero->setIsStun(c.stunned);
    ASSERT_GE(stepUntilAi(PAI_Follow, 120), 0);
    bullets_.clear();
    int walked = 0;
    while (!hero->getIsCalling() && walked < 400) {
      step();
      ++walked;
    }
    ASSERT_TRUE(hero->getIsCalling());
    EXPECT_GE(walked * FRAME_SECONDS, c.walkSecondsAtLeast);
    EXPECT_EQ(hero->getAiState(), PAI_Standby);
    step();
    ASSERT_EQ(bullets_.size(), 1u);
    EXPECT_EQ(bullets_[0].heroKind, 1);
    EXPECT_EQ(bullets_[0].bulletKind, 6);
    stepSeconds(0.6);
    ASSERT_EQ(bullets_.size(), 2u);
    EXPECT_EQ(bullets_[1].bulletKind, 7);
    EXPECT_FLOAT_EQ(bullets_[1].position.x, lead()->getPositionX());
    stepSeconds(0.5);
    EXPECT_FALSE(hero->getIsCalling());
    EXPECT_EQ(hero->getArmature()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(hero->getPositionX(), lead()->getPositionX());
    // Put above the lead's ground tile, it falls back onto the floor.
    EXPECT_FLOAT_EQ(hero->getPositionY(), lead()->getPositionY());
    EXPECT_TRUE(logs_.contains("time ============"));
  }
}

TEST_F(PartnerAi, FindsTheNearestMonsterAtOrAboveItself) {
  struct Case {
    const char* name;
    engine::Vec2 first;
    engine::Vec2 second;
    int expected;  // -1 none, else the monster that becomes the target
  };
  const std::vector<Case> cases = {
      {"a monster below is never a target", {10, -1}, {0, -1000}, -1},
      {"out of range on x", {151, 0}, {0, -1000}, -1},
      {"out of range on y", {0, 151}, {0, -1000}, -1},
      {"at the edge of the range", {150, 150}, {0, -1000}, 0},
      {"as near on both axes: the later wins", {100, 20}, {-100, 20}, 1},
      {"as far, but nearer on x only: the first stays", {100, 20}, {20, 100}, 0},
      {"nearer on both axes wins", {100, 20}, {90, 10}, 1},
      {"nearer on x only loses", {100, 20}, {90, 30}, 0},
  };
  Hero* hero = enter(0, 12, 5);
  ASSERT_NE(hero, nullptr);
  ASSERT_GE(monsters_.size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->initPartnerAi();
    FakeMonster* first = monsterAt(0, c.first);
    FakeMonster* second = monsterAt(1, c.second);
    const bool found = hero->isCheckEnemy(Hero::AI_NEAR_RANGE[1].x, Hero::AI_NEAR_RANGE[1].y);
    EXPECT_EQ(found, c.expected >= 0);
    if (c.expected >= 0) {
      EXPECT_EQ(hero->getAiTarget(), c.expected == 0 ? first : second);
      EXPECT_EQ(hero->getAiTargetType(), Hero::AI_TARGET_MONSTER);
    }
  }
}

TEST_F(PartnerAi, TheBossIsATargetOnlyInABossRoomAndWhenNearer) {
  Hero* hero = enter(0, 12, 5, 2);
  ASSERT_NE(hero, nullptr);
  FakeMonster* boss = addBoss({100, 0});
  EXPECT_TRUE(hero->isCheckEnemy(400, 200));
  EXPECT_EQ(hero->getAiTarget(), boss);
  EXPECT_EQ(hero->getAiTargetType(), Hero::AI_TARGET_BOSS);
  boss->dead = true;
  EXPECT_EQ(hero->getAiTarget(), nullptr);
  EXPECT_FALSE(hero->isCheckEnemy(400, 200));

  Hero* normalRoomPartner = enter(0, 12, 5, 1);
  ASSERT_NE(normalRoomPartner, nullptr);
  addBoss({100, 0});
  EXPECT_FALSE(normalRoomPartner->isCheckEnemy(400, 200));
}

TEST_F(PartnerAi, FightsAMonsterThatComesNearWhileFollowingAndFacesIt) {
  Hero* hero = enter(0, 15, 5);
  ASSERT_NE(hero, nullptr);
  ASSERT_GE(stepUntilAi(PAI_Follow, 120), 0);
  FakeMonster* monster = monsterAt(0, {-100, 0});
  ASSERT_NE(monster, nullptr);
  step();
  ASSERT_EQ(hero->getAiState(), PAI_Fight);
  EXPECT_TRUE(logs_.contains("寻路时发现怪物靠近，进入战斗状态"));
  EXPECT_FALSE(hero->getIsMove());
  // The first decision comes in the next frame: the staff partner at 100 px picks the tap
  // chain, the uppercut or skill 1.
  step();
  EXPECT_EQ(hero->getDirection(), 0);
  EXPECT_EQ(hero->getAiTarget(), monster);
  EXPECT_TRUE(std::set<int>({1, 3, 5}).count(hero->getAiAttackType())) << hero->getAiAttackType();
}

TEST_F(PartnerAi, ChoosesOnlyTheAttacksWhoseWindowAndLevelFit) {
  struct Case {
    const char* name;
    int leadKind;  // the partner is the other kind
    engine::Vec2 offset;
    int level;
    std::set<int> common;
    std::set<int> skills;
  };
  const std::vector<Case> cases = {
      {"staff, close", 0, {50, 10}, 1, {1, 3, 4}, {5}},
      {"staff, close, level 40: never the dash", 0, {50, 10}, 40, {1, 3, 4}, {5, 6, 7, 8, 9, 10}},
      {"staff, far", 0, {400, 10}, 40, {}, {5, 10}},
      {"staff, higher", 0, {50, 50}, 1, {3, 4}, {5}},
      {"sword, close, level 40: never skill 6", 1, {50, 10}, 40, {1, 2, 3, 4}, {5, 6, 7, 8, 9}},
      {"sword, level 4: only skill 1", 1, {50, 10}, 4, {1, 2, 3, 4}, {5}},
      {"sword, level 5", 1, {50, 10}, 5, {1, 2, 3, 4}, {5, 6}},
      {"sword, left and high", 1, {-110, 100}, 40, {3}, {7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero* hero = enter(c.leadKind, 30, 5);
    ASSERT_NE(hero, nullptr);
    property(1 - c.leadKind).initLevel(c.level);
    ASSERT_NE(monsterAt(0, c.offset), nullptr);
    ASSERT_TRUE(hero->isCheckEnemy(1000, 1000));
    EXPECT_EQ(choices(false), c.common);
    EXPECT_EQ(choices(true), c.skills);
  }
}

TEST_F(PartnerAi, SwordTapChainRunsThroughItsThreeHitsAndEndsStanding) {
  Hero* hero = enter(1, 30, 5);
  ASSERT_NE(hero, nullptr);
  monsterAt(0, {60, 0});
  decideCommonAttack(0);
  ASSERT_EQ(hero->getAiAttackType(), 1);
  EXPECT_EQ(hero->getState(), hsAttack1);
  std::set<int> seen;
  for (int frame = 0; frame < 600 && hero->getAiAttackType() != 0; ++frame) {
    step();
    seen.insert(hero->getState());
  }
  EXPECT_EQ(hero->getAiAttackType(), 0);
  EXPECT_TRUE(seen.count(hsAttack2));
  EXPECT_TRUE(seen.count(hsAttack3));
  EXPECT_EQ(hero->getState(), hsStand);
  EXPECT_EQ(hero->getAiState(), PAI_Fight);
}

TEST_F(PartnerAi, StaffLightningChainEndsWhenItsTargetDiesOrIsGone) {
  struct Case {
    const char* name;
    bool takenOffTheMap;
  };
  for (const Case& c : {Case{"dead", false}, Case{"taken off the map", true}}) {
    SCOPED_TRACE(c.name);
    Hero* hero = enter(0, 30, 5);
    ASSERT_NE(hero, nullptr);
    FakeMonster* monster = monsterAt(0, {60, 0});
    ASSERT_NE(monster, nullptr);
    engine::WeakRef<FakeMonster> watched(monster);
    decideCommonAttack(0);
    ASSERT_EQ(hero->getAiAttackType(), 1);
    ASSERT_EQ(hero->getState(), hsAttack1);
    stepSeconds(0.5);
    ASSERT_EQ(hero->getAiAttackType(), 1);
    monster->dead = true;
    monster = nullptr;
    if (c.takenOffTheMap) {
      // The room drops its dead before the partner's next frame: the target is destroyed.
      world()->removeEnemyLogic();
      drainPool();
      EXPECT_EQ(watched.get(), nullptr);
    }
    step();
    EXPECT_EQ(hero->getAiAttackType(), 0);
    EXPECT_EQ(hero->getAiTarget(), nullptr);
    EXPECT_EQ(hero->getState(), hsAtpass1);
  }
}

TEST_F(PartnerAi, StaffLightningChainStopsAfterFiveSeconds) {
  Hero* hero = enter(0, 30, 5);
  ASSERT_NE(hero, nullptr);
  monsterAt(0, {60, 0});
  decideCommonAttack(0);
  ASSERT_EQ(hero->getAiAttackType(), 1);
  stepSeconds(2);
  // A hit forcing the fight while it fights changes nothing.
  hero->setAiState(PAI_Fight);
  EXPECT_EQ(hero->getAiAttackType(), 1);
  stepSeconds(2.9);
  EXPECT_EQ(hero->getAiAttackType(), 1);
  stepSeconds(0.2);
  EXPECT_EQ(hero->getAiAttackType(), 0);
}

TEST_F(PartnerAi, LeavesTheFightWhenNoTargetIsLeftOrAFarOneStaysOutOfReach) {
  Hero* hero = enter(0, 30, 5);
  ASSERT_NE(hero, nullptr);
  // Nothing in the search range: the first decision follows the lead.
  hero->setAiState(PAI_Fight);
  step();
  EXPECT_EQ(hero->getAiState(), PAI_Follow);

  // A target 300 px away that the stunned partner cannot walk to: the fight timer starts at 2 s
  // and, while it walks, runs twice as fast, so it gives up after 1.5 s.
  hero = enter(0, 15, 5);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(monsterAt(0, {300, 0}), nullptr);
  hero->setIsStun(true);
  hero->setAiState(PAI_Fight);
  stepSeconds(1.4);
  EXPECT_EQ(hero->getAiState(), PAI_Fight);
  EXPECT_EQ(hero->getDirection(), 1);
  stepSeconds(0.2);
  EXPECT_EQ(hero->getAiState(), PAI_Follow);
}

TEST_F(PartnerAi, DeadPartnerRevivesWithFullHpStandingTenSecondsLater) {
  for (int leadKind = 0; leadKind <= 1; ++leadKind) {
    SCOPED_TRACE(leadKind);
    Hero* hero = enter(leadKind, 30, 5);
    ASSERT_NE(hero, nullptr);
    Property& statistics = property(1 - leadKind);
    statistics.subHp(statistics.getCurrentHp());
    hero->updateState(hsDead);
    ASSERT_EQ(hero->getAiState(), PAI_Die);
    // Nothing wakes the dead partner: a monster near, a hit forcing the fight.
    monsterAt(0, {50, 0});
    hero->setAiState(PAI_Fight);
    EXPECT_EQ(hero->getAiState(), PAI_Die);
    stepSeconds(9.9);
    EXPECT_EQ(hero->getAiState(), PAI_Die);
    EXPECT_EQ(hero->getState(), hsDead);
    EXPECT_EQ(statistics.getCurrentHp(), 0);
    stepSeconds(0.2);
    EXPECT_EQ(statistics.getCurrentHp(), statistics.getMaxHp());
    EXPECT_EQ(hero->getAiState(), PAI_Standby);
    EXPECT_EQ(hero->getState(), hsStand);
    EXPECT_TRUE(logs_.contains("StandbyStandby!!!!!!!!"));
  }
}

}  // namespace
