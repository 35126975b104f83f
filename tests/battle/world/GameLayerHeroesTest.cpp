// The battle world's heroes: made by the kind the player leads, placed left of the map on their
// start tiles, walked in to their places where they stand, followed by the camera, and the
// sword fighter's skill-2 clones on the map under them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/world/GameLayer.h"
#include "battle/world/GameScene.h"
#include "data/Global.h"
#include "data/Property.h"
#include "data/TownDataStartup.h"
#include "front/common/GameMap.h"
#include "hero/Hero.h"

namespace {

using battletest::BattleFixture;

class BattleHeroes : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ASSERT_TRUE(TownDataStartup::run());
  }
  // Room 1 of stage 1-1 is a normal room: the fight starts as the heroes walk in.
  GameLayer* enterNormalRoom(int leadKind) {
    Global* global = Global::getInstance();
    global->currentHeroIndex = leadKind;
    global->partnerHeroIndex = 1 - leadKind;
    chooseStage(1, 1, 1);
    if (enterRoom(1) == nullptr) return nullptr;
    return world();
  }
  engine::Vec2 tile(const engine::Vec2& coordinate) const {
    return world()->getGameMap()->positionForTileCoord(coordinate);
  }
  std::vector<Hero*> clones() const {
    std::vector<Hero*> found;
    for (engine::Node* child : world()->getGameMap()->getChildren()) {
      auto* hero = dynamic_cast<Hero*>(child);
      if (hero != nullptr && hero->getHeroBunshinID() > 0) found.push_back(hero);
    }
    return found;
  }
};

TEST_F(BattleHeroes, LeadAndPartnerStandOnTheirStartTilesLeftOfTheMap) {
  for (int leadKind = 0; leadKind <= 1; ++leadKind) {
    SCOPED_TRACE(leadKind);
    chooseStage(1, 1, 1);
    Global* global = Global::getInstance();
    global->currentHeroIndex = leadKind;
    global->partnerHeroIndex = 1 - leadKind;
    global->roomIndex = 1;
    GameScene* battle = GameScene::create();
    ASSERT_NE(battle, nullptr);
    battle->retain();
    GameLayer* layer = global->gameLayer;
    GameMap* map = layer->getGameMap();
    Hero* lead = layer->getLeadHero();
    Hero* partner = layer->getPartnerHero();
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(global->leadHero, lead);
    EXPECT_EQ(global->partnerHero, partner);
    EXPECT_EQ(map->getChildByTag(GameLayer::LEAD_HERO_TAG), lead);
    EXPECT_EQ(map->getChildByTag(GameLayer::PARTNER_HERO_TAG), partner);
    EXPECT_EQ(lead->getLocalZOrder(), GameLayer::LEAD_HERO_Z);
    EXPECT_EQ(partner->getLocalZOrder(), GameLayer::PARTNER_HERO_Z);
    EXPECT_EQ(lead->getHeroID(), leadKind);
    EXPECT_EQ(partner->getHeroID(), 1 - leadKind);
    EXPECT_FALSE(lead->getIsPartner());
    EXPECT_TRUE(partner->getIsPartner());
    EXPECT_EQ(lead->getHeroBunshinID(), 0);
    EXPECT_EQ(partner->getHeroBunshinID(), 0);
    EXPECT_EQ(lead->getPosition(), map->positionForTileCoord(bunshinOffset1));
    EXPECT_EQ(partner->getPosition(), map->positionForTileCoord(bunshinOffset3));
    EXPECT_EQ(lead->getState(), hsMove);
    EXPECT_TRUE(logs_.contains("Hero hx = -160.000000, hy = 192.000000"));
    battle->release();
    drainPool();
  }
}

TEST_F(BattleHeroes, HeroesWalkInAndStandWhileTheFightStarts) {
  ASSERT_NE(enterNormalRoom(0), nullptr);
  EXPECT_EQ(state(), PROCESS_STATE_FIGHT);
  Hero* lead = world()->getLeadHero();
  Hero* partner = world()->getPartnerHero();
  stepSeconds(0.5);
  EXPECT_GT(lead->getPositionX(), tile(bunshinOffset1).x);
  EXPECT_EQ(lead->getState(), hsMove);
  stepSeconds(0.55);
  EXPECT_EQ(lead->getPosition(), tile(bunshinOffset2));
  EXPECT_EQ(lead->getState(), hsStand);
  EXPECT_EQ(partner->getState(), hsMove);
  // The walk-in ends standing at the partner's place, from where its AI, following the lead
  // since 1.6 s, walks on by at most one step in that frame.
  for (int frame = 0; frame < 120 && partner->getNumberOfRunningActions() > 0; ++frame) step();
  EXPECT_EQ(partner->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(partner->getState(), hsStand);
  EXPECT_EQ(partner->getPositionY(), tile(bunshinOffset4).y);
  EXPECT_NEAR(partner->getPositionX(), tile(bunshinOffset4).x, 2.5f);
  EXPECT_EQ(partner->getAiState(), PAI_Follow);
}

TEST_F(BattleHeroes, CameraFollowsTheLeadAndItsKnockBack) {
  ASSERT_NE(enterNormalRoom(1), nullptr);
  Hero* lead = world()->getLeadHero();
  stepSeconds(1.1);
  lead->setPosition(1200, 192);
  step();
  const float followed = battleScene()->getViewOffsetX();
  EXPECT_LT(followed, 0);
  // Knocked back while facing right, the view does not run ahead of the hero.
  lead->updateState(hsHit);
  step(5);
  EXPECT_FLOAT_EQ(battleScene()->getViewOffsetX(), followed);
}

TEST_F(BattleHeroes, SkillTwoClonesComeOnlyForAnAcceptedPress) {
  ASSERT_NE(enterNormalRoom(1), nullptr);
  stepSeconds(2.1);
  Hero* partner = world()->getPartnerHero();
  partner->setIsStun(true);
  world()->partnerImpact2nd();
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(partner->getState(), hsStand);
}

TEST_F(BattleHeroes, SkillTwoClonesTakeTheFightersPlaceStateAndFacingThenGo) {
  // With the staff fighter in the lead the sword fighter is the partner.
  ASSERT_NE(enterNormalRoom(1), nullptr);
  stepSeconds(2.1);
  Hero* partner = world()->getPartnerHero();
  partner->updateDirection(0);
  world()->partnerImpact2nd();
  EXPECT_EQ(partner->getState(), hsCompact2);
  const std::vector<Hero*> made = clones();
  ASSERT_EQ(made.size(), 4u);
  for (size_t i = 0; i < made.size(); ++i) {
    const Hero* clone = made[i];
    EXPECT_EQ(clone->getHeroBunshinID(), static_cast<int>(i) + 1);
    EXPECT_EQ(clone->getHeroID(), 0);
    EXPECT_FALSE(clone->getIsPartner());
    EXPECT_EQ(clone->getLocalZOrder(), GameLayer::HERO_BUNSHIN_Z);
    EXPECT_EQ(clone->getPosition(), partner->getPosition());
    EXPECT_EQ(clone->getHero1stState(), partner->getHero1stState());
    EXPECT_EQ(clone->getDirection(), 0);
    EXPECT_EQ(clone->getArmature()->getOpacity(), Hero::CLONE_OPACITY);
  }
  // Their wind-up completes into the leap; they go 1 s after that last change.
  stepSeconds(1.2);
  EXPECT_EQ(clones().size(), 4u);
  stepSeconds(0.4);
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(Global::getInstance()->partnerHero, partner);
}

TEST_F(BattleHeroes, ASkillButtonPausesTheMonstersUntilItsWindUpIsLeft) {
  ASSERT_NE(enterNormalRoom(1), nullptr);
  stepSeconds(2.1);
  Hero* lead = world()->getLeadHero();
  std::vector<battletest::FakeMonster*> monsters = madeMonsters();
  ASSERT_FALSE(monsters.empty());
  Global::getInstance()->heroProperty2->addMp(500);
  const int resumes = monsters[0]->resumes;
  world()->heroImpactBtn(3);
  ASSERT_EQ(lead->getState(), hsCompact4);
  EXPECT_TRUE(monsters[0]->paused);
  // A state change out of the wind-up by another route resumes them as well.
  lead->updateState(hsStand);
  EXPECT_FALSE(monsters[0]->paused);
  EXPECT_EQ(monsters[0]->resumes, resumes + 1);
  lead->updateState(hsMove);
  EXPECT_EQ(monsters[0]->resumes, resumes + 1);
}

TEST_F(BattleHeroes, TheLeadInstallsItsBodyAndPauseHooks) {
  ASSERT_NE(enterNormalRoom(0), nullptr);
  stepSeconds(2.1);
  Hero* lead = world()->getLeadHero();
  const std::optional<engine::Rect> body = world()->getLeadHeroBody();
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(*body, lead->getBlockCollision(lead->getPosition()));
  world()->pauseHeroLogic();
  EXPECT_TRUE(lead->getIsPause());
  world()->resumeHeroLogic();
  EXPECT_FALSE(lead->getIsPause());
}

TEST_F(BattleHeroes, ATapTurnsTowardTheOnlySideWithAMonsterInReach) {
  ASSERT_NE(enterNormalRoom(1), nullptr);
  stepSeconds(2.1);
  Hero* lead = world()->getLeadHero();
  std::vector<battletest::FakeMonster*> monsters = madeMonsters();
  ASSERT_GE(monsters.size(), 2u);
  for (battletest::FakeMonster* monster : monsters) monster->dead = true;
  monsters[0]->dead = false;
  const engine::Vec2 at = lead->getPosition();
  lead->updateDirection(1);
  monsters[0]->setPosition(at.x - 179, at.y + 59);
  lead->strikeSlidingEnded();
  EXPECT_EQ(lead->getDirection(), 0);
  // Out of reach, or with monsters on both sides, the facing stays.
  lead->updateState(hsStand);
  lead->updateDirection(1);
  monsters[0]->setPosition(at.x - 180, at.y);
  lead->strikeSlidingEnded();
  EXPECT_EQ(lead->getDirection(), 1);
  lead->updateState(hsStand);
  monsters[0]->setPosition(at.x - 20, at.y);
  monsters[1]->dead = false;
  monsters[1]->setPosition(at.x + 20, at.y);
  lead->updateDirection(0);
  lead->strikeSlidingEnded();
  EXPECT_EQ(lead->getDirection(), 0);
}

}  // namespace

TEST_F(BattleHeroes, TheHudsPadWalksTheRoomsLeadOnceTheLeadControlsAreInstalled) {
  ASSERT_NE(enterNormalRoom(0), nullptr);
  Hero::installLeadControls();
  stepSeconds(3.0);  // the walk-in ends with both heroes standing
  Hero* lead = world()->getLeadHero();
  ASSERT_NE(lead, nullptr);
  const float startX = lead->getPosition().x;
  touchDown(0, 250, 100);  // the pad's right half
  step(30);
  EXPECT_GT(lead->getPosition().x, startX);
  touchUp(0, 250, 100);
  LeadHeroControls::setFinder(nullptr);
}
