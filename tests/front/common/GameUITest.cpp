/*
 * Exercises the host node that carries a scene's windows and short prompts. Windows are opened by
 * tag through a factory, prompts are timed frame by frame, and the record of the current host is
 * followed as hosts come and go. Each test adds its host to a scene first, since the prompts'
 * actions run with the scene and the host's lifetime ends with its parent's hold on it.
 */
#include "front/common/GameUI.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "front/FrontFixture.h"

namespace {

class GameUITest : public fronttest::FrontFixture {
 protected:
  // The scene keeps the host after this, so the returned pointer is good only until the host is
  // removed and the pool drained.
  GameUI* makeHost(int sceneType) {
    GameUI* host = GameUI::createGameUI(sceneType);
    scene()->addChild(host, 20, 20);
    return host;
  }
  // Lists the prompts in child order, with "?" for a child that has the prompt tag but is not a
  // text, so a wrong node shows up in the comparison instead of being skipped.
  static std::vector<std::string> promptTexts(GameUI* host) {
    std::vector<std::string> texts;
    for (engine::Node* child : host->getChildren()) {
      if (child->getTag() != MENU_TAG_PROMPT) continue;
      auto* label = dynamic_cast<engine::Text*>(child);
      texts.push_back(label ? label->getString() : "?");
    }
    return texts;
  }
};

TEST_F(GameUITest, OpenWindowAddsOncePerTagWithZEqualToTheTag) {
  GameUI* host = makeHost(MENU_SCENE_HOME_CITY);
  int made = 0;
  // Counts its calls, which lets the test tell a refused opening from one that built a node and
  // then dropped it.
  auto make = [&made]() -> engine::Node* {
    ++made;
    return engine::Node::create();
  };
  engine::Node* bag = host->openWindow(MENU_TAG_BACKPACK, make);
  ASSERT_NE(bag, nullptr);
  // A tag already in use is refused before the factory runs, so the count stays at 1.
  EXPECT_EQ(host->openWindow(MENU_TAG_BACKPACK, make), nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(host->getChildByTag(MENU_TAG_BACKPACK), bag);
  EXPECT_EQ(bag->getLocalZOrder(), MENU_TAG_BACKPACK);
  EXPECT_TRUE(host->isWindowOpen(MENU_TAG_BACKPACK));

  engine::Node* hero = host->openWindow(MENU_TAG_HERO_PACK, make);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(made, 2);
  // Drawing order follows the tags, whatever the opening order.
  host->openWindow(MENU_TAG_SYSTEM_BUTTON_MENU, make);
  ASSERT_EQ(host->getChildrenCount(), 3u);
  EXPECT_EQ(host->getChildren().at(0)->getTag(), MENU_TAG_SYSTEM_BUTTON_MENU);
  EXPECT_EQ(host->getChildren().at(2)->getTag(), MENU_TAG_HERO_PACK);

  // A window that leaves frees its tag.
  bag->removeFromParent();
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_BACKPACK));
  EXPECT_NE(host->openWindow(MENU_TAG_BACKPACK, make), nullptr);
  // Two backpacks, one hero pack and one button menu make four; the refused call added none.
  EXPECT_EQ(made, 4);
}

TEST_F(GameUITest, OpenWindowWhoseFactoryFailsAddsNothing) {
  GameUI* host = makeHost(MENU_SCENE_HOME_CITY);
  // The cast gives the lambda the return type of a node pointer, which a bare nullptr would not.
  EXPECT_EQ(host->openWindow(MENU_TAG_MISSION_INFO, [] { return static_cast<engine::Node*>(nullptr); }), nullptr);
  EXPECT_FALSE(host->isWindowOpen(MENU_TAG_MISSION_INFO));
}

TEST_F(GameUITest, PromptRisesTwentyFiveUnitsAndIsGoneAfterSevenTenths) {
  GameUI* host = makeHost(MENU_SCENE_HOME_CITY);
  host->prompt("别乱点", 250, 350);
  auto* label = dynamic_cast<engine::Text*>(host->getChildByTag(MENU_TAG_PROMPT));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getLocalZOrder(), MENU_TAG_PROMPT);
  EXPECT_FLOAT_EQ(label->getFontSize(), 25);
  EXPECT_EQ(label->getTextColor(), engine::Color3B(0, 0, 0));
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(label->getPosition(), engine::Vec2(250, 350));
  // 30 frames are the 0.5 s rise from 350 to 375, at full opacity. The fade takes the next 0.2 s,
  // so the prompt is still there on frame 41 and gone on frame 42.
  step(30);
  EXPECT_FLOAT_EQ(label->getPositionY(), 375);
  EXPECT_EQ(label->getOpacity(), 255);
  step(6);
  EXPECT_LT(label->getLabel()->getDisplayedOpacity(), 255);  // the text itself fades
  step(5);
  EXPECT_NE(host->getChildByTag(MENU_TAG_PROMPT), nullptr);
  step(1);
  EXPECT_EQ(host->getChildByTag(MENU_TAG_PROMPT), nullptr);
}

TEST_F(GameUITest, TwoPromptsShownApartLeaveInTheOrderShown) {
  GameUI* host = makeHost(MENU_SCENE_WORLD_MAP);
  host->prompt("first", 100, 100);
  step(18);
  host->prompt("second", 300, 100);
  EXPECT_EQ(promptTexts(host), (std::vector<std::string>{"first", "second"}));
  step(24);  // 0.7 s after the first
  EXPECT_EQ(promptTexts(host), (std::vector<std::string>{"second"}));
  // The second prompt was shown 18 frames late: it has now run 24 + 17 = 41 frames, one short of
  // its end.
  step(17);
  EXPECT_EQ(promptTexts(host), (std::vector<std::string>{"second"}));
  step(1);
  EXPECT_TRUE(promptTexts(host).empty());
}

TEST_F(GameUITest, RemovePromptWithNonePresentDoesNothing) {
  GameUI* host = makeHost(MENU_SCENE_HOME_CITY);
  // With no prompt to find, the call has to return quietly and leave the host empty.
  host->removePrompt();
  EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(GameUITest, ShareGameUIFollowsTheNewestHostAndIsNullOnceItGoes) {
  EXPECT_EQ(GameUI::shareGameUI(), nullptr);
  GameUI* town = makeHost(MENU_SCENE_HOME_CITY);
  EXPECT_EQ(GameUI::shareGameUI(), town);
  EXPECT_EQ(town->getSceneType(), MENU_SCENE_HOME_CITY);
  town->removeFromParent();
  drainPool();
  EXPECT_EQ(GameUI::shareGameUI(), nullptr);
}

// Under a fade the world map's host is made while the town's still lives; the town's going
// must not clear the record of its successor.
TEST_F(GameUITest, ReplacingTheTownByTheWorldMapLeavesTheWorldMapsHostCurrent) {
  makeHost(MENU_SCENE_HOME_CITY);
  // Drops the pool's hold on the town's host, so that it can die together with its scene during
  // the change.
  drainPool();
  engine::Scene* worldMap = engine::Scene::create();
  GameUI* worldHost = GameUI::createGameUI(MENU_SCENE_WORLD_MAP);
  worldMap->addChild(worldHost, 10, 10);
  director().replaceScene(worldMap, 0.1f);
  EXPECT_EQ(GameUI::shareGameUI(), worldHost);
  // Runs well past the 0.1 s fade, so the old scene has been left by the time the record is read
  // again.
  stepSeconds(0.5);
  ASSERT_EQ(director().getRunningScene(), worldMap);
  ASSERT_EQ(GameUI::shareGameUI(), worldHost);
  EXPECT_EQ(GameUI::shareGameUI()->getSceneType(), MENU_SCENE_WORLD_MAP);
}

}  // namespace
