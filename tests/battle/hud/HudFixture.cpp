/*
 * Puts a recording fake lead behind the HUD of a real battle room. SetUp installs the finder that
 * hands out the fake, enterStageRoom swaps the lead's node on the map for a plain one, and tests
 * then read the recorded commands through takeCalls.
 */
#include "battle/hud/HudFixture.h"

#include <gtest/gtest.h>

#include "battle/hud/GameControlUILayer.h"
#include "battle/world/GameLayer.h"
#include "data/Global.h"
#include "data/TownDataStartup.h"
#include "front/common/GameMap.h"

namespace battletest {

void HudFixture::SetUp() {
  BattleFixture::SetUp();
  TownDataStartup::run();
  LeadHeroControls::setFinder([this] { return &lead_; });
}

void HudFixture::TearDown() {
  // The finder's lambda captures this fixture, so it must be cleared before the fixture goes away.
  LeadHeroControls::setFinder(nullptr);
  BattleFixture::TearDown();
}

void HudFixture::enterStageRoom(int room) {
  chooseStage(1, 1, 1);
  ASSERT_NE(enterRoom(room), nullptr);
  ASSERT_NE(hud(), nullptr);
  // The fake lead takes the real one's place, so that only the test moves it.
  world()->getGameMap()->removeChildByTag(GameLayer::LEAD_HERO_TAG);
  engine::Node* node = engine::Node::create();
  // The fake's body box here spans x -520 to -480 and y -500 to -410.
  node->setPosition(-500, -500);
  world()->getGameMap()->addChild(node, GameLayer::LEAD_HERO_Z, GameLayer::LEAD_HERO_TAG);
}

GameControlUILayer* HudFixture::hud() const { return Global::getInstance()->gameControlUILayer; }

engine::Node* HudFixture::leadNode() const { return world()->getGameMap()->getChildByTag(GameLayer::LEAD_HERO_TAG); }

int HudFixture::hudChildren(int tag) const {
  int count = 0;
  for (const engine::Node* child : hud()->getChildren()) count += child->getTag() == tag ? 1 : 0;
  return count;
}

std::vector<std::string> HudFixture::takeCalls() {
  std::vector<std::string> calls;
  // The swap leaves the recorder empty for the next look.
  calls.swap(lead_.calls);
  return calls;
}

}  // namespace battletest
