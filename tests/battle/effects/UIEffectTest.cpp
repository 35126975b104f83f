// The effect animations and the pick-ups in a running room (stage 1-1, normal room 1, zoom 1 at
// the view's left end unless moved): where appendUIEffect puts each (type, sub), what ends each
// animation, and what the lead hero's touch does to each pick-up.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/effects/BossDieEffect.h"
#include "battle/effects/RareBossAppear.h"
#include "battle/effects/UIEffect.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/HeroLoad.h"
#include "data/Property.h"
#include "engine/scene/Director.h"
#include "front/common/GameMap.h"

namespace {

using battletest::BattleFixture;
using battletest::FakeMonster;

// The room is entered at (-100, -20) so that map and screen coordinates differ: map point (300,
// 40) is screen point (200, 20). A mix-up of the two would pass unnoticed with an unmoved map. The
// hooks stand in for the lead hero, with a body the test places and a list of the tints asked for.
class Effects : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    enterPlainRoom(-100, -20);
    ASSERT_FALSE(HasFatalFailure());
    GameLayer::LeadHeroHooks hooks;
    // Read through this on each call, so a test can move or remove the body between frames.
    hooks.body = [this] { return leadBody_; };
    hooks.addPointTint = [this](int kind) { tints_.push_back(kind); };
    world()->setLeadHeroHooks(hooks);
  }
  // Puts the lead's body over a map point.
  void leadAt(const engine::Vec2& point) { leadBody_ = engine::Rect(point.x - 20, point.y - 20, 40, 40); }

  // Empty until leadAt is called; while it is empty there is no lead to touch a pick-up.
  std::optional<engine::Rect> leadBody_;
  // The kinds passed to addPointTint, in call order.
  std::vector<int> tints_;
};

// One expected outcome of appendUIEffect. The tag is compared just for effects added to the world
// itself, hence -1 in the rows on the map; rows that are not added stop at the null check.
struct Route {
  int type;
  int sub;
  bool added;
  bool onMap;
  int tag;
};

TEST_F(Effects, AppendUIEffectRoutesEachTypeAndSub) {
  const Route routes[] = {
      {1, 0, true, false, 3406}, {1, 3, true, false, 3406}, {2, 0, false, false, 0},  {2, 1, true, false, 3411},
      {2, 2, true, true, -1},    {2, 3, true, false, 3412}, {2, 4, true, true, -1},   {2, 5, true, true, -1},
      {3, 0, true, false, 3413}, {3, 1, true, false, 3414}, {4, 0, true, false, 3415}, {4, 1, true, false, 3416},
      {1, 4, false, false, 0},   {2, 6, false, false, 0},   {5, 0, false, false, 0},  {0, 0, false, false, 0},
  };
  // Effects on the map keep this point as it is. Marks (type 1) go to the world and must be
  // converted: 300 - 100 = 200 and 40 - 20 = 20.
  const engine::Vec2 point(300, 40);
  for (const Route& route : routes) {
    SCOPED_TRACE(std::to_string(route.type) + "," + std::to_string(route.sub));
    UIEffect* effect = world()->appendUIEffect(route.type, route.sub, point);
    // Fatal, because the lines below use the pointer.
    ASSERT_EQ(effect != nullptr, route.added);
    if (!route.added) continue;
    if (route.onMap) {
      EXPECT_EQ(effect->getParent(), world()->getGameMap());
      EXPECT_EQ(effect->getLocalZOrder(), GameLayer::PICKUP_Z);
      EXPECT_EQ(effect->getPosition(), point);
    } else {
      EXPECT_EQ(effect->getParent(), world());
      EXPECT_EQ(effect->getLocalZOrder(), GameLayer::EFFECT_Z);
      EXPECT_EQ(effect->getTag(), route.tag);
      // Marks stand at the map point's screen position; the rest where they are asked to.
      EXPECT_EQ(effect->getPosition(), route.type == 1 ? engine::Vec2(200, 20) : point);
    }
    // Clears the room for the next row, so two effects with the same tag, such as the two rows
    // with 3406, never stand together.
    effect->removeFromParent();
  }
}

TEST_F(Effects, CoinsComeOnlyThroughTheCoinServiceWithTheirGold) {
  // The coin service takes the pair (2, 0) and refuses these two. The plain service refuses (2, 0)
  // in the table above, so a coin cannot appear without its gold.
  EXPECT_EQ(world()->appendUIEffect2nd(2, 2, 5, engine::Vec2(10, 10)), nullptr);
  EXPECT_EQ(world()->appendUIEffect2nd(1, 0, 5, engine::Vec2(10, 10)), nullptr);
  UIEffect* coin = world()->appendUIEffect2nd(2, 0, 12, engine::Vec2(300, 40));
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->getGoldValue(), 12);
  EXPECT_EQ(coin->getParent(), world()->getGameMap());
  EXPECT_EQ(coin->getLocalZOrder(), GameLayer::PICKUP_Z);
}

TEST_F(Effects, MarksThatEndRemoveThemselvesAndSuperattackStays) {
  UIEffect* star = world()->appendUIEffect(1, 0, engine::Vec2(0, 0));
  UIEffect* lasting = UIEffect::createUIEffect(1, UIEffect::MARK_SUPERATTACK);
  ASSERT_NE(star, nullptr);
  ASSERT_NE(lasting, nullptr);
  // Added by hand, so nothing but the mark itself decides whether it is still there after the two
  // seconds.
  world()->addChild(lasting);
  engine::WeakRef<engine::Node> starRef(star);
  engine::WeakRef<engine::Node> lastingRef(lasting);
  step(120);
  EXPECT_FALSE(starRef);
  EXPECT_TRUE(lastingRef);
}

TEST_F(Effects, BannersMoveTheFlowOnWhenTheyEnd) {
  UIEffect* clear = world()->appendUIEffect(3, 1, engine::Vec2(400, 240));
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(world()->getChildByTag(GameLayer::GAME_CLEAR_TAG), clear);
  // No call from the test ends the banner: its own end must both change the state and remove it.
  step(120);
  EXPECT_EQ(state(), PROCESS_STATE_WIN);
  EXPECT_EQ(world()->getChildByTag(GameLayer::GAME_CLEAR_TAG), nullptr);
}

TEST_F(Effects, CoinTouchedByTheLeadCreditsItsGoldAndFliesFromItsScreenPoint) {
  Global* global = Global::getInstance();
  global->shownGold = 3;
  UIEffect* coin = world()->appendUIEffect2nd(2, 0, 12, engine::Vec2(300, 40));
  // The throw shifts the coin sideways, so its place is read after it has landed rather than taken
  // from the start point.
  step(40);  // landed
  const engine::Vec2 landed = coin->getPosition();
  engine::WeakRef<engine::Node> coinRef(coin);
  leadAt(landed);
  step();
  // 3 + 12 = 15, credited in the frame of the touch and not when the flying coin arrives.
  EXPECT_EQ(global->shownGold, 15);
  EXPECT_FALSE(coinRef);
  UIEffect* flying = dynamic_cast<UIEffect*>(world()->getChildByTag(GameLayer::COIN_COLLECT_TAG));
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->getIndex(), UIEffect::PICKUP_COIN_COLLECT);
  step(30);
  EXPECT_EQ(world()->getChildByTag(GameLayer::COIN_COLLECT_TAG), nullptr);  // flown to the counter and gone
}

TEST_F(Effects, BoxPickUpAddsExactlyOneAndBonusesHealTheControlledHeroOnly) {
  Global* global = Global::getInstance();
  // Index 1 puts heroProperty2 in control, so that is the one to be healed.
  global->currentHeroIndex = 1;
  HeroLoad::getInstance()->loadJson();
  for (Property* hero : {global->heroProperty1, global->heroProperty2}) {
    ASSERT_TRUE(hero->heroPropertyInit(hero == global->heroProperty1 ? 0 : 1));
    hero->initHp();
    hero->initMp();
    // Both heroes lose half their points, so a refill given to the wrong one would show as well.
    hero->subHp(hero->getMaxHp() / 2);
  }
  // Three percent in whole numbers, rounded down: a maximum of 250 gives 7. Below 34 it would be 0
  // and the check of the refill would prove nothing, hence the assertion.
  const int staffRefill = global->heroProperty2->getMaxHp() * 3 / 100;
  ASSERT_GT(staffRefill, 0);
  const int swordHp = global->heroProperty1->getCurrentHp();
  const int staffHp = global->heroProperty2->getCurrentHp();
  const int boxes = global->shownBoxes;
  for (int sub : {UIEffect::PICKUP_BOX, UIEffect::PICKUP_HP, UIEffect::PICKUP_MP}) {
    UIEffect* pickup = world()->appendUIEffect(2, sub, engine::Vec2(300, 40));
    ASSERT_NE(pickup, nullptr);
    step(40);
    leadAt(pickup->getPosition());
    step();
    // Without a body the next pick-up can fly and land untouched; it is then collected in a single
    // known frame.
    leadBody_.reset();
    if (sub == UIEffect::PICKUP_BOX) {
      EXPECT_NE(world()->getChildByTag(GameLayer::BOX_COLLECT_TAG), nullptr);
    }
  }
  // Three pick-ups were collected but one was a box.
  EXPECT_EQ(global->shownBoxes, boxes + 1);
  EXPECT_EQ(global->heroProperty2->getCurrentHp(), staffHp + staffRefill);
  EXPECT_EQ(global->heroProperty1->getCurrentHp(), swordHp);
  // The box asks for no tint, the HP bonus for kind 0 and the MP bonus for kind 1.
  EXPECT_EQ(tints_, (std::vector<int>{0, 1}));
}

TEST_F(Effects, PickUpAwayFromTheLeadStays) {
  UIEffect* coin = world()->appendUIEffect2nd(2, 0, 12, engine::Vec2(300, 40));
  engine::WeakRef<engine::Node> coinRef(coin);
  leadAt(engine::Vec2(600, 40));  // a partner or a monster over it counts for nothing
  step(120);
  // The coin must also survive frames in which there is no lead body at all.
  leadBody_.reset();
  step(5);
  EXPECT_TRUE(coinRef);
  EXPECT_EQ(Global::getInstance()->shownGold, 0);
}

TEST_F(Effects, ThrownCoinWithDirectionZeroLandsLeftAtTheSameHeight) {
  // The queued values are used in the order pushed, so they must follow the order in which the
  // throw draws them, and be queued before the coin is made.
  random().push(0);   // direction bit: left
  random().push(10);  // dx = 20 + 10
  random().push(20);  // height = 100 + 20
  UIEffect* coin = world()->appendUIEffect2nd(2, 0, 1, engine::Vec2(300, 40));
  step(15);
  // Halfway through the 30 frames the coin is near its peak of 120 above the start; 50 is a loose
  // lower bound.
  EXPECT_GT(coin->getPosition().y, 40 + 50);
  step(15);
  // 300 - 30 = 270, back at the starting height.
  EXPECT_EQ(coin->getPosition(), engine::Vec2(270, 40));
  EXPECT_FLOAT_EQ(coin->getArmature()->getScale(), UIEffect::POP_REST_SCALE);
}

TEST_F(Effects, BossDeathPausesTheFightOnceAndItsEndResumesIt) {
  std::vector<bool> leadPauses;
  // Replaces the fixture's hooks as a whole: this set has no body and no tint function.
  GameLayer::LeadHeroHooks hooks;
  hooks.setPaused = [&](bool paused) { leadPauses.push_back(paused); };
  world()->setLeadHeroHooks(hooks);
  FakeMonster* boss = FakeMonster::create(0, 1);
  // The tag is what marks this monster as the boss, and it must be in the map before the death is
  // announced.
  world()->getGameMap()->addChild(boss, GameLayer::ENEMY_Z, GameLayer::BOSS_TAG);
  std::vector<FakeMonster*> monsters = madeMonsters();
  ASSERT_FALSE(monsters.empty());
  world()->appendBossDieEffect(engine::Vec2(500, 100));
  EXPECT_TRUE(logs_.contains("Boss死亡触发暂停"));
  EXPECT_TRUE(boss->paused);
  EXPECT_TRUE(monsters[0]->paused);
  EXPECT_EQ(leadPauses, (std::vector<bool>{true}));
  engine::Node* death = world()->getGameMap()->getChildByTag(GameLayer::BOSS_DIE_TAG);
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->getLocalZOrder(), GameLayer::BOSS_DIE_Z);
  engine::Node* flash = world()->getChildByTag(GameLayer::BOSS_DIE_FLASH_TAG);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getLocalZOrder(), GameLayer::BOSS_DIE_FLASH_Z);
  step(18);
  // The flash is fully faded after 18 frames but remains a child until the death effect ends.
  EXPECT_EQ(flash->getOpacity(), 0);
  // Called while the first effect still runs. A second pause would raise the boss's count to 2 and
  // add another entry to leadPauses.
  world()->appendBossDieEffect(engine::Vec2(500, 100));  // a second death in the room does nothing
  EXPECT_EQ(boss->pauses, 1);
  step(40);
  EXPECT_EQ(world()->getGameMap()->getChildByTag(GameLayer::BOSS_DIE_TAG), nullptr);
  EXPECT_EQ(world()->getChildByTag(GameLayer::BOSS_DIE_FLASH_TAG), nullptr);
  EXPECT_FALSE(boss->paused);
  EXPECT_FALSE(monsters[0]->paused);
  // One pause and one resume, in that order, over both calls.
  EXPECT_EQ(leadPauses, (std::vector<bool>{true, false}));
}

TEST_F(Effects, HiddenBossAnnouncementOpensTheWayWhenItEnds) {
  RareBossAppear* announcement = RareBossAppear::createRareBossAppear();
  ASSERT_NE(announcement, nullptr);
  world()->addChild(announcement);
  engine::WeakRef<engine::Node> ref(announcement);
  // The announcement ends within these frames and moves the flow on by itself; the log line and
  // the state are both traces of that end.
  step(125);
  EXPECT_TRUE(logs_.contains("endProcess5th"));
  EXPECT_EQ(state(), PROCESS_STATE_SHOW_EXIT);
  EXPECT_FALSE(ref);
}

}  // namespace
